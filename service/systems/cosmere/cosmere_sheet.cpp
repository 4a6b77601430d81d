/*
 * Builds the printable sheet of a Cosmere character from its JSON record. It starts with a header
 * holding the level and paths, then adds blocks in a fixed order: origin, attributes, an optional
 * singer form, skills, combat, attacks, features, equipment, goals, expertises and notes. Each
 * block helper reads the record through the shared member readers and turns stored keys into names
 * through the Cosmere reference table or the talent and item catalogues. Fixed labels come from
 * SheetLanguage::pick, given in English, Russian and Spanish. Equipment and notes come from the
 * inputs rather than the record.
 */
#include "systems/cosmere/cosmere_sheet.h"

#include <algorithm>
#include <cstdlib>

#include "catalogues/item_catalogue.h"
#include "systems/cosmere/cosmere_rules.h"
#include "systems/cosmere/cosmere_talents.h"
#include "systems/dnd/dnd_features.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::cosmere {
namespace {

using nlohmann::json;

// Shown in place of an empty purpose, obstacle or skill name.
constexpr const char* k_dash = "\u2014";
// The list's separator between several names on one line.
constexpr const char* k_separator = " * ";
constexpr int k_goal_marks = 3;

const json& table() { return reference_table("cosmere/reference.json"); }

std::string or_dash(std::string text) { return text.empty() ? std::string(k_dash) : text; }

// A key of one of the reference tables by its name, or the key itself when the table lost it.
std::string name_in(std::string_view member, const std::string& key, const SheetLanguage& l) {
  return reference_name(table(), member, key, l);
}

// A member holding a Localized text or a plain one.
std::string text_in(const json& object, std::string_view member, const SheetLanguage& l) {
  const json* text = find_member(object, member);
  return text ? l.text(*text) : std::string();
}

// Non-string and empty entries are dropped, so a list of keys never yields a blank name.
std::vector<std::string> strings_of(const json& list) {
  std::vector<std::string> out;
  for (const json& entry : list) {
    if (entry.is_string() && !entry.get_ref<const std::string&>().empty()) out.push_back(entry.get<std::string>());
  }
  return out;
}

// The unit follows the reader's language: 30 gives "30 ft" in English.
std::string feet(int value, const SheetLanguage& l) { return std::to_string(value) + " " + l.pick("ft", "фт", "pies"); }

// "current / max" of a pool the sheet moves one point at a time.
std::string pool(const json& record, const char* current, const char* max) {
  // Negative counts show as 0: health -3 with health_max 12 reads "0 / 12".
  return std::to_string(std::max(0, int_member(record, current))) + " / " +
         std::to_string(std::max(0, int_member(record, max)));
}

// The heroic paths of the held tree roots, then the radiant orders: Cosmere's classes.
std::string paths_line(const json& record, const SheetLanguage& l) {
  // The chosen path comes first. A radiant order is added when the id of its root talent is among
  // the held talents, in the order the radiant object iterates its keys.
  std::vector<std::string> names;
  std::string path = string_member(record, "path");
  if (!path.empty()) names.push_back(name_in("paths", path, l));
  std::vector<std::string> held = held_talents(record);
  const json radiant = object_member(talent_catalogue()["trees"], "radiant");
  for (const auto& [key, root] : radiant.items()) {
    if (std::find(held.begin(), held.end(), string_member(root, "id")) != held.end()) {
      names.push_back(name_in("radiant_paths", key, l));
    }
  }
  return joined(names, k_separator);
}

SheetBlock origin_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Ancestry and culture", "Происхождение и культура", "Ascendencia y cultura"), 2);
  std::string ancestry = string_member(record, "ancestry");
  // Each row appears only when the record has a value, so a bare record gives a titled block with
  // no rows.
  if (!ancestry.empty()) {
    block.values.push_back({l.pick("Ancestry", "Происхождение", "Ascendencia"), name_in("ancestries", ancestry, l)});
  }
  std::vector<std::string> cultures;
  for (const std::string& key : strings_of(array_member(record, "cultures"))) {
    cultures.push_back(name_in("cultures", key, l));
  }
  if (!cultures.empty()) block.values.push_back({l.pick("Cultures", "Культуры", "Culturas"), joined(cultures, " / ")});
  return block;
}

SheetBlock attributes_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Attributes", "Атрибуты", "Atributos"));
  const json modified = object_member(record, "modified_abilities");
  // Bonuses included, as the sheet shows them; a record not yet recomputed has only its scores.
  const json scores = modified.empty() ? object_member(record, "abilities") : modified;
  // modified_abilities is used whole whenever it has any member; abilities is read only when it is
  // empty.
  for (auto key : k_attributes) {
    block.values.push_back({name_in("abilities", std::string(key), l), std::to_string(int_member(scores, key))});
  }
  return block;
}

SheetBlock singer_form_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Singer Form", "Форма певца", "Forma de cantor"));
  std::string key = string_member(record, "singer_form");
  if (key.empty()) return block;
  // The record's own form definition wins and the talent catalogue's is the fallback. The stored
  // key stands in when neither gives a name.
  json form = object_member(object_member(record, "singer_forms"), key);
  if (form.empty()) form = object_member(object_member(talent_catalogue(), "singer_forms"), key);
  std::string name = text_in(form, "name", l);
  block.entries.push_back(
      {.title = name.empty() ? key : name, .meta = {}, .summary = one_line(text_in(form, "description", l))});
  return block;
}

// Grouped by attribute in the attributes' order, as the sheet groups them.
SheetBlock skills_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Skills", "Навыки", "Habilidades"));
  const json skills = array_member(record, "skills");
  const json added = object_member(record, "additional_skills");
  const json surges = object_member(talent_catalogue(), "surges");
  // Skills are visited once per attribute, so a skill whose ability is not in k_attributes never
  // appears.
  for (auto attribute : k_attributes) {
    for (const json& skill : skills) {
      if (string_member(skill, "ability") != attribute) continue;
      std::string slug = string_member(skill, "slug");
      if (slug.empty()) continue;
      std::string name;
      // Names come from the reference table, then from the catalogue's surges, then from the
      // record's additional_skills. If none has one, the dash is shown.
      if (reference_entry(table(), "skills", slug)) {
        name = name_in("skills", slug, l);
      } else if (const json* surge = find_member(surges, slug); surge && surge->is_object()) {
        name = text_in(*surge, "name", l);
      } else {
        name = string_member(object_member(added, slug), "name");
      }
      // Negative ranks count as 0, so they show no rank and are not marked.
      int rank = std::max(0, int_member(skill, "level"));
      std::string value = signed_number(int_member(skill, "modifier"));
      // A modifier of 3 at rank 2 shows the signed modifier followed by " (rank 2)"; the third
      // field marks ranked skills.
      if (rank > 0) value += " (" + l.pick("rank ", "ранг ", "rango ") + std::to_string(rank) + ")";
      block.values.push_back({or_dash(name), value, rank > 0});
    }
  }
  return block;
}

SheetBlock combat_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Combat", "Бой", "Combate"));
  const json defense = object_member(record, "defense");
  block.values.push_back({l.pick("Physical defense", "Физическая защита", "Defensa física"),
                          std::to_string(int_member(defense, "physical"))});
  block.values.push_back({l.pick("Cognitive defense", "Когнитивная защита", "Defensa cognitiva"),
                          std::to_string(int_member(defense, "cognitive"))});
  block.values.push_back({l.pick("Spiritual defense", "Духовная защита", "Defensa espiritual"),
                          std::to_string(int_member(defense, "spiritual"))});
  block.values.push_back({l.pick("Movement", "Перемещение", "Movimiento"), feet(int_member(record, "movement"), l)});
  block.values.push_back({l.pick("Deflect", "Отражение", "Desvío"), std::to_string(int_member(record, "deflect"))});
  block.values.push_back({l.pick("Senses", "Чувства", "Sentidos"), feet(int_member(record, "senses_range"), l)});
  block.values.push_back({l.pick("Health", "Здоровье", "Salud"), pool(record, "health", "health_max")});
  block.values.push_back({l.pick("Focus", "Фокус", "Concentración"), pool(record, "focus", "focus_max")});
  block.values.push_back(
      {l.pick("Investiture", "Вложение", "Investidura"), pool(record, "investiture", "investiture_max")});
  // 4 is passed as the fallback die for a record without recovery_die.
  block.values.push_back({l.pick("Recovery die", "Кость восстановления", "Dado de recuperación"),
                          "d" + std::to_string(int_member(record, "recovery_die", 4))});
  return block;
}

// Ready weapons first, then the rest, as the attacks panel lists them.
SheetBlock attacks_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Attacks", "Атаки", "Ataques"));
  const json attacks = array_member(record, "attacks");
  // Two passes over the same list put ready weapons first. An attack counts as ready only when
  // ready_to_use is the boolean true.
  for (bool ready : {true, false}) {
    for (const json& attack : attacks) {
      const json* flag = find_member(attack, "ready_to_use");
      if ((flag && flag->is_boolean() && flag->get<bool>()) != ready) continue;
      std::string name = string_member(attack, "name");
      if (name.empty()) continue;
      // meta starts with the signed attack bonus; damage and distance are appended with a middle
      // dot between parts.
      std::string meta = signed_number(int_member(attack, "attack_bonus"));
      std::string damage = string_member(attack, "damage");
      // A bonus of 2 on "1d8" gives "1d8 + 2" and -1 gives "1d8 − 1" with a minus sign. With no
      // damage dice, the signed bonus stands alone.
      if (int bonus = int_member(attack, "damage_bonus"); bonus != 0) {
        std::string sign = bonus > 0 ? " + " : " \u2212 ";
        damage += damage.empty() ? signed_number(bonus) : sign + std::to_string(std::abs(bonus));
      }
      if (!damage.empty()) meta += " \u00b7 " + damage;
      // Melee reach is kept as a number of feet, ranged weapons as "short/long".
      const json* distance = find_member(attack, "distance");
      // A numeric distance is formatted by feet. A non-empty string such as "30/120" is kept as
      // text with the unit appended.
      if (distance && distance->is_number()) {
        meta += " \u00b7 " + feet(int_value(*distance), l);
      } else if (distance && distance->is_string() && !distance->get_ref<const std::string&>().empty()) {
        meta += " \u00b7 " + distance->get<std::string>() + " " + l.pick("ft", "фт", "pies");
      }
      block.entries.push_back({.title = name, .meta = meta, .summary = one_line(string_member(attack, "notes"))});
    }
  }
  return block;
}

// The tree a talent came from, by its name: a heroic or radiant path, a surge or the singer ancestry.
std::string origin_name(const json& feature, const SheetLanguage& l) {
  std::string origin = string_member(feature, "origin");
  std::string value = string_member(feature, "origin_value");
  // Only the four known origins name a tree. Any other origin, or a missing origin_value, leaves
  // the entry's meta empty.
  if (value.empty()) return {};
  if (origin == "heroic_path") return name_in("paths", value, l);
  if (origin == "radiant_path") return name_in("radiant_paths", value, l);
  if (origin == "surge") return name_in("surges", value, l);
  if (origin == "ancestry") return name_in("ancestries", value, l);
  return {};
}

SheetBlock features_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Features", "Способности", "Rasgos"));
  for (const json& feature : array_member(record, "features")) {
    const json texts = object_member(feature, dnd::k_catalogue_texts);
    // The catalogue's texts in every language when the record has them, else the one stored.
    std::string title = text_in(texts, "title", l);
    if (title.empty()) title = text_in(feature, "title", l);
    // Features with no title in either place are left off the sheet.
    if (title.empty()) continue;
    // The description falls back separately from the title, so a catalogue title can sit beside
    // the record's own description.
    std::string description = text_in(texts, "description", l);
    if (description.empty()) description = text_in(feature, "description", l);
    block.entries.push_back({.title = title, .meta = origin_name(feature, l), .summary = one_line(description)});
  }
  return block;
}

SheetBlock goals_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Goals", "Цели", "Metas"), 1);
  // The purpose and obstacle rows are always present, with a dash when unset.
  block.values.push_back({l.pick("Purpose", "Призвание", "Propósito"), or_dash(string_member(record, "purpose"))});
  block.values.push_back({l.pick("Obstacle", "Препятствие", "Obstáculo"), or_dash(string_member(record, "obstacle"))});
  for (const json& goal : array_member(record, "goals")) {
    std::string text = string_member(goal, "text");
    if (text.empty()) continue;
    // Progress is clamped to the three marks: a counter of 5 shows "3 / 3", and a negative one
    // shows "0 / 3".
    int counter = std::clamp(int_member(goal, "counter"), 0, k_goal_marks);
    block.entries.push_back({.title = text,
                             .meta = l.pick("Progress", "Прогресс", "Progreso") + " " + std::to_string(counter) +
                                     " / " + std::to_string(k_goal_marks),
                             .summary = {}});
  }
  // Connections have no progress, so their meta is just the Connections label.
  for (const json& connection : array_member(record, "connections")) {
    std::string text = string_member(connection, "text");
    if (text.empty()) continue;
    block.entries.push_back({.title = text, .meta = l.pick("Connections", "Связи", "Contactos"), .summary = {}});
  }
  return block;
}

std::string item_name(const std::string& slug, const SheetLanguage& l) {
  // Catalogue ids add a "cosmere-" prefix to the stored slug. An unknown or unnamed item shows the
  // slug itself.
  const catalogues::CatalogueItem* item = catalogues::find_catalogue_item("cosmere-" + slug);
  std::string name = item ? l.text(item->name) : std::string();
  return name.empty() ? slug : name;
}

SheetBlock expertises_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Expertises", "Экспертизы", "Pericias"), 1);
  const json expertises = object_member(record, "expertises");
  std::vector<std::string> weapons;
  for (const std::string& slug : strings_of(array_member(expertises, "weapon"))) weapons.push_back(item_name(slug, l));
  std::vector<std::string> armor;
  for (const std::string& slug : strings_of(array_member(expertises, "armor"))) armor.push_back(item_name(slug, l));
  std::vector<std::string> cultures;
  for (const std::string& key : strings_of(array_member(expertises, "culture"))) {
    cultures.push_back(name_in("cultures", key, l));
  }
  // Each expertise kind gets a row only when it has entries. Custom expertises follow as separate
  // entries labelled General.
  if (!weapons.empty()) block.values.push_back({l.pick("Weapon", "Оружие", "Armas"), joined(weapons, ", ")});
  if (!armor.empty()) block.values.push_back({l.pick("Armor", "Доспехи", "Armaduras"), joined(armor, ", ")});
  if (!cultures.empty()) block.values.push_back({l.pick("Culture", "Культура", "Cultura"), joined(cultures, ", ")});
  for (const json& entry : array_member(record, "custom_expertises")) {
    std::string name = string_member(entry, "name");
    if (name.empty()) continue;
    block.entries.push_back({.title = name,
                             .meta = l.pick("General", "Общие", "Generales"),
                             .summary = one_line(string_member(entry, "desc"))});
  }
  return block;
}

}  // namespace

SheetDocument sheet_document(const json& record, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  // Level reads 1 when the record has none, and the paths line is added only when it is not empty.
  std::vector<std::string> lines{l.pick("Level ", "Уровень ", "Nivel ") +
                                 std::to_string(int_member(record, "level", 1))};
  if (std::string paths = paths_line(record, l); !paths.empty()) lines.push_back(paths);
  SheetDocument document = sheet_header(record, "cosmere", std::move(lines));
  document.blocks.push_back(origin_block(record, l));
  document.blocks.push_back(attributes_block(record, l));
  // Only the singer ancestry gets this block, so other characters show no empty Singer Form
  // section.
  if (string_member(record, "ancestry") == "singer") document.blocks.push_back(singer_form_block(record, l));
  document.blocks.push_back(skills_block(record, l));
  document.blocks.push_back(combat_block(record, l));
  document.blocks.push_back(attacks_block(record, l));
  document.blocks.push_back(features_block(record, l));
  // Blocks are pushed in the order they appear on the sheet, so moving a line moves that block.
  document.blocks.push_back(equipment_block(inputs));
  document.blocks.push_back(goals_block(record, l));
  document.blocks.push_back(expertises_block(record, l));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::cosmere
