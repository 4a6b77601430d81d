/*
 * Turns a character record into the sheet document, one block per panel, reading the members the
 * recompute wrote. Labels are picked in the reader's language, and keys are named through the
 * reference table, falling back to the key itself. Numbers that may be absent are read with
 * number_member so a missing value can show as a dash instead of 0. sheet_document puts the blocks
 * in their fixed display order.
 */
#include "systems/pathfinder2/pathfinder2_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "systems/pathfinder2/pathfinder2_rules.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::pathfinder2 {
namespace {

using nlohmann::json;

// Each call goes through reference_table for the system's reference file.
const json& table() { return reference_table("pathfinder2/reference.json"); }

// Display order of the saving throws block.
constexpr std::array<std::string_view, 3> k_saves{"fortitude", "reflex", "will"};

// Indexed by rank 0..4, one label per reader language in the order pick takes them.
constexpr std::array<Words, 5> k_ranks{{
    {"Untrained", "Не обучен", "Sin entrenar"},
    {"Trained", "Обучен", "Entrenado"},
    {"Expert", "Эксперт", "Experto"},
    {"Master", "Мастер", "Maestro"},
    {"Legendary", "Легенда", "Legendario"},
}};

// holder names the record object holding the rank (weapon_skills or armor_skills) and key its
// member; array order is display order.
struct Proficiency {
  std::string_view holder;
  std::string_view key;
  Words label;
};
constexpr std::array<Proficiency, 8> k_proficiencies{{
    {"weapon_skills", "unarmed", {"Unarmed attacks", "Безоружные атаки", "Ataques sin armas"}},
    {"weapon_skills", "simple", {"Simple weapons", "Простое оружие", "Armas sencillas"}},
    {"weapon_skills", "martial", {"Martial weapons", "Воинское оружие", "Armas marciales"}},
    {"weapon_skills", "advanced", {"Advanced weapons", "Продвинутое оружие", "Armas avanzadas"}},
    {"armor_skills", "unarmored", {"Unarmored", "Без доспехов", "Sin armadura"}},
    {"armor_skills", "light", {"Light armor", "Лёгкие доспехи", "Armadura ligera"}},
    {"armor_skills", "medium", {"Medium armor", "Средние доспехи", "Armadura intermedia"}},
    {"armor_skills", "heavy", {"Heavy armor", "Тяжёлые доспехи", "Armadura pesada"}},
}};

// key is the member read from the record's speeds object.
struct Speed {
  std::string_view key;
  Words label;
};
constexpr std::array<Speed, 4> k_speeds{{
    {"swim", {"Swim speed", "Скорость плавания", "Velocidad nadando"}},
    {"fly", {"Fly speed", "Скорость полёта", "Velocidad volando"}},
    {"climb", {"Climb speed", "Скорость лазания", "Velocidad trepando"}},
    {"burrow", {"Burrow speed", "Скорость рытья", "Velocidad excavando"}},
}};

// The features panel groups features by where they come from; the sheet names the group.
struct FeatureGroup {
  // origin matches the origin string a feature entry carries; several origins share one group
  // name.
  std::string_view origin;
  Words name;
};
constexpr std::array<FeatureGroup, 11> k_feature_groups{{
    {"ancestry", {"Ancestry", "Происхождение", "Ascendencia"}},
    {"static_race", {"Ancestry", "Происхождение", "Ascendencia"}},
    {"static_subrace", {"Ancestry", "Происхождение", "Ascendencia"}},
    {"class", {"Class", "Класс", "Clase"}},
    {"static_class", {"Class", "Класс", "Clase"}},
    {"static_subclass", {"Class", "Класс", "Clase"}},
    {"general", {"General", "Общее", "General"}},
    {"skill", {"Skill", "Навык", "Habilidad"}},
    {"archetype", {"Archetype", "Архетип", "Arquetipo"}},
    {"pet", {"Pet/Familiar", "Питомец", "Mascota/Familiar"}},
    {"familiar", {"Pet/Familiar", "Питомец", "Mascota/Familiar"}},
}};

std::string feet(const SheetLanguage& l, int value) { return std::to_string(value) + l.pick(" ft", " фт.", " pies"); }

// The clamp keeps stray ranks in the table: 7 reads as Legendary, -1 as Untrained.
std::string rank_word(const SheetLanguage& l, int rank) { return l.pick(k_ranks[std::clamp(rank, 0, 4)]); }

// A key of the table member by its name in the reader's language; a key the
// table does not know (a homebrew or a free text) is shown as written.
std::string name_of(const SheetLanguage& l, std::string_view member, const std::string& key) {
  return reference_name(table(), member, key, l);
}

// A number member of an object, or nothing when absent or not a number.
std::optional<int> number_member(const json& object, std::string_view name) {
  // Lets callers tell an absent value from 0, so a dash can be shown.
  const json* value = find_member(object, name);
  if (!value || !value->is_number()) return std::nullopt;
  return int_value(*value);
}

// The two lines the characters list shows: level and ancestry, then the classes.
std::vector<std::string> header_lines(const json& record, const SheetLanguage& l) {
  // A record without a level shows level 1.
  std::string first = l.pick("Level ", "Уровень ", "Nivel ") + std::to_string(int_member(record, "level", 1));
  std::string race = string_member(record, "race");
  if (!race.empty()) {
    std::string origin;
    std::string subrace = string_member(record, "subrace");
    const json* race_entry = reference_entry(table(), "races", race);
    // A heritage is named from its race's subraces and falls back to its key; the race name is
    // used only when no heritage is set.
    if (!subrace.empty()) {
      const json* subrace_entry = race_entry ? reference_entry(*race_entry, "subraces", subrace) : nullptr;
      origin = subrace_entry ? localized_name(subrace_entry, l.base(), subrace) : subrace;
    }
    if (origin.empty()) origin = localized_name(race_entry, l.base(), race);
    first += " \u00b7 " + origin;
  }
  std::vector<std::string> classes;
  const json class_levels = object_member(record, "classes");  // a copy: keep it alive through the loop
  // Only class keys are shown, not their levels, in the object's key order.
  for (const auto& [key, level] : class_levels.items()) classes.push_back(name_of(l, "classes", key));
  std::vector<std::string> lines{first};
  // The classes line is left out when the joined text is empty.
  if (std::string second = joined(classes, " * "); !second.empty()) lines.push_back(second);
  return lines;
}

SheetBlock character_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Character", "Персонаж", "Personaje"));
  if (std::string background = string_member(record, "background"); !background.empty()) {
    block.values.push_back({l.pick("Background", "Предыстория", "Trasfondo"), name_of(l, "backgrounds", background)});
  }
  // The subclass is shown only when the main class is in the table; its label is the class's own
  // subclass title, else a generic word.
  const json* klass = reference_entry(table(), "classes", string_member(record, "main_class"));
  std::string subclass = string_member(record, "subclass");
  if (klass && !subclass.empty()) {
    std::string title;
    if (const json* subclass_title = find_member(*klass, "subclass_title")) title = l.text(*subclass_title);
    if (title.empty()) title = l.pick("Subclass", "Подкласс", "Subclase");
    block.values.push_back(
        {title, localized_name(reference_entry(*klass, "subclasses", subclass), l.base(), subclass)});
  }
  if (std::string ability = string_member(record, "main_ability"); !ability.empty()) {
    block.values.push_back({l.pick("Main ability", "Основная характеристика", "Característica principal"),
                            name_of(l, "abilities", ability)});
  }
  std::vector<std::string> languages;
  for (const json& language : array_member(record, "languages")) {
    if (language.is_string()) languages.push_back(name_of(l, "languages", language.get<std::string>()));
  }
  if (!languages.empty()) block.values.push_back({l.pick("Languages", "Языки", "Idiomas"), joined(languages, ", ")});
  // Negative experience shows as 0.
  block.values.push_back(
      {l.pick("Experience", "Опыт", "Experiencia"), std::to_string(std::max(0, int_member(record, "experience")))});
  return block;
}

SheetBlock abilities_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Abilities", "Характеристики", "Características"));
  json modified = object_member(record, "modified_abilities");
  json scores = object_member(record, "abilities");
  for (auto key : k_abilities) {
    // A record the service has not recomputed yet still has its scores.
    std::optional<int> modifier = number_member(modified, key);
    // floor(score / 2 - 5): 15 gives 2, 9 gives -1, and a missing score counts as 10, giving 0.
    if (!modifier) modifier = static_cast<int>(std::floor(int_member(scores, key, 10) / 2.0 - 5.0));
    block.values.push_back({name_of(l, "abilities", std::string(key)), signed_number(*modifier)});
  }
  return block;
}

SheetBlock saves_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Saving throws", "Спасброски", "Tiradas de salvación"));
  json values = object_member(record, "saving_throws_value");
  json ranks = object_member(record, "saving_throws");
  for (auto key : k_saves) {
    // A value that is not a number shows as a dash; the third field marks the save as trained when
    // its rank is above 0.
    std::optional<int> value = number_member(values, key);
    block.values.push_back({name_of(l, "savingThrows", std::string(key)), value ? signed_number(*value) : "\u2014",
                            int_member(ranks, key) > 0});
  }
  return block;
}

SheetBlock skills_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Skills", "Навыки", "Habilidades"));
  json lores = object_member(record, "lores");
  for (const json& skill : array_member(record, "skills")) {
    std::string slug = string_member(skill, "slug");
    if (slug.empty()) continue;
    // A skill's name comes from the skills table, then from the lores object for this slug, then
    // from the slug itself.
    std::string name = localized_name(reference_entry(table(), "skills", slug), l.base());
    if (name.empty()) name = string_member(lores, slug);
    if (name.empty()) name = slug;
    block.values.push_back({name, signed_number(int_member(skill, "total_modifier")), int_member(skill, "level") > 0});
  }
  return block;
}

SheetBlock conditions_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Conditions", "Состояния", "Estados"));
  for (const json& key : array_member(record, "conditions")) {
    // Non-string and empty keys are skipped. An unknown condition has no table entry, so it gets
    // no summary and is named by its key.
    if (!key.is_string() || key.get_ref<const std::string&>().empty()) continue;
    const json* entry = reference_entry(table(), "conditions", key.get<std::string>());
    std::string summary;
    if (const json* description = entry ? find_member(*entry, "description") : nullptr) {
      summary = one_line(l.text(*description));
    }
    block.entries.push_back({localized_name(entry, l.base(), key.get<std::string>()), {}, summary});
  }
  return block;
}

// "fire 5, cold": the types of one kind of damage reduction with their amounts.
std::string reductions(const json& record, std::string_view impact) {
  std::vector<std::string> parts;
  const json amounts = object_member(object_member(record, "damage_reduction"), impact);  // kept alive through the loop
  for (const auto& [type, value] : amounts.items()) {
    // Immunities list only the type. Other kinds add an amount, read with 1 as int_value's
    // fallback and kept at 0 or more.
    parts.push_back(impact == "immune" ? type : type + " " + std::to_string(std::max(0, int_value(value, 1))));
  }
  return joined(parts, ", ");
}

SheetBlock combat_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Combat", "Бой", "Combate"), 4);
  block.values.push_back({l.pick("Armor Class", "Класс доспеха", "Clase de armadura"), shown(record, "armor_class")});
  json health = object_member(record, "health");
  std::string hit_points =
      std::to_string(int_member(health, "current")) + " / " + std::to_string(int_member(health, "max"));
  block.values.push_back({l.pick("Health", "Здоровье", "Salud"), hit_points});
  // Temporary health appears only when above 0.
  if (int temp = int_member(health, "temp"); temp > 0) {
    block.values.push_back({l.pick("Temp health", "Временное здоровье", "Salud temporal"), std::to_string(temp)});
  }
  std::optional<int> perception = number_member(record, "perception");
  block.values.push_back({l.pick("Perception", "Восприятие", "Percepción"),
                          perception ? signed_number(*perception) : "\u2014",
                          int_member(record, "perception_rank") > 0});
  int speed = int_member(record, "speed");
  block.values.push_back({l.pick("Speed", "Скорость", "Velocidad"), feet(l, speed)});
  json speeds = object_member(record, "speeds");
  for (const Speed& other : k_speeds) {
    std::optional<int> value = number_member(speeds, other.key);
    // A bonus of 0 gives the kind of movement at the base speed.
    if (value) block.values.push_back({l.pick(other.label), feet(l, *value == 0 ? speed : *value)});
  }
  block.values.push_back({l.pick("Class DC", "КС класса", "CD de clase"), shown(record, "class_dc")});
  block.values.push_back(
      {l.pick("Hero points", "Очки героизма", "Puntos de héroe"), std::to_string(int_member(record, "hero_points"))});
  // Dying shows as value over maximum, with the maximum defaulting to 4.
  std::string dying = std::to_string(int_member(record, "dying_condition_value")) + " / " +
                      std::to_string(int_member(record, "max_dying", 4));
  block.values.push_back({l.pick("Dying", "При смерти", "Moribundo"), dying});
  const std::array<std::pair<std::string_view, Words>, 3> impacts{{
      {"immune", {"Immunities", "Иммунитеты", "Inmunidades"}},
      {"resistance", {"Resistances", "Сопротивления", "Resistencias"}},
      {"weakness", {"Weaknesses", "Слабости", "Debilidades"}},
  }};
  for (const auto& [impact, label] : impacts) {
    // A kind with no entries gets no row.
    if (std::string list = reductions(record, impact); !list.empty()) block.values.push_back({l.pick(label), list});
  }
  return block;
}

// "+7 · 1d8 +3 slashing · 30 ft", as the attacks panel lays an attack out.
SheetEntry attack_entry(const json& attack, const SheetLanguage& l) {
  std::vector<std::string> meta;
  std::string bonus = signed_number(int_member(attack, "attack_bonus"));
  // A thrown bonus follows after a slash, e.g. "+7 / +5".
  if (std::optional<int> thrown = number_member(attack, "thrown_attack_bonus")) bonus += " / " + signed_number(*thrown);
  meta.push_back(bonus);
  std::string damage = shown(attack, "damage");
  // The dash shown for missing damage is dropped so a bonus or type is not glued to it.
  if (damage == "\u2014") damage.clear();
  if (int damage_bonus = int_member(attack, "damage_bonus"); damage_bonus != 0) {
    damage += " " + signed_number(damage_bonus);
  }
  if (std::string type = string_member(attack, "damage_type"); !type.empty() && !damage.empty()) damage += " " + type;
  meta.push_back(damage);
  const json* range = find_member(attack, "distance");
  // distance is preferred; range is used only when distance is absent or null. A positive number
  // shows in feet, and a string shows as written.
  if (!range || range->is_null()) range = find_member(attack, "range");
  if (range && range->is_number() && int_value(*range) > 0) meta.push_back(feet(l, int_value(*range)));
  if (range && range->is_string()) meta.push_back(range->get<std::string>());
  std::vector<std::string> summary;
  for (const json& feature : array_member(attack, "features")) summary.push_back(l.text(feature));
  std::string notes = string_member(attack, "notes");
  std::string text = joined(summary, ", ");
  // Notes follow the attack's feature texts after a full stop, or stand alone when there are none.
  if (!notes.empty()) text = text.empty() ? one_line(notes) : text + ". " + one_line(notes);
  return {string_member(attack, "name"), joined(meta, " \u00b7 "), text};
}

SheetBlock features_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Features", "Способности", "Rasgos"));
  for (const json& feature : array_member(record, "features")) {
    // Catalogue features keep their texts in every language until a reply localises them.
    const json texts = object_member(feature, "catalogue_texts");
    // A title is read from the localised catalogue texts first, then from the plain title; a
    // feature without a title is not shown.
    std::string title = texts.contains("title") ? l.text(texts["title"]) : string_member(feature, "title");
    if (title.empty()) continue;
    std::vector<std::string> meta;
    std::string origin = string_member(feature, "origin");
    for (const FeatureGroup& group : k_feature_groups) {
      // Only listed origins get a group label.
      if (!origin.empty() && group.origin == origin) meta.push_back(l.pick(group.name));
    }
    if (std::optional<int> limit = number_member(feature, "limit"); limit && *limit > 0) {
      // Remaining uses over the limit: limit 3 with 1 used shows "2/3"; overuse shows 0.
      meta.push_back(std::to_string(std::max(0, *limit - int_member(feature, "used_count"))) + "/" +
                     std::to_string(*limit));
    }
    const json* description = texts.contains("description") ? &texts["description"] : find_member(feature, "description");
    block.entries.push_back({title, joined(meta, " \u00b7 "), description ? one_line(l.text(*description)) : ""});
  }
  return block;
}

// Money is kept in copper; the coins panel splits it into its units. Read
// without int_member's bound: a purse may hold up to 100,000,000.
std::vector<SheetValue> coins(const json& record, const SheetLanguage& l) {
  long long money = 0;
  if (const json* stored = find_member(record, "money"); stored && stored->is_number()) {
    double value = stored->get<double>();
    // A non-number or non-finite amount counts as 0, and the amount is clamped to 0..100,000,000.
    if (std::isfinite(value)) money = static_cast<long long>(std::clamp(value, 0.0, 1e8));
  }
  // 1234 copper splits into 4 copper, 3 silver and 12 gold; gold takes everything above the silver
  // digit.
  return {{l.pick("Copper", "Медь", "Cobre"), std::to_string(money % 10)},
          {l.pick("Silver", "Серебро", "Plata"), std::to_string(money / 10 % 10)},
          {l.pick("Gold", "Золото", "Oro"), std::to_string(money / 100)}};
}

SheetBlock spells_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Spells", "Заклинания", "Conjuros"), 4);
  const json* info = find_member(record, "spells_info");
  // Without a spells_info object the block carries only its title.
  if (!info || !info->is_object()) return block;
  if (std::string list = string_member(*info, "spell_list"); !list.empty()) {
    block.values.push_back({l.pick("Tradition", "Традиция", "Tradición"), name_of(l, "spellLists", list)});
  }
  block.values.push_back({l.pick("Spell attack", "Атака заклинанием", "Ataque de conjuro"),
                          signed_number(int_member(*info, "spell_attack"))});
  block.values.push_back({l.pick("Spell DC", "КС заклинаний", "CD de conjuros"), shown(*info, "spell_dc")});
  block.values.push_back({l.pick("Cantrips", "Чары", "Trucos"), std::to_string(int_member(*info, "cantrip_slots"))});
  // Focus Points appear only when above 0.
  if (int focus = int_member(*info, "focus_points"); focus > 0) {
    block.values.push_back({l.pick("Focus Points", "Очки фокуса", "Puntos de foco"), std::to_string(focus)});
  }
  json slots = object_member(*info, "spells_slots");
  // Slot keys are "1".."10"; a missing rank gets no row.
  for (int rank = 1; rank <= 10; ++rank) {
    std::optional<int> count = number_member(slots, std::to_string(rank));
    if (!count) continue;
    block.values.push_back(
        {l.pick("Slots, rank ", "Ячейки, ранг ", "Espacios, rango ") + std::to_string(rank), std::to_string(*count)});
  }
  for (const json& spell : array_member(record, "formatted_static_spells")) {
    std::string name = string_member(spell, "name");
    if (name.empty()) name = string_member(spell, "title");
    if (name.empty()) continue;
    // Level 0 marks a cantrip; any positive level shows as a rank.
    int level = int_member(spell, "level");
    std::string meta =
        level > 0 ? l.pick("Rank ", "Ранг ", "Rango ") + std::to_string(level) : l.pick("Cantrip", "Чары", "Truco");
    const json* description = find_member(spell, "description");
    block.entries.push_back({name, meta, description ? one_line(l.text(*description)) : ""});
  }
  return block;
}

SheetBlock mastery_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Mastery", "Мастерство", "Maestría"), 4);
  for (const Proficiency& proficiency : k_proficiencies) {
    // A missing rank reads as 0 and is clamped to 0..4, and a row is marked as trained above 0.
    int rank = std::clamp(int_member(object_member(record, proficiency.holder), proficiency.key), 0, 4);
    block.values.push_back({l.pick(proficiency.label), rank_word(l, rank), rank > 0});
  }
  return block;
}

}  // namespace

SheetDocument sheet_document(const json& record, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  // Blocks are appended in display order; equipment and notes come from inputs instead of the
  // record.
  SheetDocument document = sheet_header(record, "pathfinder2", header_lines(record, l));
  document.blocks.push_back(character_block(record, l));
  document.blocks.push_back(abilities_block(record, l));
  document.blocks.push_back(saves_block(record, l));
  document.blocks.push_back(skills_block(record, l));
  document.blocks.push_back(conditions_block(record, l));
  document.blocks.push_back(combat_block(record, l));
  document.blocks.push_back(attacks_block(record, l, attack_entry));
  document.blocks.push_back(features_block(record, l));
  document.blocks.push_back(equipment_block(inputs, coins(record, l)));
  document.blocks.push_back(spells_block(record, l));
  document.blocks.push_back(mastery_block(record, l));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::pathfinder2
