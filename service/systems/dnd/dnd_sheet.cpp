/*
 * Turns a stored D&D character record into a printable SheetDocument. sheet_document builds the
 * header lines, then appends one block per sheet section in a fixed order. Each block function
 * reads record members through the shared readers, passing a fallback for missing values, and
 * looks display names up in the reference tables. SheetLanguage chooses among the English, Russian
 * and Spanish words. The equipment and notes blocks are built from the caller's SheetInputs rather
 * than from the record alone.
 */
#include "systems/dnd/dnd_sheet.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "systems/dnd/dnd_catalogue.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::dnd {
namespace {

using nlohmann::json;

// The order here sets the row order of both the abilities and saving-throw blocks. Each key is
// looked up in the record's `abilities`, `modifiers` and `save_dc` objects.
constexpr std::array<std::pair<std::string_view, Words>, 6> k_abilities{{
    {"str", {"Strength", "Сила", "Fuerza"}},
    {"dex", {"Dexterity", "Ловкость", "Destreza"}},
    {"con", {"Constitution", "Телосложение", "Constitución"}},
    {"int", {"Intelligence", "Интеллект", "Inteligencia"}},
    {"wis", {"Wisdom", "Мудрость", "Sabiduría"}},
    {"cha", {"Charisma", "Харизма", "Carisma"}},
}};

// Keys are matched exactly as an attack's `damage_type` stores them. A type missing from this
// table is printed as its raw key by word.
constexpr std::array<std::pair<std::string_view, Words>, 13> k_damage{{
    {"bludge", {"Bludgeoning", "Дробящий", "Contundente"}},
    {"pierce", {"Piercing", "Колющий", "Perforante"}},
    {"slash", {"Slashing", "Рубящий", "Cortante"}},
    {"acid", {"Acid", "Кислота", "Ácido"}},
    {"cold", {"Cold", "Холод", "Frío"}},
    {"fire", {"Fire", "Огонь", "Fuego"}},
    {"force", {"Force", "Силовое поле", "Fuerza"}},
    {"lighting", {"Lightning", "Электричество", "Relámpago"}},
    {"necrotic", {"Necrotic", "Некротическая энергия", "Necrótico"}},
    {"poison", {"Poison", "Яд", "Veneno"}},
    {"psychic", {"Psychic", "Психическая энергия", "Psíquico"}},
    {"radiant", {"Radiant", "Излучение", "Radiante"}},
    {"thunder", {"Thunder", "Звук", "Trueno"}},
}};

// Scans the table linearly and returns the chosen-language word for key. An unknown key comes back
// unchanged, so a `damage_type` of "sonic" prints as "sonic".
template <std::size_t N>
std::string word(const std::array<std::pair<std::string_view, Words>, N>& table, std::string_view key,
                 const SheetLanguage& l) {
  for (const auto& [k, w] : table) {
    if (k == key) return l.pick(w);
  }
  return std::string(key);
}

// Both editions read skills, conditions, languages and alignments from the
// 2024 table, as the client does; the 5th edition's races from its own.
const json& table_2024() { return reference_table("dnd/reference/dnd2024.json"); }
const json& table_5() { return reference_table("dnd/reference/dnd5.json"); }

// Joins each class as "name level", adding the subclass in parentheses, separated by commas.
// Classes follow the iteration order of the `classes` object, which nlohmann::json keeps sorted by
// key. For example, classes {"fighter":3,"wizard":2} with subclasses {"fighter":"champion"} give
// "Fighter 3 (Champion), Wizard 2". A level that is not an integer reads as 1.
std::string class_line(const json& record, const json& classes_table, const SheetLanguage& l) {
  std::string line;
  const json classes = object_member(record, "classes");
  const json subclasses = object_member(record, "subclasses");
  for (const auto& [key, level] : classes.items()) {
    if (!line.empty()) line += ", ";
    line += reference_name(classes_table, "classes", key, l) + " " + std::to_string(int_value(level, 1));
    std::string subclass = string_member(subclasses, key);
    if (subclass.empty()) continue;
    // Subclass names are nested under their class's entry. If the class has no entry, the raw
    // subclass key is shown instead of a looked-up name.
    const json* entry = reference_entry(classes_table, "classes", key);
    line += " (" + (entry ? reference_name(*entry, "subclasses", subclass, l) : subclass) + ")";
  }
  return line;
}

// Always yields the level line, and a second line only when at least one origin part is known. The
// classes are joined to the level with a middle dot, e.g. "Level 5 · Fighter 3, Wizard 2". Origin
// parts are also joined with middle dots. Empty names are dropped by add, so no separator is
// doubled.
std::vector<std::string> header_lines(const json& record, bool edition_2024, const SheetLanguage& l) {
  std::vector<std::string> lines;
  std::string level = l.pick("Level ", "Уровень ", "Nivel ") + std::to_string(int_member(record, "level", 1));
  std::string classes = class_line(record, edition_2024 ? table_2024() : table_5(), l);
  lines.push_back(classes.empty() ? level : level + " \u00b7 " + classes);
  std::vector<std::string> origin;
  auto add = [&](std::string text) {
    if (!text.empty()) origin.push_back(std::move(text));
  };
  if (edition_2024) {
    std::string species = string_member(record, "species");
    if (!species.empty()) {
      add(reference_name(table_2024(), "species", species, l));
      // A legacy is shown only when its species has a table entry. An unknown species still prints
      // its own fallback name, but its legacy is left out entirely.
      if (const json* entry = reference_entry(table_2024(), "species", species)) {
        std::string legacy = string_member(record, "legacy");
        if (!legacy.empty()) add(reference_name(*entry, "legacies", legacy, l));
      }
    }
    std::string background = string_member(record, "background");
    if (!background.empty()) add(reference_name(table_2024(), "backgrounds", background, l));
  } else {
    std::string race = string_member(record, "race");
    if (!race.empty()) {
      add(reference_name(table_5(), "races", race, l));
      // Subraces follow the same rule as legacies: they are resolved only inside a known race
      // entry.
      if (const json* entry = reference_entry(table_5(), "races", race)) {
        std::string subrace = string_member(record, "subrace");
        if (!subrace.empty()) add(reference_name(*entry, "subraces", subrace, l));
      }
    }
  }
  std::string alignment = string_member(record, "alignment");
  if (!alignment.empty()) add(reference_name(table_2024(), "alignments", alignment, l));
  if (!origin.empty()) {
    std::string line;
    for (const std::string& part : origin) line += (line.empty() ? "" : " \u00b7 ") + part;
    lines.push_back(line);
  }
  return lines;
}

// Each value is the score, defaulting to 10, followed by the modifier in parentheses, defaulting
// to 0.
SheetBlock abilities_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Abilities", "Характеристики", "Características"), .columns = 3};
  const json scores = object_member(record, "abilities");
  const json modifiers = object_member(record, "modifiers");
  for (const auto& [key, name] : k_abilities) {
    block.values.push_back({.label = l.pick(name),
                            .value = std::to_string(int_member(scores, key, 10)) + " (" +
                                     signed_number(int_member(modifiers, key, 0)) + ")"});
  }
  return block;
}

SheetBlock saves_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Saving Throw", "Спасбросок", "Tirada de salvación"), .columns = 3};
  const json saves = object_member(record, "save_dc");
  const json modifiers = object_member(record, "modifiers");
  int proficiency = int_member(record, "proficiency_bonus", 2);
  for (const auto& [key, name] : k_abilities) {
    // When `save_dc` lacks the ability, the plain modifier stands in as the save. That gives a
    // difference of zero, so the row stays unmarked whenever the proficiency bonus is positive.
    // With proficiency 2, modifier 1 and save 3, the difference is 2, so the row is marked.
    int save = int_member(saves, key, int_member(modifiers, key, 0));
    // A proficient save carries the proficiency bonus over the plain modifier.
    bool proficient = save - int_member(modifiers, key, 0) >= proficiency;
    block.values.push_back({.label = l.pick(name), .value = signed_number(save), .marked = proficient});
  }
  return block;
}

SheetBlock proficiency_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Proficiency", "Владение", "Competencia"), .columns = 3};
  block.values.push_back({.label = l.pick("Proficiency bonus", "Бонус мастерства", "Bonificador de competencia"),
                          .value = signed_number(int_member(record, "proficiency_bonus", 2))});
  std::string dice;
  const json hit_dice = object_member(record, "hit_dice");
  // Keys of `hit_dice` are the die faces and values are the counts. Sorted key order puts "10"
  // before "8", so {"8":1,"10":2} becomes "2d10 + 1d8" before l.dice formats it.
  for (const auto& [faces, count] : hit_dice.items()) {
    if (!dice.empty()) dice += " + ";
    dice += l.dice(std::to_string(int_value(count, 0)) + "d" + faces);
  }
  if (!dice.empty()) block.values.push_back({.label = l.pick("Hit dices", "Кости хитов", "Dados de golpe"), .value = dice});
  std::string languages;
  // Language entries that are not strings are skipped silently.
  for (const json& key : array_member(record, "languages")) {
    if (!key.is_string()) continue;
    if (!languages.empty()) languages += ", ";
    languages += reference_name(table_2024(), "languages", key.get<std::string>(), l);
  }
  if (!languages.empty()) block.values.push_back({.label = l.pick("Languages", "Языки", "Idiomas"), .value = languages});
  return block;
}

SheetBlock skills_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Skills", "Навыки", "Habilidades"), .columns = 3};
  for (const json& skill : array_member(record, "skills")) {
    if (!skill.is_object()) continue;
    std::string slug = string_member(skill, "slug");
    if (slug.empty()) continue;
    // A skill is marked either by an explicit boolean `selected` true or by a positive `level`. A
    // non-boolean `selected` counts as not selected.
    bool proficient = (skill.contains("selected") && skill["selected"].is_boolean() && skill["selected"].get<bool>()) ||
                      int_member(skill, "level", 0) > 0;
    block.values.push_back({.label = reference_name(table_2024(), "skills", slug, l),
                            .value = signed_number(int_member(skill, "modifier", 0)),
                            .marked = proficient});
  }
  return block;
}

SheetBlock conditions_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Conditions", "Состояния", "Estados"), .columns = 3};
  for (const json& key : array_member(record, "conditions")) {
    if (key.is_string()) block.values.push_back({.label = reference_name(table_2024(), "conditions", key.get<std::string>(), l)});
  }
  // Exhaustion gets a row only when it is above zero. A conditions block may therefore have no
  // rows at all.
  int exhaustion = int_member(record, "exhaustion", 0);
  if (exhaustion > 0) {
    block.values.push_back({.label = l.pick("Exhaustion", "Истощение", "Cansancio"), .value = std::to_string(exhaustion)});
  }
  return block;
}

// Armor class defaults to 10 and initiative to 0. Speed, current health and max health are shown
// through shown() as stored. Temp health and death saves are added only when they are nonzero.
SheetBlock combat_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Combat", "Бой", "Combate"), .columns = 3};
  block.values.push_back({.label = l.pick("Armor Class", "Класс доспеха", "Clase de armadura"),
                          .value = std::to_string(int_member(record, "armor_class", 10))});
  block.values.push_back({.label = l.pick("Initiative", "Инициатива", "Iniciativa"),
                          .value = signed_number(int_member(record, "initiative", 0))});
  block.values.push_back({.label = l.pick("Speed", "Скорость", "Velocidad"), .value = shown(record, "speed")});
  const json health = object_member(record, "health");
  block.values.push_back({.label = l.pick("Health", "Здоровье", "Salud"), .value = shown(health, "current")});
  block.values.push_back({.label = l.pick("Max health", "Макс. здоровье", "Salud máxima"), .value = shown(health, "max")});
  int temp = int_member(health, "temp", 0);
  if (temp > 0) {
    block.values.push_back({.label = l.pick("Temp health", "Временное здоровье", "Salud temporal"), .value = std::to_string(temp)});
  }
  const json death = object_member(record, "death_saving_throws");
  int successes = int_member(death, "success", 0);
  int failures = int_member(death, "failure", 0);
  if (successes > 0 || failures > 0) {
    block.values.push_back({.label = l.pick("Death saves", "Спасброски от смерти", "Salvaciones de muerte"),
                            .value = std::to_string(successes) + " / " + std::to_string(failures)});
  }
  return block;
}

SheetBlock attacks_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Attacks", "Атаки", "Ataques")};
  for (const json& attack : array_member(record, "attacks")) {
    if (!attack.is_object()) continue;
    std::string damage = string_member(attack, "damage");
    // When `damage` is not a usable string, the member is rendered through shown() instead.
    if (damage.empty()) damage = shown(attack, "damage");
    int damage_bonus = int_member(attack, "damage_bonus", 0);
    // The bonus is appended with its sign written as a separate operator, using a true minus sign.
    // For example, "1d8" with a bonus of -1 becomes "1d8 − 1".
    if (damage_bonus != 0) damage += (damage_bonus > 0 ? " + " : " \u2212 ") + std::to_string(std::abs(damage_bonus));
    std::string meta = signed_number(int_member(attack, "attack_bonus", 0)) + " \u00b7 " + l.dice(damage);
    std::string kind = string_member(attack, "damage_type");
    if (!kind.empty()) meta += " " + word(k_damage, kind, l);
    // The unarmed strike every character has is stored under its English name.
    std::string name = string_member(attack, "id") == "unarmed"
                           ? l.pick("Unarmed strike", "Безоружный удар", "Ataque sin armas")
                           : string_member(attack, "name");
    block.entries.push_back({.title = name, .meta = meta});
  }
  return block;
}

std::string spell_level_text(int level, const SheetLanguage& l) {
  if (level == 0) return l.pick("Cantrip", "Заговор", "Truco");
  return l.pick("Level ", "Уровень ", "Nivel ") + std::to_string(level);
}

SheetBlock spells_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Spells", "Заклинания", "Conjuros"), .columns = 3};
  const json classes = object_member(record, "spell_classes");
  // Spellcasting class names always come from the 2024 table, whatever the record's edition.
  const json* table = &table_2024();
  for (const auto& [key, numbers] : classes.items()) {
    std::string name = reference_name(*table, "classes", key, l);
    block.values.push_back({.label = name + ": " + l.pick("save DC", "Сл спасброска", "CD de salvación"),
                            .value = std::to_string(int_member(numbers, "save_dc", 0))});
    block.values.push_back({.label = name + ": " + l.pick("spell attack", "атака заклинанием", "ataque de conjuro"),
                            .value = signed_number(int_member(numbers, "attack_bonus", 0))});
  }
  // Pairs each entry with its spell level so the list can be sorted by level after every source
  // has been added.
  struct Known {
    int level;
    SheetEntry entry;
  };
  std::vector<Known> known;
  auto add = [&](std::string_view id, bool prepared) {
    const json* spell = find_spell(id);
    // Ids with no catalogue spell are dropped without a row.
    if (!spell) return;
    int level = int_member(*spell, "level", 0);
    std::string meta = spell_level_text(level, l);
    // Only levelled spells are tagged as prepared; cantrips never are.
    if (prepared && level > 0) meta += " \u00b7 " + l.pick("prepared", "подготовлено", "preparado");
    const json* name = find_member(*spell, "name");
    const json* description = find_member(*spell, "description");
    known.push_back({level, {.title = name ? l.text(*name) : std::string(id),
                             .meta = meta,
                             .summary = description ? one_line(l.text(*description)) : std::string()}});
  };
  // Record spells are added before `static_spells`, which always count as prepared. The stable
  // sort below keeps this order within each level, so at equal level a record spell comes before a
  // static one.
  for (const json& stored : array_member(record, "character_spells")) {
    if (!stored.is_object()) continue;
    bool ready = stored.contains("ready_to_use") && stored["ready_to_use"].is_boolean() && stored["ready_to_use"].get<bool>();
    add(string_member(stored, "spell_id"), ready);
  }
  for (const auto& [id, _] : object_member(record, "static_spells").items()) add(id, true);
  std::stable_sort(known.begin(), known.end(), [](const Known& a, const Known& b) { return a.level < b.level; });
  for (Known& spell : known) block.entries.push_back(std::move(spell.entry));
  return block;
}

SheetBlock features_block(const json& record, const SheetLanguage& l) {
  SheetBlock block{.title = l.pick("Features", "Способности", "Rasgos")};
  for (const json& feature : array_member(record, "features")) {
    if (!feature.is_object()) continue;
    std::string title = string_member(feature, "title");
    if (title.empty()) continue;
    std::string meta;
    const json* limit = find_member(feature, "limit");
    // The uses text appears only for a numeric `limit`. The remaining count is clamped at zero, so
    // limit 3 with `used_count` 5 prints "0/3 uses".
    if (limit && limit->is_number()) {
      int uses = int_value(*limit, 0);
      meta = std::to_string(std::max(0, uses - int_member(feature, "used_count", 0))) + "/" + std::to_string(uses) + " " +
             l.pick("uses", "исп.", "usos");
    }
    block.entries.push_back({.title = title, .meta = meta, .summary = one_line(string_member(feature, "description"))});
  }
  return block;
}

// `money` is a copper total, and a negative total is clamped to 0 before splitting. For example,
// 1234 becomes 12 gold, 3 silver and 4 copper. Gold is not capped, so 10 silver never roll over
// into it beyond the hundreds.
std::vector<SheetValue> coins(const json& record, const SheetLanguage& l) {
  long long copper = std::max(0, int_member(record, "money", 0));
  return {{.label = l.pick("Gold", "Золото", "Oro"), .value = std::to_string(copper / 100)},
          {.label = l.pick("Silver", "Серебро", "Plata"), .value = std::to_string(copper / 10 % 10)},
          {.label = l.pick("Copper", "Медь", "Cobre"), .value = std::to_string(copper % 10)}};
}

}  // namespace

// The header's provider depends on the edition. The edition also chooses the class and origin
// tables used for the header lines.
SheetDocument sheet_document(const json& record, Edition edition, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  bool edition_2024 = edition == Edition::dnd2024;
  SheetDocument document = sheet_header(record, provider_of(edition), header_lines(record, edition_2024, l));
  // The order of the sheet: abilities and skills, then combat, spells, equipment and notes.
  document.blocks.push_back(abilities_block(record, l));
  document.blocks.push_back(saves_block(record, l));
  document.blocks.push_back(proficiency_block(record, l));
  document.blocks.push_back(skills_block(record, l));
  document.blocks.push_back(conditions_block(record, l));
  document.blocks.push_back(combat_block(record, l));
  document.blocks.push_back(attacks_block(record, l));
  document.blocks.push_back(features_block(record, l));
  document.blocks.push_back(spells_block(record, l));
  // The coin rows come from the record's `money`, while the rest of the equipment block is built
  // from inputs.
  document.blocks.push_back(equipment_block(inputs, coins(record, l)));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::dnd
