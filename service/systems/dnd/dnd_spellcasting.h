#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "systems/dnd/dnd_classes.h"

namespace tomewright::systems::dnd {

int proficiency_bonus(int level);

struct ClassLevel {
  std::string key;
  int level = 1;
  std::string subclass;
};

// Spell level (1..9) → slots, from the standard tables: a single caster class
// uses its own table, several pool their caster levels into the multiclass
// table. Pact slots are not among them: they come back on a short rest, the
// others only on a long one.
std::map<int, int> spell_slots(Edition edition, const std::vector<ClassLevel>& classes);

// The slot table of a full caster of `caster_level` (0..20).
std::map<int, int> full_caster_slots(int caster_level);

// Warlock pact magic: how many slots, of which level.
struct PactSlots {
  int count = 0;
  int level = 0;
};
PactSlots pact_slots(int warlock_level);

// Mystic Arcanum: the spell levels (6..9) of which a warlock of this level
// knows one spell, cast once per long rest without a slot.
std::vector<int> mystic_arcanum_levels(int warlock_level);

struct SpellClassNumbers {
  int cantrips = 0;
  int prepared = 0;
  std::optional<int> known;  // classes that know a fixed list (dnd5)
  int max_spell_level = 0;
};
// `ability_modifier` is the class's spellcasting modifier.
SpellClassNumbers spell_class_numbers(Edition edition, const ClassLevel& entry, int ability_modifier);

}  // namespace tomewright::systems::dnd
