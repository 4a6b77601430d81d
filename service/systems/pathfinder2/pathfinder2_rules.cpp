#include "systems/pathfinder2/pathfinder2_rules.h"

namespace tomewright::systems::pathfinder2 {

namespace {

constexpr std::array<Ancestry, 8> k_ancestries{{
    {"gnome", 8, 25, {"con", "cha"}, "str", 1, "gnomish"},
    {"goblin", 6, 25, {"dex", "cha"}, "wis", 1, "goblin"},
    {"dwarf", 10, 20, {"con", "wis"}, "cha", 1, "dwarven"},
    {"leshy", 8, 25, {"con", "wis"}, "int", 1, "fey"},
    {"orc", 10, 25, {"str", ""}, "", 1, "orcish"},
    {"halfling", 6, 25, {"dex", "wis"}, "str", 1, "halfling"},
    {"human", 8, 25, {"", ""}, "", 2, ""},
    {"elf", 6, 30, {"dex", "int"}, "con", 1, "elven"},
}};

constexpr std::array<ClassRules, 8> k_classes{{
    {"bard", 8, 2, {1, 1, 2}, 4, {"occultism", "performance"}, {1, 1, 0, 0}, {1, 1, 0, 0}, "occult", false},
    {"cleric", 8, 1, {1, 1, 2}, 2, {"religion", ""}, {1, 1, 0, 0}, {1, 1, 1, 0}, "divine", true},
    {"druid", 8, 1, {1, 1, 2}, 2, {"nature", ""}, {1, 1, 0, 0}, {1, 1, 1, 0}, "primal", true},
    {"fighter", 10, 2, {2, 2, 1}, 3, {"athletics", ""}, {2, 2, 2, 1}, {1, 1, 1, 1}, "", false},
    {"ranger", 10, 2, {2, 2, 1}, 4, {"nature", "survival"}, {1, 1, 1, 0}, {1, 1, 1, 0}, "", false},
    {"rogue", 8, 2, {1, 2, 2}, 7, {"stealth", ""}, {1, 1, 0, 0}, {1, 1, 0, 0}, "", false},
    {"witch", 6, 1, {1, 1, 2}, 3, {"", ""}, {1, 1, 0, 0}, {1, 0, 0, 0}, "occult", true},
    {"wizard", 6, 1, {1, 1, 2}, 2, {"arcana", ""}, {1, 1, 0, 0}, {1, 0, 0, 0}, "arcane", true},
}};

struct SkillAbility {
  std::string_view skill;
  std::string_view ability;
};
constexpr std::array<SkillAbility, 16> k_skill_abilities{{
    {"acrobatics", "dex"}, {"arcana", "int"},   {"athletics", "str"},   {"crafting", "int"},
    {"deception", "cha"},  {"diplomacy", "cha"}, {"intimidation", "cha"}, {"medicine", "wis"},
    {"nature", "wis"},     {"occultism", "int"}, {"performance", "cha"}, {"religion", "wis"},
    {"society", "int"},    {"stealth", "dex"},   {"survival", "wis"},    {"thievery", "dex"},
}};

}  // namespace

const std::array<std::string_view, 16> k_skills{"acrobatics", "arcana",      "athletics", "crafting",
                                                "deception",  "diplomacy",   "intimidation", "medicine",
                                                "nature",     "occultism",   "performance", "religion",
                                                "society",    "stealth",     "survival",  "thievery"};

const Ancestry* find_ancestry(std::string_view key) {
  for (const auto& a : k_ancestries) {
    if (a.key == key) return &a;
  }
  return nullptr;
}

const ClassRules* find_class(std::string_view key) {
  for (const auto& c : k_classes) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

std::string_view witch_tradition(std::string_view patron) {
  if (patron == "silence_in_snow" || patron == "wilding_steward") return "primal";
  if (patron == "the_inscribed_one") return "arcane";
  if (patron == "faith_flamekeeper") return "divine";
  return "occult";
}

std::string_view skill_ability(std::string_view skill) {
  for (const auto& s : k_skill_abilities) {
    if (s.skill == skill) return s.ability;
  }
  return "int";  // lores
}

}  // namespace tomewright::systems::pathfinder2
