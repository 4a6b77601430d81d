#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace tomewright::systems::fallout {

inline constexpr int k_max_level = 50;
inline constexpr std::array<std::string_view, 7> k_attributes{"str", "per", "end", "cha", "int", "agi", "lck"};

struct SkillAbility {
  std::string_view skill;
  std::string_view ability;
};
inline constexpr std::array<SkillAbility, 17> k_skills{{
    {"athletics", "str"},   {"barter", "cha"},   {"big_guns", "end"}, {"energy_weapons", "per"},
    {"explosives", "per"},  {"lockpick", "per"}, {"medicine", "int"}, {"melee_weapons", "str"},
    {"pilot", "per"},       {"repair", "int"},   {"science", "int"},  {"small_guns", "agi"},
    {"sneak", "agi"},       {"speech", "cha"},   {"survival", "end"}, {"throwing", "agi"},
    {"unarmed", "str"},
}};

// Points to spread over the attributes above 5 each: 5, one more per rank of
// Intense Training.
int attribute_points(const nlohmann::json& record);
// Three tag skills, one more with the Tag! perk.
int tag_skill_count(const nlohmann::json& record);
// A skill's rank (tag bonus included) may reach 3 at level 1 and 6 after.
int max_skill_rank(int level);
// 9 + Intelligence at level 1, one more each level.
int skill_points(int level, int intelligence);

// The skill a weapon of this item kind attacks with; nothing for a kind that
// is no weapon. Kinds may hold more than the key ("small_guns pistol").
std::optional<std::string_view> weapon_skill(std::string_view kind);

struct Derived {
  int load = 0;                // carry weight in pounds
  int health_max = 0;          // Endurance + Luck, +1 per level after the first
  int defence = 1;             // 2 from Agility 9
  int initiative = 0;          // Perception + Agility
  int melee_damage_bonus = 0;  // extra combat dice from Strength 7, 9, 11
  int luck_points = 0;         // Luck
};
// From the modified attributes.
Derived derive(const nlohmann::json& modified, int level, std::string_view origin, int strong_back_ranks);

}  // namespace tomewright::systems::fallout
