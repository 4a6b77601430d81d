/*
 * Holds the class and skill rules as namespace-scope constant tables and answers edition-dependent
 * questions about them. Each ClassInfo row points at one of the skill and armor arrays through a
 * span, so those arrays must outlive the table, which they do as constants of the same lifetime.
 * The 2024 values are the defaults. The functions that take an Edition swap in 2014 values only
 * where they differ: the fighter and wizard skill lists, subclass levels, and which classes
 * prepare spells. caster_of combines a class's own caster kind with the record's subclass choice.
 */
#include "systems/dnd/dnd_classes.h"

#include <algorithm>

namespace tomewright::systems::dnd {
namespace {

// The 18 skills, each with the ability its check uses. skill_levels_from walks this array, so its
// order is the order of a new record's skills. The count in the type must match the rows: a
// shorter list would compile and leave trailing entries with empty slugs.
constexpr std::array<SkillInfo, 18> k_skills{{
    {"acrobatics", "dex"},   {"animal", "wis"},     {"arcana", "int"},        {"athletics", "str"},
    {"deception", "cha"},    {"history", "int"},    {"insight", "wis"},       {"intimidation", "cha"},
    {"investigation", "int"}, {"medicine", "wis"},  {"nature", "int"},        {"perception", "wis"},
    {"performance", "cha"},  {"persuasion", "cha"}, {"religion", "int"},      {"sleight", "dex"},
    {"stealth", "dex"},      {"survival", "wis"},
}};

constexpr std::string_view k_barbarian_skills[] = {"animal", "athletics", "intimidation", "nature", "perception",
                                                   "survival"};
constexpr std::string_view k_cleric_skills[] = {"history", "insight", "medicine", "persuasion", "religion"};
constexpr std::string_view k_druid_skills[] = {"arcana",     "animal",   "insight", "medicine",
                                               "nature",     "perception", "religion", "survival"};
constexpr std::string_view k_fighter_skills[] = {"acrobatics",   "animal",     "athletics",  "history", "insight",
                                                 "intimidation", "perception", "persuasion", "survival"};
constexpr std::string_view k_monk_skills[] = {"acrobatics", "athletics", "history", "insight", "religion", "stealth"};
constexpr std::string_view k_paladin_skills[] = {"athletics", "insight", "intimidation", "medicine", "persuasion",
                                                 "religion"};
constexpr std::string_view k_ranger_skills[] = {"animal", "athletics",  "insight", "investigation",
                                                "nature", "perception", "stealth", "survival"};
constexpr std::string_view k_rogue_skills[] = {"acrobatics",    "athletics",  "deception",   "insight",
                                               "intimidation",  "investigation", "perception", "performance",
                                               "persuasion",    "sleight",    "stealth"};
constexpr std::string_view k_sorcerer_skills[] = {"arcana", "deception", "insight", "intimidation", "persuasion",
                                                  "religion"};
constexpr std::string_view k_warlock_skills[] = {"arcana", "deception", "history", "intimidation",
                                                 "investigation", "nature", "religion"};
constexpr std::string_view k_wizard_skills[] = {"arcana", "history", "insight", "investigation", "medicine",
                                                "nature", "religion"};
// The 2014 lists that differ from the 2024 ones above.
constexpr std::string_view k_fighter_skills_2014[] = {"acrobatics", "animal",     "athletics",
                                                      "history",    "insight",    "intimidation",
                                                      "perception", "survival"};
// The 2014 wizard list lacks nature, so it has 6 entries against 7.
constexpr std::string_view k_wizard_skills_2014[] = {"arcana", "history", "insight", "investigation", "medicine",
                                                     "religion"};
constexpr std::string_view k_artificer_skills[] = {"arcana", "history", "investigation", "medicine",
                                                   "nature", "perception", "sleight"};

// Armor sets shared by rows of k_classes. A row with an empty span, such as monk, sorcerer or
// wizard, has no armor proficiency.
constexpr std::string_view k_all_armor[] = {"light", "medium", "heavy", "shield"};
constexpr std::string_view k_medium_armor[] = {"light", "medium", "shield"};
constexpr std::string_view k_light_armor[] = {"light"};

// Fields in declaration order: key, hit die, two saving throws, spell ability, caster kind, skill
// count, skill list, armor, martial weapons. Bard's empty skill list means any skill, so
// create_record turns its 3 into any-skill boosts. Classes with Caster::none leave spell_ability
// empty.
const std::array<ClassInfo, 13> k_classes{{
    {"barbarian", 12, {"str", "con"}, "", Caster::none, 2, k_barbarian_skills, k_medium_armor, true},
    {"bard", 8, {"dex", "cha"}, "cha", Caster::full, 3, {}, k_light_armor, false},
    {"cleric", 8, {"wis", "cha"}, "wis", Caster::full, 2, k_cleric_skills, k_medium_armor, false},
    {"druid", 8, {"int", "wis"}, "wis", Caster::full, 2, k_druid_skills, k_medium_armor, false},
    {"fighter", 10, {"str", "con"}, "", Caster::none, 2, k_fighter_skills, k_all_armor, true},
    {"monk", 8, {"str", "dex"}, "", Caster::none, 2, k_monk_skills, {}, false},
    {"paladin", 10, {"wis", "cha"}, "cha", Caster::half, 2, k_paladin_skills, k_all_armor, true},
    {"ranger", 10, {"str", "dex"}, "wis", Caster::half, 3, k_ranger_skills, k_medium_armor, true},
    {"rogue", 8, {"dex", "int"}, "", Caster::none, 4, k_rogue_skills, k_light_armor, false},
    {"sorcerer", 6, {"con", "cha"}, "cha", Caster::full, 2, k_sorcerer_skills, {}, false},
    {"warlock", 8, {"wis", "cha"}, "cha", Caster::pact, 2, k_warlock_skills, k_light_armor, false},
    {"wizard", 6, {"int", "wis"}, "int", Caster::full, 2, k_wizard_skills, {}, false},
    {"artificer", 8, {"con", "int"}, "int", Caster::half_up, 2, k_artificer_skills, k_medium_armor, false},
}};

}  // namespace

std::span<const SkillInfo> skills() { return k_skills; }
std::span<const ClassInfo> classes() { return k_classes; }

// A linear search for an exact key. The pointer refers into the static table, so callers may keep
// it.
const ClassInfo* find_class(std::string_view key) {
  auto it = std::find_if(k_classes.begin(), k_classes.end(), [&](const ClassInfo& c) { return c.key == key; });
  return it == k_classes.end() ? nullptr : &*it;
}

bool is_third_caster_subclass(std::string_view subclass) {
  return subclass == "eldritch_knight" || subclass == "arcane_trickster";
}

// Only a class with no casting of its own is promoted. A fighter with eldritch_knight becomes
// Caster::third, while a class that already casts keeps its own kind even with that subclass key.
Caster caster_of(const ClassInfo& info, std::string_view subclass) {
  if (info.caster == Caster::none && is_third_caster_subclass(subclass)) return Caster::third;
  return info.caster;
}

// Worked cases: dnd5 cleric gives 1, dnd5 druid gives 2, and a dnd2024 cleric or any unlisted
// class in either edition gives 3.
int subclass_level(Edition edition, std::string_view class_key) {
  if (edition == Edition::dnd5) {
    if (class_key == "cleric" || class_key == "sorcerer" || class_key == "warlock") return 1;
    if (class_key == "wizard" || class_key == "druid") return 2;
  }
  return 3;
}

// The 2014 overrides are matched by key, and the returned spans point at namespace-scope arrays.
// Other classes, and every class in dnd2024, use the row's own list.
std::span<const std::string_view> class_skill_list(Edition edition, const ClassInfo& info) {
  if (edition == Edition::dnd5 && info.key == "fighter") return k_fighter_skills_2014;
  if (edition == Edition::dnd5 && info.key == "wizard") return k_wizard_skills_2014;
  return info.skill_list;
}

// dnd2024 adds bard, ranger, sorcerer and warlock to the dnd5 preparers. A key in neither list,
// including an unknown class, gives false.
bool prepares_spells(Edition edition, std::string_view class_key) {
  static constexpr std::string_view k_dnd5[] = {"cleric", "druid", "paladin", "artificer", "wizard"};
  static constexpr std::string_view k_dnd2024[] = {"bard",   "ranger",  "sorcerer", "warlock", "cleric",
                                                   "druid",  "paladin", "artificer", "wizard"};
  auto list = edition == Edition::dnd5 ? std::span<const std::string_view>(k_dnd5)
                                       : std::span<const std::string_view>(k_dnd2024);
  return std::find(list.begin(), list.end(), class_key) != list.end();
}

}  // namespace tomewright::systems::dnd
