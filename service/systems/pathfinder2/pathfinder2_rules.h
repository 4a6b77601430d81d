#pragma once

#include <array>
#include <nlohmann/json.hpp>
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
  // Levels at which the rank reaches expert, master and legendary (0: never);
  // the sheet does not let the player edit these ranks, so the class decides.
  std::array<int, 3> perception_steps;
  std::array<int, 3> class_dc_steps;
  bool focus_spell_at_first;  // a focus spell (and one Focus Point) from level 1
};

const Ancestry* find_ancestry(std::string_view key);
const ClassRules* find_class(std::string_view key);

// The rank a class's progression reaches at `level`, never below `start`.
int rank_at(int start, const std::array<int, 3>& steps, int level);

// Spell attack and DC ranks: trained, then expert, master and legendary at
// 7, 15 and 19; a warpriest's battle training slows this to 11 and 19.
int spellcasting_rank(std::string_view main_class, std::string_view subclass, int level);

// Skill increases gained from level 2 up to `level`.
int skill_increases(std::string_view main_class, int level);

// Free ability boosts gained after creation (four at 5, 10, 15 and 20).
int level_ability_boosts(int level);

// Boosts it takes to raise a score from `from` to `to`: a boost adds 2, or 1
// once the score is 18 or more.
int boosts_between(int from, int to);

// Slots of each spell rank (key "1".."10") for a full caster of `level`: two
// the level a rank arrives, three from the next; one 10th-rank slot at 19.
nlohmann::json spell_slots(int level);

// The cleric's divine font: extra slots of the highest rank.
int divine_font_slots(int level);

// A witch's tradition follows the patron.
std::string_view witch_tradition(std::string_view patron);

// The proficiency bonus of a rank: untrained adds nothing, else 2 per rank plus the level.
inline int proficiency(int rank, int level) { return rank > 0 ? 2 * rank + level : 0; }

inline constexpr std::array<std::string_view, 6> k_abilities{"str", "dex", "con", "int", "wis", "cha"};

// Skill key → its ability.
std::string_view skill_ability(std::string_view skill);
extern const std::array<std::string_view, 16> k_skills;

}  // namespace tomewright::systems::pathfinder2
