/*
 * Builds the printed investigator sheet from a character record. sheet_document takes the shared
 * header, then adds characteristics, skills, combat pools, attacks and backstory read from the
 * record, and equipment and notes from the inputs. Every label is chosen through the reader's
 * SheetLanguage, and catalogue skills are renamed from k_skills rather than shown under the name
 * the record kept. Each block reads the record on its own, so the order of blocks on the sheet is
 * set only by the order of pushes in sheet_document.
 */
#include "systems/cthulhu7/cthulhu7_sheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "systems/cthulhu7/cthulhu7_rules.h"
#include "systems/record_reading.h"
#include "text/case_fold.h"

namespace tomewright::systems::cthulhu7 {
namespace {

using nlohmann::json;

// A record key with its label in English, Russian and Spanish; named() picks the one for the
// reader.
struct Named {
  std::string_view key;
  std::string_view en, ru, es;
};

// Ability keys in the order the block lists them; each value is read from the record's abilities
// object.
constexpr std::array<Named, 8> k_characteristics{{
    {"str", "Strength", "Сила", "Fuerza"},
    {"con", "Constitution", "Телосложение", "Constitución"},
    {"siz", "Size", "Размер", "Tamaño"},
    {"dex", "Dexterity", "Ловкость", "Destreza"},
    {"app", "Appearance", "Внешность", "Apariencia"},
    {"pow", "Power", "Мощь", "Poder"},
    {"int", "Intelligence", "Интеллект", "Inteligencia"},
    {"edu", "Education", "Образование", "Educación"},
}};

// Backstory fields in print order, each printed under its translated label.
constexpr std::array<Named, 10> k_backstory{{
    {"description", "Personal Description", "Описание", "Descripción personal"},
    {"ideology", "Ideology/Beliefs", "Идеология и убеждения", "Ideología y creencias"},
    {"people", "Significant People", "Значимые люди", "Allegados"},
    {"locations", "Meaningful Locations", "Значимые места", "Lugares significativos"},
    {"treasure", "Treasured Possessions", "Ценное имущество", "Posesiones preciadas"},
    {"traits", "Traits", "Черты", "Rasgos"},
    {"scars", "Injuries & Scars", "Травмы и шрамы", "Heridas y cicatrices"},
    {"phobias", "Phobias & Manias", "Фобии и мании", "Fobias y manías"},
    {"tomes", "Arcane Tomes, Spells & Artifacts", "Тайные книги, заклинания и артефакты",
     "Tomos arcanos, hechizos y artefactos"},
    {"strange", "Encounters with Strange Entities", "Встречи с неведомым", "Encuentros con entidades extrañas"},
}};

std::string named(const SheetLanguage& l, const Named& entry) { return l.pick(entry.en, entry.ru, entry.es); }

// A custom skill is known by the name its player gave it.
std::string skill_name(const SheetLanguage& l, std::string_view slug, const std::string& recorded) {
  // The record keeps each skill's name in the language the character was made
  // in; the sheet is printed in the reader's.
  for (const Skill& skill : k_skills) {
    // Catalogue skills are matched by slug; a slug not in k_skills, such as a custom skill's,
    // falls through to the recorded name, which is empty when a caller passes none.
    if (skill.slug == slug) return l.pick(skill.en, skill.ru, skill.es);
  }
  return recorded;
}

// "55 (27 / 11)": the value with the hard and extreme success targets.
std::string with_parts(int value) {
  return std::to_string(value) + " (" + std::to_string(value / 2) + " / " + std::to_string(value / 5) + ")";
}

// Prints a pool as current over maximum, e.g. sanity 45 and sanity_max 60 give "45 / 60".
std::string current_of_max(const json& record, std::string_view current, std::string_view max) {
  return std::to_string(int_member(record, current)) + " / " + std::to_string(int_member(record, max));
}

SheetBlock characteristics_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Characteristics", "Характеристики", "Características"), 4);
  const json abilities = object_member(record, "abilities");
  for (const Named& c : k_characteristics) {
    // Each characteristic shows with its half and fifth, so STR 50 prints "50 (25 / 10)".
    block.values.push_back({.label = named(l, c), .value = with_parts(int_member(abilities, c.key))});
  }
  return block;
}

// Hidden skills stay off the sheet, as they do on screen; improved ones are marked.
SheetBlock skills_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Skills", "Навыки", "Habilidades"));
  struct Row {
    std::string order;
    SheetValue value;
  };
  std::vector<Row> rows;
  for (const json& skill : array_member(record, "skills")) {
    const json* hidden = find_member(skill, "hidden");
    // Only a true boolean hides a skill; a missing or non-boolean flag leaves it on the sheet.
    if (hidden && hidden->is_boolean() && hidden->get<bool>()) continue;
    std::string name = skill_name(l, string_member(skill, "slug"), string_member(skill, "name"));
    // A custom skill with no given name has nothing to print under and is dropped.
    if (name.empty()) continue;
    const json* improved = find_member(skill, "improved");
    // Rows carry the case-folded name as their sort key, so skills list alphabetically in the
    // reader's language whatever their capitals.
    rows.push_back({text::fold_case(name),
                    {.label = name,
                     .value = with_parts(int_member(skill, "level")),
                     .marked = improved && improved->is_boolean() && improved->get<bool>()}});
  }
  // A stable sort keeps record order for names that fold to the same key.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
  for (Row& row : rows) block.values.push_back(std::move(row.value));
  return block;
}

SheetBlock combat_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Combat", "Бой", "Combate"));
  block.values = {
      {l.pick("Sanity", "Рассудок", "Cordura"), current_of_max(record, "sanity", "sanity_max")},
      {l.pick("Luck", "Удача", "Suerte"), current_of_max(record, "luck", "luck_max")},
      {l.pick("Speed", "Скорость", "Movimiento"), std::to_string(int_member(record, "speed", 8))},
      {l.pick("Health", "Здоровье", "Salud"), current_of_max(record, "health", "health_max")},
      {l.pick("Magic", "Магия", "Magia"), current_of_max(record, "magic", "magic_max")},
      {l.pick("Damage bonus", "Бонус урона", "Bonificación al daño"), shown(record, "damage_bonus")},
      {l.pick("Build", "Комплекция", "Corpulencia"), std::to_string(int_member(record, "build"))},
  };
  return block;
}

// "Firearms (Handgun) 20 (10 / 4) · 1D10 · 15 yards": the skill rolled, the
// damage with the damage bonus already written in, the range.
SheetBlock attacks_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Attacks", "Атаки", "Ataques"));
  for (const json& attack : array_member(record, "attacks")) {
    const std::string slug = string_member(attack, "slug");
    // Passing no recorded name means a weapon whose skill slug isn't in k_skills prints no skill
    // before its numbers.
    const std::string skill = slug.empty() ? std::string() : skill_name(l, slug, {});
    // Bare-handed fighting is stored under the skill's English name.
    const bool brawl = string_member(attack, "id") == "brawl" && !skill.empty();
    // Every attack other than brawl keeps the name stored with it, and one without a name is
    // skipped below.
    std::string title = brawl ? skill : string_member(attack, "name");
    if (title.empty()) continue;
    std::string meta = with_parts(int_member(attack, "attack_bonus"));
    // The skill is prefixed only when it differs from the title, so the brawl row doesn't repeat
    // its own name.
    if (!skill.empty() && skill != title) meta = skill + " " + meta;
    for (const char* member : {"damage", "distance"}) {
      std::string part = string_member(attack, member);
      if (!part.empty()) meta += " \u00b7 " + part;
    }
    // The count shows only above one; a missing count reads as 1.
    if (int count = int_member(attack, "attacks", 1); count > 1) {
      meta += " \u00b7 " + l.pick("Attacks ", "Атаки ", "Ataques ") + std::to_string(count);
    }
    block.entries.push_back({.title = title, .meta = meta, .summary = {}});
  }
  return block;
}

SheetBlock backstory_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Backstory", "Предыстория", "Trasfondo"));
  for (const Named& field : k_backstory) {
    std::string text = string_member(record, field.key);
    // A field holding only spaces, tabs or line breaks counts as empty and is left out.
    if (text.find_first_not_of(" \n\r\t") == std::string::npos) continue;
    // Fields are separated by a blank line.
    if (!block.text.empty()) block.text += "\n\n";
    block.text += named(l, field) + "\n" + text;
  }
  return block;
}

}  // namespace

SheetDocument sheet_document(const json& record, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  // The characters list shows no level or origin for investigators.
  SheetDocument document = sheet_header(record, "cthulhu7", {});
  document.blocks.push_back(characteristics_block(record, l));
  document.blocks.push_back(skills_block(record, l));
  document.blocks.push_back(combat_block(record, l));
  document.blocks.push_back(attacks_block(record, l));
  document.blocks.push_back(backstory_block(record, l));
  document.blocks.push_back(equipment_block(inputs));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::cthulhu7
