#pragma once

#include <array>
#include <string_view>

namespace tomewright::systems::pathfinder2 {

// Fixed numbers of the ancestries and classes the reference table lists; the
// table itself carries only names and options.
struct Ancestry {
  std::string_view key;
  int hit_points;
  int speed;
  std::array<std::string_view, 2> boosts;  // fixed boosts ("" for none)
  std::string_view flaw;
  int free_boosts;
  std::string_view language;
};

struct ClassRules {
  std::string_view key;
  int hit_points;
  int perception;                     // rank
  std::array<int, 3> saves;           // fortitude, reflex, will ranks
  int trained_skills;                 // besides the fixed ones, before Intelligence
  std::array<std::string_view, 2> fixed_skills;
  std::array<int, 4> weapon_ranks;    // unarmed, simple, martial, advanced
  std::array<int, 4> armor_ranks;     // unarmored, light, medium, heavy
  std::string_view tradition;         // "" for none
  bool prepared;
};

const Ancestry* find_ancestry(std::string_view key);
const ClassRules* find_class(std::string_view key);

// A witch's tradition follows the patron.
std::string_view witch_tradition(std::string_view patron);

// The proficiency bonus of a rank: untrained adds nothing, else 2 per rank plus the level.
inline int proficiency(int rank, int level) { return rank > 0 ? 2 * rank + level : 0; }

inline constexpr std::array<std::string_view, 6> k_abilities{"str", "dex", "con", "int", "wis", "cha"};

// Skill key → its ability.
std::string_view skill_ability(std::string_view skill);
extern const std::array<std::string_view, 16> k_skills;

}  // namespace tomewright::systems::pathfinder2
