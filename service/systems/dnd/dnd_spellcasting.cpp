/*
 * Computes D&D spellcasting numbers from class levels: slot maps from one full-caster table,
 * warlock pact slots and Mystic Arcanum levels, proficiency bonus, and per-class counts of
 * cantrips, prepared and known spells. Each caster kind is turned into an equivalent full-caster
 * level in one of two ways. own_caster_level gives it for a class on its own, and
 * pooled_caster_level gives its share of a multiclass pool. That level then indexes k_full_table.
 * spell_slots picks one of the two by counting the slot-casting classes. spell_class_numbers uses
 * the own level to find the highest castable spell level. The edition changes half-caster rounding
 * and switches prepared counts from dnd5 formulas to 2024 tables.
 */
#include "systems/dnd/dnd_spellcasting.h"

#include <algorithm>
#include <array>

namespace tomewright::systems::dnd {
namespace {

// Slots per spell level 1..9 for a full caster of levels 1..20.
constexpr std::array<std::array<int, 9>, 20> k_full_table{{
    {2, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 2, 0, 0, 0, 0, 0, 0, 0},
    {4, 3, 0, 0, 0, 0, 0, 0, 0}, {4, 3, 2, 0, 0, 0, 0, 0, 0}, {4, 3, 3, 0, 0, 0, 0, 0, 0},
    {4, 3, 3, 1, 0, 0, 0, 0, 0}, {4, 3, 3, 2, 0, 0, 0, 0, 0}, {4, 3, 3, 3, 1, 0, 0, 0, 0},
    {4, 3, 3, 3, 2, 0, 0, 0, 0}, {4, 3, 3, 3, 2, 1, 0, 0, 0}, {4, 3, 3, 3, 2, 1, 0, 0, 0},
    {4, 3, 3, 3, 2, 1, 1, 0, 0}, {4, 3, 3, 3, 2, 1, 1, 0, 0}, {4, 3, 3, 3, 2, 1, 1, 1, 0},
    {4, 3, 3, 3, 2, 1, 1, 1, 0}, {4, 3, 3, 3, 2, 1, 1, 1, 1}, {4, 3, 3, 3, 3, 1, 1, 1, 1},
    {4, 3, 3, 3, 3, 2, 1, 1, 1}, {4, 3, 3, 3, 3, 2, 2, 1, 1},
}};

// Cantrips known at levels 1, 4 and 10 (artificer: 1, 10, 14).
struct CantripSteps {
  // Compared with ClassLevel::key; only these seven classes get cantrips from this table.
  std::string_view key;
  std::array<int, 3> counts;
  // counts[i] applies from class level from[i] on; the steps are scanned in ascending order, so
  // the last step reached wins.
  std::array<int, 3> from;
};
constexpr std::array<CantripSteps, 7> k_cantrips{{
    {"bard", {2, 3, 4}, {1, 4, 10}},
    {"cleric", {3, 4, 5}, {1, 4, 10}},
    {"druid", {2, 3, 4}, {1, 4, 10}},
    {"sorcerer", {4, 5, 6}, {1, 4, 10}},
    {"warlock", {2, 3, 4}, {1, 4, 10}},
    {"wizard", {3, 4, 5}, {1, 4, 10}},
    {"artificer", {2, 3, 4}, {1, 10, 14}},
}};

using LevelTable = std::array<int, 20>;
// Spells known by the dnd5 classes that learn a fixed list.
constexpr LevelTable k_known_bard{4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 15, 16, 18, 19, 19, 20, 22, 22, 22};
constexpr LevelTable k_known_sorcerer{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14, 14, 15, 15, 15, 15};
constexpr LevelTable k_known_warlock{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15};
constexpr LevelTable k_known_ranger{0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};
constexpr LevelTable k_known_third{0, 0, 3, 4, 4, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, 11, 11, 12, 13};
// Prepared spells of the 2024 classes, which all prepare from a table.
constexpr LevelTable k_prepared_full{4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 16, 17, 17, 18, 18, 19, 20, 21, 22};
constexpr LevelTable k_prepared_wizard{4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 16, 17, 18, 19, 21, 22, 23, 24, 25};
constexpr LevelTable k_prepared_sorcerer{2, 4, 6, 7, 9, 10, 11, 12, 14, 15, 16, 16, 17, 17, 18, 18, 19, 20, 21, 22};
constexpr LevelTable k_prepared_half{2, 3, 4, 5, 6, 6, 7, 7, 9, 9, 10, 10, 11, 11, 12, 12, 14, 14, 15, 15};
constexpr LevelTable k_prepared_warlock{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15};

// The level is clamped to 1..20 before indexing, so level 0 reads the first entry and level 25
// reads the last.
int at(const LevelTable& table, int level) { return table[static_cast<std::size_t>(std::clamp(level, 1, 20) - 1)]; }

// The full-caster level a single class of this kind casts as.
int own_caster_level(Edition edition, Caster caster, int level) {
  switch (caster) {
    case Caster::full: return level;
    // A dnd5 half caster has no slots at level 1. Otherwise the level is halved rounding up: level
    // 5 gives 3, whose table row is four 1st-level and two 2nd-level slots.
    case Caster::half: return edition == Edition::dnd5 && level < 2 ? 0 : (level + 1) / 2;
    case Caster::half_up: return (level + 1) / 2;
    // Level 3 gives 1 (two 1st-level slots), and level 7 gives 3.
    case Caster::third: return level < 3 ? 0 : (level + 2) / 3;
    case Caster::none:
    // Pact casters return 0, so warlock slots never enter this table; they come from pact_slots.
    case Caster::pact: return 0;
  }
  return 0;
}

// What the class adds to a multiclass caster level.
int pooled_caster_level(Edition edition, Caster caster, int level) {
  switch (caster) {
    case Caster::full: return level;
    // In a multiclass pool, dnd5 rounds half casters down (level 5 adds 2) and 2024 rounds up
    // (level 5 adds 3).
    case Caster::half: return edition == Edition::dnd5 ? level / 2 : (level + 1) / 2;
    case Caster::half_up: return (level + 1) / 2;
    // Third casters round down: level 2 adds nothing and level 3 adds 1.
    case Caster::third: return level / 3;
    case Caster::none:
    case Caster::pact: return 0;
  }
  return 0;
}

// Returns 0 for an empty map, which is what a class with no slots reports as its highest spell
// level.
int highest_level(const std::map<int, int>& slots) {
  int highest = 0;
  for (const auto& [level, count] : slots) {
    if (count > 0) highest = std::max(highest, level);
  }
  return highest;
}

}  // namespace

// +2 at levels 1-4, rising by one every four levels: level 17 gives 2 + 16/4 = 6. Levels below 1
// count as 1.
int proficiency_bonus(int level) { return 2 + (std::max(level, 1) - 1) / 4; }

std::map<int, int> full_caster_slots(int caster_level) {
  std::map<int, int> slots;
  // A non-positive caster level gives no slots; levels above 20 read the level-20 row.
  if (caster_level <= 0) return slots;
  const auto& row = k_full_table[static_cast<std::size_t>(std::min(caster_level, 20) - 1)];
  for (int i = 0; i < 9; ++i) {
    // Only spell levels with slots become keys, so the map's keys are exactly the castable spell
    // levels.
    if (row[static_cast<std::size_t>(i)] > 0) slots[i + 1] = row[static_cast<std::size_t>(i)];
  }
  return slots;
}

PactSlots pact_slots(int warlock_level) {
  // A zero count and zero level stand for no pact magic.
  if (warlock_level <= 0) return {};
  int level = std::min(warlock_level, 20);
  // One slot at level 1, two at 2-10, three at 11-16 and four from 17.
  int count = level == 1 ? 1 : level < 11 ? 2 : level < 17 ? 3 : 4;
  // The slot level rises on every odd level and caps at 5: level 4 gives 2, and level 9 and above
  // give 5.
  int slot_level = std::min(5, (level + 1) / 2);
  return {count, slot_level};
}

std::vector<int> mystic_arcanum_levels(int warlock_level) {
  std::vector<int> levels;
  for (int spell_level = 6; spell_level <= 9; ++spell_level) {
    // Level 11 unlocks 6th-level spells, and each two further levels unlock the next: 13 gives
    // 7th, 15 gives 8th, 17 gives 9th.
    if (warlock_level >= 11 + 2 * (spell_level - 6)) levels.push_back(spell_level);
  }
  return levels;
}

std::map<int, int> spell_slots(Edition edition, const std::vector<ClassLevel>& entries) {
  int casters = 0;
  int pooled = 0;
  int single = 0;
  for (const ClassLevel& entry : entries) {
    const ClassInfo* info = find_class(entry.key);
    // Unknown class keys and non-positive levels add nothing and are not counted as casters.
    if (!info || entry.level <= 0) continue;
    Caster caster = caster_of(*info, entry.subclass);
    if (caster == Caster::none || caster == Caster::pact) continue;
    ++casters;
    pooled += pooled_caster_level(edition, caster, entry.level);
    // This is overwritten on each caster, but it is read only when exactly one class casts, and
    // then it holds that class's own level.
    single = own_caster_level(edition, caster, entry.level);
  }
  // Example: a lone dnd5 paladin 1 uses its own level 0 and gets no slots. Wizard 3 plus cleric 2
  // pool to 5, giving four, three and two slots of levels 1-3. With no casters the pool is 0, so
  // the map is empty.
  return full_caster_slots(casters == 1 ? single : pooled);
}

SpellClassNumbers spell_class_numbers(Edition edition, const ClassLevel& entry, int modifier) {
  SpellClassNumbers numbers;
  const ClassInfo* info = find_class(entry.key);
  if (!info) return numbers;
  Caster caster = caster_of(*info, entry.subclass);
  // The level is clamped to 1..20 so every lookup below stays inside its table.
  int level = std::clamp(entry.level, 1, 20);
  if (caster == Caster::pact) {
    // A warlock's highest spell level is its pact slot level, not a full-caster table row.
    numbers.max_spell_level = pact_slots(level).level;
  } else {
    numbers.max_spell_level = highest_level(full_caster_slots(own_caster_level(edition, caster, level)));
  }
  for (const CantripSteps& steps : k_cantrips) {
    if (steps.key != entry.key) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      // Example: a wizard of level 10 passes all three steps and ends with 5 cantrips.
      if (level >= steps.from[i]) numbers.cantrips = steps.counts[i];
    }
  }
  // The Arcane Trickster's Mage Hand comes on top of the Eldritch Knight's two.
  if (caster == Caster::third) {
    int extra = entry.subclass == "arcane_trickster" ? 1 : 0;
    // Third casters skip the table result and use this rule instead: none below level 3, 2 until
    // level 9, and 3 from level 10. An arcane trickster adds one more, so it has 4 at level 10.
    numbers.cantrips = level < 3 ? 0 : (level < 10 ? 2 : 3) + extra;
  }

  if (edition == Edition::dnd5) {
    const std::string_view key = entry.key;
    if (key == "cleric" || key == "druid" || key == "wizard") {
      // dnd5 prepared count is the modifier plus the class level, at least 1: a wizard 5 with +3
      // prepares 8. Paladins and artificers use half the level rounded down.
      numbers.prepared = std::max(1, modifier + level);
    } else if (key == "paladin" || key == "artificer") {
      numbers.prepared = std::max(1, modifier + level / 2);
    }
    if (key == "bard") numbers.known = at(k_known_bard, level);
    if (key == "sorcerer") numbers.known = at(k_known_sorcerer, level);
    if (key == "warlock") numbers.known = at(k_known_warlock, level);
    if (key == "ranger") numbers.known = at(k_known_ranger, level);
    // In dnd5, third casters get a known count from their table, in addition to whatever the class
    // key has already set.
    if (caster == Caster::third) numbers.known = at(k_known_third, level);
    return numbers;
  }
  const std::string_view key = entry.key;
  if (key == "bard" || key == "cleric" || key == "druid") numbers.prepared = at(k_prepared_full, level);
  if (key == "wizard") numbers.prepared = at(k_prepared_wizard, level);
  if (key == "sorcerer") numbers.prepared = at(k_prepared_sorcerer, level);
  if (key == "paladin" || key == "ranger") numbers.prepared = at(k_prepared_half, level);
  if (key == "warlock") numbers.prepared = at(k_prepared_warlock, level);
  // The 2024 artificer still uses a formula, but with half the level rounded up: level 5 with +3
  // prepares 6.
  if (key == "artificer") numbers.prepared = std::max(1, modifier + (level + 1) / 2);
  // In 2024 the third-caster table serves as the prepared count, replacing any value set above.
  if (caster == Caster::third) numbers.prepared = at(k_known_third, level);
  return numbers;
}

}  // namespace tomewright::systems::dnd
