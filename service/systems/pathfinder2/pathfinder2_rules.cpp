/*
 * Fixed rule tables for the eight ancestries and eight classes, plus the skill-to-ability map and
 * formulas giving proficiency ranks, skill increases, ability boosts and spell slots at a level.
 * The lookups return pointers into static arrays, so the pointers stay valid for the program's
 * life; an unknown key gives null.
 */
#include "systems/pathfinder2/pathfinder2_rules.h"

#include <algorithm>
#include <string>

namespace tomewright::systems::pathfinder2 {

namespace {

// Fields follow Ancestry: key, hit points, speed, two fixed boosts, flaw, free boosts and
// language, with "" meaning none.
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

// Fields follow ClassRules in declaration order. An empty tradition marks a non-caster, and a 0 in
// a step array means the rank is never reached.
constexpr std::array<ClassRules, 8> k_classes{{
    {"bard", 8, 2, {1, 1, 2}, 4, {"occultism", "performance"}, {1, 1, 0, 0}, {1, 1, 0, 0}, "occult", false,
     {1, 11, 0}, {0, 0, 0}, true},
    {"cleric", 8, 1, {1, 1, 2}, 2, {"religion", ""}, {1, 1, 0, 0}, {1, 1, 1, 0}, "divine", true,
     {5, 0, 0}, {0, 0, 0}, false},
    {"druid", 8, 1, {1, 1, 2}, 2, {"nature", ""}, {1, 1, 0, 0}, {1, 1, 1, 0}, "primal", true,
     {3, 0, 0}, {0, 0, 0}, true},
    {"fighter", 10, 2, {2, 2, 1}, 3, {"athletics", ""}, {2, 2, 2, 1}, {1, 1, 1, 1}, "", false,
     {1, 7, 0}, {11, 19, 0}, false},
    {"ranger", 10, 2, {2, 2, 1}, 4, {"nature", "survival"}, {1, 1, 1, 0}, {1, 1, 1, 0}, "", false,
     {1, 7, 15}, {11, 17, 0}, false},
    {"rogue", 8, 2, {1, 2, 2}, 7, {"stealth", ""}, {1, 1, 0, 0}, {1, 1, 0, 0}, "", false,
     {1, 7, 13}, {11, 19, 0}, false},
    {"witch", 6, 1, {1, 1, 2}, 3, {"", ""}, {1, 1, 0, 0}, {1, 0, 0, 0}, "occult", true,
     {11, 0, 0}, {0, 0, 0}, true},
    {"wizard", 6, 1, {1, 1, 2}, 2, {"arcana", ""}, {1, 1, 0, 0}, {1, 0, 0, 0}, "arcane", true,
     {11, 0, 0}, {0, 0, 0}, true},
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

// Lists the same sixteen skills as k_skill_abilities, in the same order.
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

// Step i lifts the rank to i + 2 (expert 2, master 3, legendary 4) once the level reaches it, and
// the rank never drops below start. Example: start 1, steps {7, 15, 19}, level 16 gives 3.
int rank_at(int start, const std::array<int, 3>& steps, int level) {
  int rank = start;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] > 0 && level >= steps[i]) rank = std::max(rank, static_cast<int>(i) + 2);
  }
  return rank;
}

// An unknown class or a class with no tradition gives 0. A level 12 warpriest gets expert (2);
// another caster at level 12 also gets 2, and at 15 gets 3.
int spellcasting_rank(std::string_view main_class, std::string_view subclass, int level) {
  const ClassRules* rules = find_class(main_class);
  if (!rules || rules->tradition.empty()) return 0;
  if (main_class == "cleric" && subclass == "warpriest") return rank_at(1, {11, 19, 0}, level);
  return rank_at(1, {7, 15, 19}, level);
}

// A rogue gets one increase per level from 2, so level 5 gives 4. Other classes get one at each
// odd level from 3, so level 7 gives 3 and level 2 gives 0.
int skill_increases(std::string_view main_class, int level) {
  if (main_class == "rogue") return std::max(0, level - 1);
  return level >= 3 ? (level - 1) / 2 : 0;
}

// The level is clamped to 0..20 first, then 4 boosts are counted per full five levels: level 14
// gives 8.
int level_ability_boosts(int level) { return 4 * (std::clamp(level, 0, 20) / 5); }

// from >= to gives 0, and the count stops at 40 for very large targets. Example: 10 to 20 takes 6
// boosts (12, 14, 16, 18, 19, 20).
int boosts_between(int from, int to) {
  int count = 0;
  for (int score = from; score < to && count < 40; ++count) score += score >= 18 ? 1 : 2;
  return count;
}

// Rank r arrives at level 2r - 1, and the loop stops at the first rank not yet reached. Level 5
// gives ranks 1 and 2 three slots each and rank 3 two.
nlohmann::json spell_slots(int level) {
  nlohmann::json slots = nlohmann::json::object();
  for (int rank = 1; rank <= 9; ++rank) {
    int arrives = 2 * rank - 1;
    if (level < arrives) break;
    slots[std::to_string(rank)] = level == arrives ? 2 : 3;
  }
  if (level >= 19) slots["10"] = 1;
  return slots;
}

// 4 slots below level 5, 5 from 5 to 14, 6 from 15.
int divine_font_slots(int level) { return level >= 15 ? 6 : level >= 5 ? 5 : 4; }

// Any unlisted patron, an empty one included, gives occult.
std::string_view witch_tradition(std::string_view patron) {
  if (patron == "silence_in_snow" || patron == "wilding_steward") return "primal";
  if (patron == "the_inscribed_one") return "arcane";
  if (patron == "faith_flamekeeper") return "divine";
  return "occult";
}

// A skill not in the table is taken to be a lore and reads Intelligence.
std::string_view skill_ability(std::string_view skill) {
  for (const auto& s : k_skill_abilities) {
    if (s.skill == skill) return s.ability;
  }
  return "int";  // lores
}

}  // namespace tomewright::systems::pathfinder2
