/*
 * Builds the printable Daggerheart character sheet from a stored record in the reader's language.
 * sheet_document writes the header lines (level, ancestry and community, classes) and then a fixed
 * sequence of blocks: traits, experiences, conditions, combat, attacks, features, equipment with
 * coins, domain cards and notes. Names are looked up in the daggerheart/reference.json table, then
 * in the homebrew names the record keeps, and finally fall back to the raw key. The blocks only
 * read the record and show the members that the system's recompute derives (modified traits,
 * thresholds, maxima, attacks, assembled features), with a fallback to base traits when those are
 * missing.
 */
#include "systems/daggerheart/daggerheart_sheet.h"

#include <algorithm>
#include <array>

#include "systems/dnd/dnd_features.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::daggerheart {
namespace {

using nlohmann::json;

// Joins an attack's parts (to-hit, damage, range) in its entry's meta line.
constexpr const char* k_dot = " \u00b7 ";
// The list's separator between several names on one line.
constexpr const char* k_separator = " * ";
// The order of these keys is the row order of the traits block.
constexpr std::array<std::string_view, 6> k_traits{"agi", "str", "fin", "ins", "pre", "know"};

// Every lookup in this file reads this one reference file.
const json& table() { return reference_table("daggerheart/reference.json"); }

// A member holding a Localized text (with its "ru-DHM" words) or a plain one.
std::string text_in(const json& object, std::string_view member, const SheetLanguage& l) {
  // An absent member gives an empty string, which the callers below treat as "unknown" and replace
  // with a fallback.
  const json* text = find_member(object, member);
  return text ? l.text(*text) : std::string();
}

// A key of one of the reference tables by its name, or empty when the table does not know it.
std::string reference_name(std::string_view member, const std::string& key, const SheetLanguage& l) {
  // Empty both when the table lacks the key and when its entry has no name in this language.
  const json* entry = reference_entry(table(), member, key);
  return entry ? text_in(*entry, "name", l) : std::string();
}

// For example, a trait key "agi" that the table does not name is shown as "agi".
std::string name_or_key(std::string name, const std::string& key) { return name.empty() ? key : name; }

std::string trait_name(const std::string& key, const SheetLanguage& l) {
  return name_or_key(reference_name("traits", key, l), key);
}

// A track's boxes, with how many are marked when any are.
std::string track(int boxes, int marked, const SheetLanguage& l) {
  // Negative box counts show as 0, and the marked suffix appears only when some are marked:
  // track(6, 2) gives "6 (marked 2)", track(6, 0) gives "6".
  std::string out = std::to_string(std::max(0, boxes));
  if (marked > 0) out += " (" + l.pick("marked ", "отмечено ", "marcadas ") + std::to_string(marked) + ")";
  return out;
}

// A mixed ancestry's own name first, then a homebrew heritage's kept name, then the table's.
std::string ancestry_line(const json& record, const SheetLanguage& l) {
  // The heritage is looked up in the table before the homebrew name, and only when heritage_name
  // is empty. The community uses the same order: table, then homebrew name, then key.
  const json homebrew = object_member(record, "homebrew_names");
  std::string ancestry = string_member(record, "heritage_name");
  std::string heritage = string_member(record, "heritage");
  if (ancestry.empty() && !heritage.empty()) {
    ancestry = reference_name("heritages", heritage, l);
    if (ancestry.empty()) ancestry = name_or_key(string_member(homebrew, "heritage"), heritage);
  }
  std::string community_key = string_member(record, "community");
  std::string community;
  if (!community_key.empty()) {
    community = reference_name("communities", community_key, l);
    if (community.empty()) community = name_or_key(string_member(homebrew, "community"), community_key);
  }
  return joined({ancestry, community}, ", ");
}

// Each class with its subclass: "Wizard (School of Knowledge)".
std::string classes_line(const json& record, const SheetLanguage& l) {
  const json homebrew = object_member(record, "homebrew_names");
  const json subclasses = object_member(record, "subclasses");
  std::vector<std::string> names;
  const json classes = object_member(record, "classes");
  // nlohmann::json keeps object members in sorted key order, so classes are listed alphabetically
  // by key rather than main class first.
  for (const auto& [klass, levels] : classes.items()) {
    const json* entry = reference_entry(table(), "classes", klass);
    std::string name = name_or_key(entry ? text_in(*entry, "name", l) : std::string(), klass);
    std::string subclass = string_member(subclasses, klass);
    if (!subclass.empty()) {
      // The subclass is looked up only inside its own class's entry. A homebrew class has no
      // entry, so its subclass goes straight to the kept homebrew name.
      const json* sub = entry ? reference_entry(*entry, "subclasses", subclass) : nullptr;
      std::string sub_name = sub ? text_in(*sub, "name", l) : std::string();
      // The record keeps one homebrew subclass name, and every class whose subclass the table does
      // not know shows that same name.
      if (sub_name.empty()) sub_name = name_or_key(string_member(homebrew, "subclass"), subclass);
      name += " (" + sub_name + ")";
    }
    names.push_back(name);
  }
  return joined(names, k_separator);
}

SheetBlock traits_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Traits", "Черты", "Rasgos"));
  const json modified = object_member(record, "modified_traits");
  // A record not yet recomputed has only its base traits.
  const json traits = modified.empty() ? object_member(record, "traits") : modified;
  for (auto key : k_traits) {
    block.values.push_back({trait_name(std::string(key), l), signed_number(int_member(traits, key))});
  }
  return block;
}

// Experiences are written by the player: a name with its bonus, or a bare name.
SheetBlock experiences_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Experiences", "Опыт", "Experiencias"));
  for (const json& experience : array_member(record, "experience")) {
    // A non-empty string is a bare name, shown with no bonus.
    if (experience.is_string() && !experience.get_ref<const std::string&>().empty()) {
      block.values.push_back({experience.get<std::string>(), {}});
      continue;
    }
    std::string name;
    // The first non-empty member among these gives the name. An experience with none of them is
    // skipped.
    for (const char* member : {"name", "title", "exp_name"}) {
      if (name.empty()) name = string_member(experience, member);
    }
    if (name.empty()) continue;
    std::string value;
    // Only the first numeric member counts, so a "value" of 2 hides a later "bonus". Non-numeric
    // members are ignored, and the value stays empty when none is a number.
    for (const char* member : {"value", "level", "modifier", "bonus", "exp_level"}) {
      const json* number = find_member(experience, member);
      if (value.empty() && number && number->is_number()) value = signed_number(int_value(*number));
    }
    block.values.push_back({name, value});
  }
  return block;
}

SheetBlock conditions_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Conditions", "Состояния", "Estados"));
  for (const json& key : array_member(record, "conditions")) {
    // Non-string keys and conditions that the reference table does not know are dropped without a
    // line.
    if (!key.is_string()) continue;
    const json* entry = reference_entry(table(), "conditions", key.get<std::string>());
    if (!entry) continue;
    block.entries.push_back(
        {.title = text_in(*entry, "name", l), .meta = {}, .summary = one_line(text_in(*entry, "description", l))});
  }
  return block;
}

SheetBlock combat_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Combat", "Бой", "Combate"));
  const json thresholds = object_member(record, "damage_thresholds");
  // Evasion, thresholds and maxima are shown as stored; recompute derives them, so a record that
  // has not been recomputed shows what it holds.
  block.values.push_back({l.pick("Evasion", "Уклонение", "Evasión"), std::to_string(int_member(record, "evasion"))});
  block.values.push_back({l.pick("Armor score", "Показатель брони", "Puntuación de armadura"),
                          track(int_member(record, "armor_score"), int_member(record, "spent_armor_slots"), l)});
  // A record without proficiency shows 1, the lowest value recompute gives.
  block.values.push_back(
      {l.pick("Proficiency", "Мастерство", "Competencia"), std::to_string(int_member(record, "proficiency", 1))});
  block.values.push_back({l.pick("Major threshold", "Порог серьёзного урона", "Umbral mayor"),
                          std::to_string(int_member(thresholds, "major"))});
  block.values.push_back({l.pick("Severe threshold", "Порог тяжёлого урона", "Umbral grave"),
                          std::to_string(int_member(thresholds, "severe"))});
  // Hope is spent from what is marked, so it reads as what the character has of its maximum.
  std::string hope = std::to_string(std::max(0, int_member(record, "hope_marked"))) + " / " +
                     std::to_string(std::max(0, int_member(record, "hope_max")));
  block.values.push_back({l.pick("Hope", "Надежда", "Esperanza"), hope});
  block.values.push_back({l.pick("Health", "Здоровье", "Salud"),
                          track(int_member(record, "health_max"), int_member(record, "health_marked"), l)});
  block.values.push_back({l.pick("Stress", "Стресс", "Estrés"),
                          track(int_member(record, "stress_max"), int_member(record, "stress_marked"), l)});
  // Shown only when numeric; recompute keeps only 6 or 8 here, so this reads "d6" or "d8".
  if (const json* rally = find_member(record, "rally_dice"); rally && rally->is_number()) {
    block.values.push_back(
        {l.pick("Rally die", "Кость сплочения", "Dado de arenga"), "d" + std::to_string(int_value(*rally))});
  }
  if (std::string stance = string_member(record, "stance"); !stance.empty()) {
    block.values.push_back(
        {l.pick("Stance", "Стойка", "Postura"), name_or_key(reference_name("stances", stance, l), stance)});
  }
  return block;
}

// The record's attacks (the weapons in use, or the beastform's own attack), rolled as the sheet's duality
// attack: the trait plus attack bonuses to hit, and as many of the weapon's dice as the proficiency for damage.
SheetBlock attacks_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Attacks", "Атаки", "Ataques"));
  // The attacks are those recompute builds; one without a name gets no entry.
  for (const json& attack : array_member(record, "attacks")) {
    std::string name = string_member(attack, "name");
    if (name.empty()) continue;
    std::vector<std::string> parts;
    std::string trait = string_member(attack, "trait");
    if (!trait.empty()) {
      const json* entry = reference_entry(table(), "traits", trait);
      std::string short_name = entry ? text_in(*entry, "shortName", l) : std::string();
      // The trait's short name with the signed attack bonus, for example a short name "Agi" and a
      // bonus of 1.
      parts.push_back(name_or_key(short_name, trait) + " " + signed_number(int_member(attack, "attack_bonus")));
    }
    std::string damage = string_member(attack, "damage");
    if (!damage.empty()) {
      // A positive bonus is appended with a plus sign and a negative one with the minus sign and
      // its absolute value, so "1d8" with -2 gives "1d8 − 2". Zero adds nothing.
      if (int bonus = int_member(attack, "damage_bonus"); bonus > 0) damage += " + " + std::to_string(bonus);
      if (int bonus = int_member(attack, "damage_bonus"); bonus < 0) damage += " \u2212 " + std::to_string(-bonus);
      // The damage type is appended only when the table names it; an unknown type is left out
      // rather than shown as its key.
      std::string type = reference_name("damageTypes", string_member(attack, "damage_type"), l);
      parts.push_back(type.empty() ? damage : damage + " " + type);
    }
    if (std::string range = string_member(attack, "distance"); !range.empty()) {
      // An unknown range falls back to its key.
      parts.push_back(name_or_key(reference_name("ranges", range, l), range));
    }
    std::vector<std::string> features;
    for (const json& feature : array_member(attack, "features")) features.push_back(l.text(feature));
    // The features become one line of the entry's summary, separated by semicolons.
    block.entries.push_back({.title = name, .meta = joined(parts, k_dot), .summary = one_line(joined(features, "; "))});
  }
  return block;
}

// One feature group: the feature "origin" value it collects and its fallback label in the three
// sheet languages.
struct Origin {
  std::string_view key;
  std::array<std::string_view, 3> label;
};
// The sheet's feature tabs in order; beastform and companion take their names from the mechanics table.
constexpr std::array<Origin, 9> k_origins{{
    {"ancestry", {"Ancestry", "Происхождение", "Ascendencia"}},
    {"community", {"Community", "Сообщество", "Comunidad"}},
    {"class", {"Class", "Класс", "Clase"}},
    {"subclass", {"Subclass", "Подкласс", "Subclase"}},
    {"equipment", {"Equipment", "Снаряжение", "Equipo"}},
    {"beastform", {"Beastform", "Звериный облик", "Forma bestial"}},
    {"transformation", {"Transformation", "Трансформация", "Transformación"}},
    {"companion", {"Companion", "Компаньон", "Compañero"}},
    {"character", {"Personal", "Личное", "Personal"}},
}};

// Searches the features of every heritage, not only the character's, and returns the first one
// with this slug. Returns empty when no heritage has it.
std::string heritage_feature_name(const std::string& slug, const SheetLanguage& l) {
  const json heritages = object_member(table(), "heritages");
  for (const auto& [key, heritage] : heritages.items()) {
    for (const json& feature : array_member(heritage, "features")) {
      if (string_member(feature, "slug") == slug) return text_in(feature, "name", l);
    }
  }
  return {};
}

// Features from domain cards and "parent" features match no group in k_origins; domains_block
// lists them instead.
bool is_domain_card(const std::string& origin) { return origin == "domain_card" || origin == "parent"; }

// Each field falls back separately, so a catalogue title can sit with a stored description.
SheetEntry feature_entry(const json& feature, std::string meta, const SheetLanguage& l) {
  // The catalogue's texts in every language when the record has them, else the ones stored.
  const json texts = object_member(feature, dnd::k_catalogue_texts);
  std::string title = text_in(texts, "title", l);
  if (title.empty()) title = text_in(feature, "title", l);
  std::string description = text_in(texts, "description", l);
  if (description.empty()) description = text_in(feature, "description", l);
  return {.title = title, .meta = std::move(meta), .summary = one_line(description)};
}

SheetBlock features_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Features", "Способности", "Rasgos"));
  const json features = array_member(record, "features");
  // Origins that either the groups or the domain block cover; any other origin goes to the
  // unlabelled tail of this block.
  auto known = [](const std::string& origin) {
    return is_domain_card(origin) ||
           std::any_of(k_origins.begin(), k_origins.end(), [&](const Origin& o) { return o.key == origin; });
  };
  for (const Origin& origin : k_origins) {
    // The label becomes every entry's meta in this group.
    std::string label = reference_name("mechanics", std::string(origin.key), l);
    if (label.empty()) label = l.pick(origin.label[0], origin.label[1], origin.label[2]);
    // A mixed ancestry keeps the two features it took from other heritages only as slugs.
    if (origin.key == "ancestry") {
      for (const json& slug : array_member(record, "heritage_features")) {
        if (!slug.is_string()) continue;
        // A slug whose feature is already assembled with the ancestry origin would otherwise be
        // listed twice.
        bool assembled = std::any_of(features.begin(), features.end(), [&](const json& f) {
          return string_member(f, "origin") == "ancestry" && string_member(f, "slug") == slug.get<std::string>();
        });
        if (assembled) continue;
        std::string name = heritage_feature_name(slug.get<std::string>(), l);
        // Only the name is known for these slugs, so the entry has no summary. A slug that no
        // heritage knows is left out.
        if (!name.empty()) block.entries.push_back({.title = name, .meta = label, .summary = {}});
      }
    }
    for (const json& feature : features) {
      // Features are grouped by origin in k_origins order and keep the record's order within a
      // group.
      if (string_member(feature, "origin") != origin.key) continue;
      SheetEntry entry = feature_entry(feature, label, l);
      // Features without a title in any source are not shown.
      if (!entry.title.empty()) block.entries.push_back(std::move(entry));
    }
  }
  // Features with an origin outside the groups and the domain cards come last, with no meta.
  for (const json& feature : features) {
    if (known(string_member(feature, "origin"))) continue;
    SheetEntry entry = feature_entry(feature, {}, l);
    if (!entry.title.empty()) block.entries.push_back(std::move(entry));
  }
  return block;
}

// Money is kept in coins; the sheet counts it in chests, bags and handfuls too, largest first taken.
std::vector<SheetValue> coins(const json& record, const SheetLanguage& l) {
  // Each smaller unit is one decimal digit and chests take the rest. For example, 1234 coins gives
  // 4 coins, 3 handfuls, 2 bags and 1 chest. A negative amount shows as all zeros.
  int money = std::max(0, int_member(record, "money"));
  return {{l.pick("Coins", "Монеты", "Monedas"), std::to_string(money % 10)},
          {l.pick("Handfuls", "Горсти", "Puñados"), std::to_string(money / 10 % 10)},
          {l.pick("Bags", "Мешочки", "Bolsas"), std::to_string(money / 100 % 10)},
          {l.pick("Chests", "Сундуки", "Cofres"), std::to_string(money / 1000)}};
}

SheetBlock domains_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Domain cards", "Карты доменов", "Cartas de dominio"));
  std::vector<std::string> domains;
  // Non-string keys are skipped; an unnamed domain shows its key.
  for (const json& key : array_member(record, "selected_domains")) {
    if (key.is_string()) {
      domains.push_back(name_or_key(reference_name("domains", key.get<std::string>(), l), key.get<std::string>()));
    }
  }
  std::vector<std::string> spellcast;
  // Recompute derives spellcast_traits from the built-in subclasses.
  for (const json& key : array_member(record, "spellcast_traits")) {
    if (key.is_string()) spellcast.push_back(trait_name(key.get<std::string>(), l));
  }
  // The domain and spellcast lines appear only when non-empty, but the card limit is always shown.
  if (!domains.empty()) block.values.push_back({l.pick("Domains", "Домены", "Dominios"), joined(domains, ", ")});
  if (!spellcast.empty()) {
    block.values.push_back(
        {l.pick("Spellcast traits", "Черты заклинаний", "Rasgos de lanzamiento"), joined(spellcast, ", ")});
  }
  block.values.push_back({l.pick("Cards limit", "Лимит карт", "Límite de cartas"),
                          std::to_string(std::max(0, int_member(record, "domain_cards_max")))});
  // Cards are listed in the record's order, and untitled ones are skipped as in features_block.
  for (const json& feature : array_member(record, "features")) {
    if (!is_domain_card(string_member(feature, "origin"))) continue;
    SheetEntry entry = feature_entry(feature, {}, l);
    if (!entry.title.empty()) block.entries.push_back(std::move(entry));
  }
  return block;
}

}  // namespace

// The first header line is the level (1 when absent), followed by the ancestry line after a middle
// dot when it is non-empty. The classes line is added only when there is one. The equipment and
// notes blocks are built from inputs, not from the record; equipment also gets the coin breakdown.
SheetDocument sheet_document(const json& record, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  std::string first = l.pick("Level ", "Уровень ", "Nivel ") + std::to_string(int_member(record, "level", 1));
  if (std::string ancestry = ancestry_line(record, l); !ancestry.empty()) first += " \u00b7 " + ancestry;
  std::vector<std::string> lines{first};
  if (std::string classes = classes_line(record, l); !classes.empty()) lines.push_back(classes);
  SheetDocument document = sheet_header(record, "daggerheart", std::move(lines));
  document.blocks.push_back(traits_block(record, l));
  document.blocks.push_back(experiences_block(record, l));
  document.blocks.push_back(conditions_block(record, l));
  document.blocks.push_back(combat_block(record, l));
  document.blocks.push_back(attacks_block(record, l));
  document.blocks.push_back(features_block(record, l));
  document.blocks.push_back(equipment_block(inputs, coins(record, l)));
  document.blocks.push_back(domains_block(record, l));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::daggerheart
