/*
 * Builds the DC20 character sheet: sheet_document turns one JSON record into a header and a fixed
 * sequence of blocks, each made by a helper below. The helpers read the record with lenient
 * accessors; number_member and signed_member turn a missing or non-numeric member into nullopt or
 * an em dash, and most optional rows are added only when their value is non-empty or positive.
 * Keys are turned into the reader's language through the shared reference table, while fixed
 * arrays of three-language labels drive the pools, extra speeds and feature groups. Ancestry
 * traits come from the separate trait catalogue and are skipped when the features list already
 * shows them.
 */
#include "systems/dc20/dc20_sheet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "systems/dc20/dc20_ancestries.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::dc20 {
namespace {

using nlohmann::json;

// Every key-to-name lookup in this file goes through this one reference table.
const json& table() { return reference_table("dc20/reference.json"); }

// Attribute keys in the order the attributes and saves blocks list them.
constexpr std::array<std::string_view, 4> k_attributes{"mig", "agi", "int", "cha"};

// A record member that holds a {current, max} pool, with its label; k_pools order is the order
// these rows appear in the combat block.
struct Pool {
  std::string_view member;
  Words label;
};
constexpr std::array<Pool, 4> k_pools{{
    {"stamina_points", {"Stamina Points", "Очки выносливости", "Puntos de aguante"}},
    {"mana_points", {"Mana Points", "Очки маны", "Puntos de maná"}},
    {"grit_points", {"Grit Points", "Очки решимости", "Puntos de coraje"}},
    {"rest_points", {"Rest Points", "Очки отдыха", "Puntos de descanso"}},
}};

// An extra movement mode, shown only when its speed is above zero; ground speed has its own row
// that is always shown.
struct Speed {
  std::string_view key;
  Words label;
};
constexpr std::array<Speed, 4> k_speeds{{
    {"swim", {"Swim speed", "Скорость плавания", "Velocidad nadando"}},
    {"climb", {"Climb speed", "Скорость лазания", "Velocidad trepando"}},
    {"flight", {"Fly speed", "Скорость полёта", "Velocidad volando"}},
    {"glide", {"Glide speed", "Скорость планирования", "Velocidad planeando"}},
}};

// The features panel groups features by where they come from; the sheet names the group.
struct FeatureGroup {
  std::string_view origin;
  Words name;
};
// Several origins share one shown name: class_flavor and talent read as Class, subclass_flavor as
// Subclass; an origin missing here adds no group label.
constexpr std::array<FeatureGroup, 7> k_feature_groups{{
    {"ancestry", {"Ancestry", "Происхождение", "Ascendencia"}},
    {"class", {"Class", "Класс", "Clase"}},
    {"class_flavor", {"Class", "Класс", "Clase"}},
    {"talent", {"Class", "Класс", "Clase"}},
    {"subclass", {"Subclass", "Подкласс", "Subclase"}},
    {"subclass_flavor", {"Subclass", "Подкласс", "Subclase"}},
    {"maneuver", {"Maneuvers", "Манёвры", "Maniobras"}},
}};

// A key of the table member by its name in the reader's language; a key the
// table does not know (a homebrew or a free text) is shown as written.
std::string name_of(const SheetLanguage& l, std::string_view member, const std::string& key) {
  return reference_name(table(), member, key, l);
}

// Only a JSON number counts, so a string such as "3" and a missing member both give nullopt,
// letting callers tell an absent value from zero.
std::optional<int> number_member(const json& object, std::string_view name) {
  const json* value = find_member(object, name);
  if (!value || !value->is_number()) return std::nullopt;
  return int_value(*value);
}

std::string signed_member(const json& object, std::string_view name) {
  std::optional<int> value = number_member(object, name);
  // An absent value shows as an em dash rather than as a signed zero.
  return value ? signed_number(*value) : "\u2014";
}

// "10 / 12": what is left of a pool and its maximum.
std::string pool_text(const json& pool) {
  return std::to_string(int_member(pool, "current")) + " / " + std::to_string(int_member(pool, "max"));
}

// The two lines the characters list shows: level and ancestries, then the class.
std::vector<std::string> header_lines(const json& record, const SheetLanguage& l) {
  // Non-string ancestry entries are skipped; level 3 with two ancestries gives "Level 3 · Human /
  // Elf", and a record with none shows only the level, with 1 passed as the fallback level.
  std::vector<std::string> ancestries;
  for (const json& key : array_member(record, "ancestries")) {
    if (key.is_string()) ancestries.push_back(name_of(l, "ancestries", key.get<std::string>()));
  }
  std::string first = l.pick("Level ", "Уровень ", "Nivel ") + std::to_string(int_member(record, "level", 1));
  if (std::string origin = joined(ancestries, " / "); !origin.empty()) first += " \u00b7 " + origin;
  std::vector<std::string> lines{first};
  // The class line is added only when main_class is set, so the result has one or two lines.
  if (std::string main_class = string_member(record, "main_class"); !main_class.empty()) {
    lines.push_back(name_of(l, "classes", main_class));
  }
  return lines;
}

SheetBlock character_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Character", "Персонаж", "Personaje"));
  std::string main_class = string_member(record, "main_class");
  // The subclass is looked up inside its class's entry, so with an unknown main_class the raw
  // subclass key is passed as the fallback name.
  if (std::string subclass = string_member(record, "subclass"); !subclass.empty()) {
    const json* klass = reference_entry(table(), "classes", main_class);
    block.values.push_back(
        {l.pick("Subclass", "Подкласс", "Subclase"),
         localized_name(klass ? reference_entry(*klass, "subclasses", subclass) : nullptr, l.base(), subclass)});
  }
  if (std::string size = string_member(record, "size"); !size.empty()) {
    block.values.push_back({l.pick("Size", "Размер", "Tamaño"), name_of(l, "sizes", size)});
  }
  // DC20 speaks a language either with limits or fluently.
  std::vector<std::string> languages;
  const json levels = object_member(record, "language_levels");  // a copy: keep it alive through the loop
  for (const auto& [key, value] : levels.items()) {
    // Levels are clamped to 0..2: 0 or below drops the language, 1 is limited, 2 is fluent. Keys
    // come out in the object's sorted order, and only "common" is translated, so {"common": 2,
    // "dwarvish": 1} gives "Common (fluent), dwarvish (limited)".
    int level = std::clamp(int_value(value), 0, 2);
    if (level == 0) continue;
    std::string name = key == "common" ? l.pick("Common", "Общий", "Común") : key;
    std::string how =
        level == 2 ? l.pick("fluent", "свободно", "fluido") : l.pick("limited", "ограниченно", "limitado");
    languages.push_back(name + " (" + how + ")");
  }
  if (!languages.empty()) block.values.push_back({l.pick("Languages", "Языки", "Idiomas"), joined(languages, ", ")});
  // Path ranks appear only when they are above zero.
  json paths = object_member(record, "paths");
  if (int martial = int_member(paths, "martial"); martial > 0) {
    block.values.push_back({l.pick("Martial Path", "Путь воина", "Senda marcial"), std::to_string(martial)});
  }
  if (int spellcaster = int_member(paths, "spellcaster"); spellcaster > 0) {
    block.values.push_back(
        {l.pick("Spellcaster Path", "Путь заклинателя", "Senda de lanzador"), std::to_string(spellcaster)});
  }
  return block;
}

SheetBlock attributes_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Attributes", "Характеристики", "Atributos"), 5);
  // Each attribute is taken from modified_abilities when it holds a number there, and otherwise
  // from abilities.
  json modified = object_member(record, "modified_abilities");
  json stored = object_member(record, "abilities");
  for (auto key : k_attributes) {
    // A record the service has not recomputed yet still has its own values.
    std::optional<int> value = number_member(modified, key);
    if (!value) value = int_member(stored, key);
    block.values.push_back({name_of(l, "abilities", std::string(key)), signed_number(*value)});
  }
  // Prime is read only from the modified values, so a record that has not been recomputed shows an
  // em dash.
  block.values.push_back({l.pick("Prime", "Основная", "Primario"), signed_member(modified, "prime")});
  return block;
}

SheetBlock saves_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Saves", "Спасброски", "Salvaciones"), 4);
  // A save missing from attribute_saves shows as an em dash.
  json saves = object_member(record, "attribute_saves");
  for (auto key : k_attributes) {
    std::string name = name_of(l, "abilities", std::string(key));
    // Spanish writes the attribute in lower case inside the phrase.
    std::string lower = name;
    // Only an ASCII capital is lowered; a name that starts with a multibyte UTF-8 letter keeps its
    // case.
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z') lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    std::string label = l.pick(name + " save", "Спасбросок: " + name, "Salvación de " + lower);
    block.values.push_back({label, signed_member(saves, key)});
  }
  return block;
}

// Skills and trades, a filled dot for any mastery in them.
SheetBlock mastery_list(const json& record, std::string_view holder, const Words& title, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick(title));
  for (const json& entry : array_member(record, holder)) {
    std::string slug = string_member(entry, "slug");
    if (slug.empty()) continue;
    // The level is clamped to 0..5 but is used only as a flag: any level above zero fills the dot.
    // Entries without a slug are skipped, and names come from the table member named by holder.
    int level = std::clamp(int_member(entry, "level"), 0, 5);
    block.values.push_back({name_of(l, holder, slug), signed_number(int_member(entry, "modifier")), level > 0});
  }
  return block;
}

std::string damage_name(const SheetLanguage& l, const std::string& key) {
  // A key is tried first as a single damage type, then as a damage group; a key found in neither
  // is passed as the fallback name.
  const json* entry = reference_entry(table(), "damages", key);
  if (!entry) entry = reference_entry(table(), "damageGroups", key);
  return localized_name(entry, l.base(), key);
}

// "Fire: immune; Cold: resistance 2": the sheet's damage table in one line.
std::string damages_text(const json& record, const SheetLanguage& l) {
  std::vector<std::string> parts;
  const json damages = object_member(record, "damages");  // a copy: keep it alive through the loop
  // Immunity counts only when it is boolean true. abs is a flat amount shown with its magnitude
  // and multi a multiplier shown as a bare word; each is a resistance when positive and a
  // vulnerability when negative. {"fire": {"immune": true}, "cold": {"abs": 2, "multi": -1}} gives
  // "Cold: resistance 2, vulnerability; Fire: immune", because keys come out sorted.
  for (const auto& [type, impact] : damages.items()) {
    std::vector<std::string> kinds;
    const json* immune = find_member(impact, "immune");
    if (immune && immune->is_boolean() && immune->get<bool>()) kinds.push_back(l.pick("immune", "иммунитет", "inmune"));
    for (const char* amount : {"abs", "multi"}) {
      int value = int_member(impact, amount);
      if (value == 0) continue;
      std::string word = value > 0 ? l.pick("resistance", "сопротивление", "resistencia")
                                   : l.pick("vulnerability", "уязвимость", "vulnerabilidad");
      // A halving or doubling has no amount.
      kinds.push_back(std::string_view(amount) == "abs" ? word + " " + std::to_string(std::abs(value)) : word);
    }
    // A damage type with no non-zero entry adds nothing.
    if (!kinds.empty()) parts.push_back(damage_name(l, type) + ": " + joined(kinds, ", "));
  }
  return joined(parts, "; ");
}

SheetBlock combat_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Combat", "Бой", "Combate"), 4);
  block.values.push_back(
      {l.pick("Combat Mastery", "Боевое мастерство", "Maestría de combate"), signed_member(record, "combat_mastery")});
  block.values.push_back({l.pick("Attack", "Атака", "Ataque"), signed_member(record, "attack")});
  block.values.push_back({l.pick("Initiative", "Инициатива", "Iniciativa"), signed_member(record, "initiative")});
  // Each defense is an object, and its default member is the value shown.
  block.values.push_back({l.pick("Precision Defense", "Защита от точности", "Defensa de precisión"),
                          shown(object_member(record, "precision_defense"), "default")});
  block.values.push_back({l.pick("Area Defense", "Защита от области", "Defensa de área"),
                          shown(object_member(record, "area_defense"), "default")});
  json health = object_member(record, "health");
  block.values.push_back({l.pick("Health Points", "Очки здоровья", "Puntos de salud"), pool_text(health)});
  // Temporary health gets a row only when it is above zero.
  if (int temp = int_member(health, "temp"); temp > 0) {
    block.values.push_back({l.pick("Temp health", "Временное здоровье", "Salud temporal"), std::to_string(temp)});
  }
  block.values.push_back({l.pick("Bloodied", "Ранен", "Malherido"), shown(health, "bloodied")});
  block.values.push_back({l.pick("Well-Bloodied", "Тяжело ранен", "Muy malherido"), shown(health, "well_bloodied")});
  // Unlike Bloodied, the threshold is shown signed, and a missing value shows as an em dash.
  std::optional<int> threshold = number_member(health, "death_threshold");
  block.values.push_back({l.pick("Death Threshold", "Порог смерти", "Umbral de muerte"),
                          threshold ? signed_number(*threshold) : "\u2014"});
  for (const Pool& pool : k_pools) {
    json value = object_member(record, pool.member);
    // Only casters have mana; an empty pool of it says nothing.
    if (pool.member == "mana_points" && int_member(value, "max") <= 0) continue;
    block.values.push_back({l.pick(pool.label), pool_text(value)});
  }
  json speeds = object_member(record, "speeds");
  // Ground speed is always shown, even when it is zero or missing.
  block.values.push_back({l.pick("Speed", "Скорость", "Velocidad"), std::to_string(int_member(speeds, "ground"))});
  for (const Speed& speed : k_speeds) {
    if (int value = int_member(speeds, speed.key); value > 0) {
      block.values.push_back({l.pick(speed.label), std::to_string(value)});
    }
  }
  block.values.push_back({l.pick("Jump", "Прыжок", "Salto"), shown(record, "jump")});
  block.values.push_back(
      {l.pick("Hold Breath", "Задержка дыхания", "Aguantar la respiración"), shown(record, "breath")});
  // The damage row is left out when no type has an entry.
  if (std::string damages = damages_text(record, l); !damages.empty()) {
    block.values.push_back({l.pick("Damage resistances", "Сопротивления урону", "Resistencias al daño"), damages});
  }
  return block;
}

// "+4 · 1d8 +3 · 5", as the attacks panel lays an attack out.
SheetEntry attack_entry(const json& attack, const SheetLanguage& l) {
  std::vector<std::string> meta{signed_number(int_member(attack, "attack_bonus"))};
  std::string damage = shown(attack, "damage");
  // shown gives an em dash for a missing damage; clearing it lets a bonus alone read as " +3"
  // instead of following the dash.
  if (damage == "\u2014") damage.clear();
  if (int damage_bonus = int_member(attack, "damage_bonus"); damage_bonus != 0) {
    damage += " " + signed_number(damage_bonus);
  }
  meta.push_back(damage);
  const json* range = find_member(attack, "distance");
  // distance wins over range unless it is missing or null; a range of 0, as a number or as the
  // string "0", is left out.
  if (!range || range->is_null()) range = find_member(attack, "range");
  if (range && (range->is_number() || range->is_string())) {
    std::string text = range->is_string() ? range->get<std::string>() : std::to_string(int_value(*range));
    if (text != "0") meta.push_back(text);
  }
  std::vector<std::string> features;
  for (const json& feature : array_member(attack, "features")) features.push_back(l.text(feature));
  std::string summary = joined(features, ", ");
  // Notes follow the feature names after a period and are flattened to one line.
  if (std::string notes = string_member(attack, "notes"); !notes.empty()) {
    summary = summary.empty() ? one_line(notes) : summary + ". " + one_line(notes);
  }
  return {string_member(attack, "name"), joined(meta, " \u00b7 "), summary};
}

SheetBlock features_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Features", "Способности", "Rasgos"));
  for (const json& feature : array_member(record, "features")) {
    std::string title = string_member(feature, "title");
    if (title.empty()) continue;
    std::vector<std::string> meta;
    std::string origin = string_member(feature, "origin");
    for (const FeatureGroup& group : k_feature_groups) {
      // A feature whose origin is not in k_feature_groups gets no group label.
      if (!origin.empty() && group.origin == origin) meta.push_back(l.pick(group.name));
    }
    const json info = object_member(feature, "info");  // a copy: the range is read from it
    if (const json* range = find_member(info, "range")) meta.push_back(l.text(*range));
    // Uses are shown as left/limit and never go below zero: limit 3 with used_count 5 gives "0/3".
    // A missing, zero or negative limit adds nothing.
    if (std::optional<int> limit = number_member(feature, "limit"); limit && *limit > 0) {
      int left = std::max(0, *limit - int_member(feature, "used_count"));
      meta.push_back(std::to_string(left) + "/" + std::to_string(*limit));
    }
    const json* description = find_member(feature, "description");
    block.entries.push_back({title, joined(meta, " \u00b7 "), description ? one_line(l.text(*description)) : ""});
  }
  return block;
}

// The traits bought for the ancestries; one the features already list is not repeated.
SheetBlock ancestries_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Ancestries", "Происхождения", "Ascendencias"));
  // Slugs of features whose origin is ancestry. Matching is on the slug alone, so a trait is
  // skipped whichever ancestry it belongs to.
  std::set<std::string> listed;
  for (const json& feature : array_member(record, "features")) {
    if (string_member(feature, "origin") == "ancestry") listed.insert(string_member(feature, "slug"));
  }
  const json feats = object_member(record, "ancestry_feats");  // a copy: keep it alive through the loop
  for (const auto& [ancestry, slugs] : feats.items()) {
    if (!slugs.is_array()) continue;
    std::string ancestry_name = name_of(l, "ancestries", ancestry);
    for (const json& slug : slugs) {
      if (!slug.is_string() || listed.count(slug.get<std::string>())) continue;
      // The catalogue must list this slug under this same ancestry; a trait it does not know is
      // silently skipped.
      const json* trait = find_trait(ancestry, slug.get<std::string>());
      if (!trait) continue;
      std::string name;
      if (const json* localized = find_member(*trait, "name")) name = l.text(*localized);
      // A trait whose name is empty in the reader's language shows its slug.
      if (name.empty()) name = slug.get<std::string>();
      std::string summary;
      if (const json* description = find_member(*trait, "description")) summary = one_line(l.text(*description));
      block.entries.push_back({name, ancestry_name, summary});
    }
  }
  return block;
}

SheetBlock maneuvers_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Maneuvers", "Манёвры", "Maniobras"));
  for (const json& maneuver : array_member(record, "maneuvers")) {
    // A maneuver may be a bare string or an object; for an object, name wins over title, and one
    // with neither is skipped.
    std::string name = maneuver.is_string() ? maneuver.get<std::string>() : string_member(maneuver, "name");
    if (name.empty()) name = string_member(maneuver, "title");
    if (name.empty()) continue;
    const json* description = maneuver.is_object() ? find_member(maneuver, "description") : nullptr;
    block.entries.push_back({name, {}, description ? one_line(l.text(*description)) : ""});
  }
  return block;
}

// Only a character with mana casts spells, as only such a sheet has the spells tab.
SheetBlock spells_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Spells", "Заклинания", "Conjuros"));
  // A character with no mana, or no mana_points, still gets the titled block, but it has no rows.
  if (int_member(object_member(record, "mana_points"), "max") <= 0) return block;
  std::vector<std::string> lists;
  for (const json& key : array_member(record, "spell_list")) {
    if (key.is_string()) lists.push_back(name_of(l, "spell_lists", key.get<std::string>()));
  }
  if (!lists.empty()) {
    block.values.push_back({l.pick("Spell lists", "Списки заклинаний", "Listas de conjuros"), joined(lists, ", ")});
  }
  // The spell check row shows the record's attack value.
  block.values.push_back(
      {l.pick("Spell check", "Проверка заклинания", "Prueba de conjuro"), signed_member(record, "attack")});
  block.values.push_back(
      {l.pick("Mana spend limit", "Предел траты маны", "Límite de gasto de maná"), shown(record, "mana_spend_limit")});
  return block;
}

}  // namespace

// Blocks are added in the order the sheet shows them. Equipment and notes are built from the
// inputs rather than the record, and attacks_block formats each attack with attack_entry.
SheetDocument sheet_document(const json& record, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  SheetDocument document = sheet_header(record, "dc20", header_lines(record, l));
  document.blocks.push_back(character_block(record, l));
  document.blocks.push_back(attributes_block(record, l));
  document.blocks.push_back(saves_block(record, l));
  document.blocks.push_back(mastery_list(record, "skills", {"Skills", "Навыки", "Habilidades"}, l));
  document.blocks.push_back(mastery_list(record, "trades", {"Trades", "Ремёсла", "Oficios"}, l));
  document.blocks.push_back(combat_block(record, l));
  document.blocks.push_back(attacks_block(record, l, attack_entry));
  document.blocks.push_back(features_block(record, l));
  document.blocks.push_back(ancestries_block(record, l));
  document.blocks.push_back(maneuvers_block(record, l));
  document.blocks.push_back(equipment_block(inputs));
  document.blocks.push_back(spells_block(record, l));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::dc20
