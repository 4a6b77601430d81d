/*
 * Builds the printed Fallout sheet from a stored record. The header line shows level and origin.
 * Then come blocks for attributes, skills, combat, attacks and perks, followed by equipment and
 * notes taken from the inputs. Fixed labels are picked in the sheet language, and catalogue names
 * come from the Fallout reference table. Derived numbers are read from the record as stored; only
 * the skill target numbers and the attack skill numbers are summed here.
 */
#include "systems/fallout/fallout_sheet.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "systems/fallout/fallout_perks.h"
#include "systems/fallout/fallout_rules.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::fallout {
namespace {

using nlohmann::json;

// Attribute, skill and origin names are all resolved through this one reference table.
const json& table() { return reference_table("fallout/reference.json"); }

std::string attribute_name(const SheetLanguage& l, std::string_view key) {
  return reference_name(table(), "abilities", key, l);
}

std::string attribute_short_name(const SheetLanguage& l, std::string_view key) {
  const json* entry = reference_entry(table(), "abilities", key);
  // Falls back to the raw key, such as "str", when the entry or its name in this language is
  // missing.
  std::string name = entry ? l.text(object_member(*entry, "shortName")) : std::string();
  return name.empty() ? std::string(key) : name;
}

std::string skill_name(const SheetLanguage& l, std::string_view slug) {
  return reference_name(table(), "skills", slug, l);
}

std::string current_of_max(const json& record, std::string_view current, std::string_view max) {
  // Prints the current value over its maximum, for example "7 / 12".
  return std::to_string(int_member(record, current)) + " / " + std::to_string(int_member(record, max));
}

const json* skill_entry(const json& skills, std::string_view slug) {
  // Returns the first skill with this slug, or nullptr when the record lacks it.
  for (const json& skill : skills) {
    if (string_member(skill, "slug") == slug) return &skill;
  }
  return nullptr;
}

// The sheet's target number is the skill's rank (tag bonus included) plus its
// modified attribute; the rank alone is also the critical range, so both are printed.
SheetBlock skills_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Skills", "Навыки", "Habilidades"));
  const json skills = array_member(record, "skills");
  const json modified = object_member(record, "modified_abilities");
  // The outer loop groups skills under their attribute in k_attributes order, so the printed order
  // follows the attributes, not the skill list.
  for (auto attribute : k_attributes) {
    for (const auto& s : k_skills) {
      if (s.ability != attribute) continue;
      const json* entry = skill_entry(skills, s.skill);
      const json none = json::object();
      // A skill missing from the record is still printed, read from an empty object.
      const json& skill = entry ? *entry : none;
      const int rank = int_member(skill, "modifier");
      // The stored attribute_modifier is used when present; otherwise the modified attribute, or
      // 5. Rank 2 with Agility 7 prints "9 · Rank 2", and rank 0 prints the target number alone.
      const int target = rank + int_member(skill, "attribute_modifier", int_member(modified, attribute, 5));
      // The line is marked only when "expertise" is the boolean true.
      const json* tagged = find_member(skill, "expertise");
      std::string value = std::to_string(target);
      if (rank > 0) value += " \u00b7 " + l.pick("Rank ", "Ранг ", "Rango ") + std::to_string(rank);
      block.values.push_back({.label = skill_name(l, s.skill) + " (" + attribute_short_name(l, attribute) + ")",
                              .value = value,
                              .marked = tagged && tagged->is_boolean() && tagged->get<bool>()});
    }
  }
  return block;
}

SheetBlock combat_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Combat", "Бой", "Combate"));
  // The melee bonus prints signed, followed by the combat-dice label.
  block.values = {
      {l.pick("Health", "Здоровье", "Salud"), current_of_max(record, "health", "health_max")},
      {l.pick("Defence", "Защита", "Defensa"), shown(record, "defence")},
      {l.pick("Initiative", "Инициатива", "Iniciativa"), shown(record, "initiative")},
      {l.pick("Luck points", "Очки удачи", "Puntos de suerte"),
       current_of_max(record, "luck_points", "luck_points_max")},
      {l.pick("Melee damage bonus", "Бонус урона в ближнем бою", "Bonificación al daño cuerpo a cuerpo"),
       signed_number(int_member(record, "melee_damage_bonus")) + " " + l.pick("CD", "БК", "DC")},
      {l.pick("Carry weight", "Грузоподъёмность", "Capacidad de carga"), shown(record, "load")},
  };
  return block;
}

std::string range_band(const SheetLanguage& l, std::string_view range) {
  if (range == "close") return l.pick("Close", "Близко", "Corta");
  if (range == "medium") return l.pick("Medium", "Средне", "Media");
  if (range == "long") return l.pick("Long", "Далеко", "Larga");
  return {};
}

// "Small Guns 7 · 4 CD · Medium": the skill's target number, the combat dice
// (the Strength bonus already in them for melee) and the range band.
SheetBlock attacks_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Attacks", "Атаки", "Ataques"));
  const json skills = array_member(record, "skills");
  for (const json& attack : array_member(record, "attacks")) {
    std::string name = string_member(attack, "name");
    // Attacks without a name are left off the sheet.
    if (name.empty()) continue;
    std::string meta;
    const std::string kind = string_member(attack, "kind");
    // The kind must equal a skill slug exactly, so a kind with extra words gets no skill part.
    if (const json* skill = skill_entry(skills, kind); skill && !kind.empty()) {
      meta = skill_name(l, kind) + " " +
             std::to_string(int_member(*skill, "modifier") + int_member(*skill, "attribute_modifier"));
    }
    auto add = [&](const std::string& part) {
      if (part.empty()) return;
      // A separator is added only between parts that are not empty, so an unknown range band
      // leaves no stray dot.
      meta += (meta.empty() ? "" : " \u00b7 ") + part;
    };
    // The damage part is always added, even when the attack has no damage member.
    add(std::to_string(int_member(attack, "damage")) + " " + l.pick("CD", "БК", "DC"));
    add(range_band(l, string_member(attack, "range")));
    std::string features;
    for (const json& feature : array_member(attack, "features")) {
      std::string text = l.text(feature);
      if (text.empty()) continue;
      features += (features.empty() ? "" : ", ") + text;
    }
    // Features are joined with commas and then put on one line as the summary.
    block.entries.push_back({.title = name, .meta = meta, .summary = one_line(features)});
  }
  return block;
}

SheetBlock perks_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Perks", "Перки", "Ventajas"));
  const json perks = object_member(record, "perks");
  // Ranks are shown for perks found in the catalogue; slugs missing there, or without a name in
  // this language, are skipped.
  for (const auto& [slug, rank] : perks.items()) {
    const json* perk = find_perk(slug);
    if (!perk) continue;
    std::string name = l.text(object_member(*perk, "name"));
    if (name.empty()) continue;
    // A rank that is not a number reads as 1, and any rank below 1 shows as 1.
    const int ranks = std::max(1, int_value(rank, 1));
    block.entries.push_back({.title = name,
                             .meta = l.pick("Rank ", "Ранг ", "Rango ") + std::to_string(ranks),
                             .summary = one_line(l.text(object_member(*perk, "description")))});
  }
  return block;
}

}  // namespace

SheetDocument sheet_document(const json& record, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  std::string line = l.pick("Level", "Уровень", "Nivel") + " " + std::to_string(int_member(record, "level", 1));
  const std::string origin = string_member(record, "origin");
  // The origin is named from the reference table, falling back to its slug.
  if (!origin.empty()) line += " \u00b7 " + localized_name(reference_entry(table(), "origins", origin), l.base(), origin);
  SheetDocument document = sheet_header(record, "fallout", {line});

  // The attributes the checks use: with the bonuses, as the skills' target numbers count them.
  SheetBlock attributes = titled(l.pick("Attributes", "Характеристики", "Atributos"), 4);
  const json modified = object_member(record, "modified_abilities");
  const json base = object_member(record, "abilities");
  for (auto key : k_attributes) {
    // Shows the modified value, else the base value, else 5.
    const int value = int_member(modified, key, int_member(base, key, 5));
    attributes.values.push_back({.label = attribute_name(l, key), .value = std::to_string(value)});
  }
  document.blocks.push_back(std::move(attributes));
  document.blocks.push_back(skills_block(record, l));
  document.blocks.push_back(combat_block(record, l));
  document.blocks.push_back(attacks_block(record, l));
  document.blocks.push_back(perks_block(record, l));
  // Equipment and notes come from the inputs, not the record, and always close the sheet.
  document.blocks.push_back(equipment_block(inputs));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::fallout
