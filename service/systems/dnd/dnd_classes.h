#pragma once

#include <array>
#include <span>
#include <string_view>

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

inline constexpr std::array<std::string_view, 6> k_abilities{"str", "dex", "con", "int", "wis", "cha"};

struct SkillInfo {
  std::string_view slug;
  std::string_view ability;
};
std::span<const SkillInfo> skills();

// How a class fills spell slots: full casters from level 1, half casters
// (rounded down or up when multiclassed), third casters through a subclass,
// and the warlock's pact magic, which keeps its own slots.
enum class Caster { none, full, half, half_up, third, pact };

struct ClassInfo {
  std::string_view key;
  int hit_die;
  std::array<std::string_view, 2> saves;
  std::string_view spell_ability;  // empty for classes that cast through a subclass only
  Caster caster;
  int skill_count;
  std::span<const std::string_view> skill_list;  // empty: any skill
  std::span<const std::string_view> armor;       // light, medium, heavy, shield
  bool martial_weapons;
};

// nullptr for a key that is no class.
const ClassInfo* find_class(std::string_view key);
std::span<const ClassInfo> classes();

// Subclasses that turn a non-caster into a third caster (Intelligence).
bool is_third_caster_subclass(std::string_view subclass);

// The class's caster kind for a record's subclass choice.
Caster caster_of(const ClassInfo& info, std::string_view subclass);

// The class level at which the class takes its subclass.
int subclass_level(Edition edition, std::string_view class_key);

// The skills a new character of this class chooses from (empty: any skill).
std::span<const std::string_view> class_skill_list(Edition edition, const ClassInfo& info);

// Does this class prepare its spells (instead of knowing a fixed list)?
bool prepares_spells(Edition edition, std::string_view class_key);

}  // namespace tomewright::systems::dnd
