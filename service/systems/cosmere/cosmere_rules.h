#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace tomewright::systems::cosmere {

// The advancement table: what a level grants, kept as plain functions so the
// record's derived numbers and the refusals read the same figures.
inline constexpr int k_max_level = 21;
inline constexpr int k_first_level_attribute_cap = 3;
inline constexpr int k_attribute_cap = 10;
inline constexpr std::array<std::string_view, 6> k_attributes{"str", "spd", "int", "wil", "awa", "pre"};

struct SkillAttribute {
  std::string_view skill;
  std::string_view attribute;
};
inline constexpr std::array<SkillAttribute, 18> k_skills{{
    {"agility", "spd"},      {"athletics", "str"},    {"heavy_weaponry", "str"}, {"light_weaponry", "spd"},
    {"stealth", "spd"},      {"thievery", "spd"},     {"crafting", "int"},       {"deduction", "int"},
    {"discipline", "wil"},   {"intimidation", "wil"}, {"lore", "int"},           {"medicine", "int"},
    {"deception", "pre"},    {"insight", "awa"},      {"leadership", "pre"},     {"perception", "awa"},
    {"persuation", "pre"},   {"survival", "awa"},
}};

int tier_of(int level);
// The highest skill rank a tier allows.
int max_skill_rank(int tier);
// Attribute points a character of this level has had in all: 12 at first
// level, one more at levels 3, 6, 9, 12, 15 and 18.
int attribute_points_total(int level);
// Skill ranks to spend in all: 4 at first level, 2 more at each level after.
int skill_points_total(int level);
// 10 + Strength at first level, then per level 5, 4, 3, 2 or 1 by tier, and
// Strength again on the first level of each later tier.
int health_max_base(int level, int strength);
// Movement, senses range and the recovery die grow with one attribute each.
int movement_of(int speed);
int senses_of(int awareness);
int recovery_die_of(int willpower);

// The skill each heroic path starts with a rank in.
std::string_view path_skill(std::string_view path);
// The attribute a standard skill is tested with; empty for an unknown skill.
std::string_view skill_attribute(std::string_view skill);
bool is_standard_skill(std::string_view skill);
bool is_attribute(std::string_view key);

}  // namespace tomewright::systems::cosmere
