/*
 * Plain advancement arithmetic for Cosmere characters, plus lookups into the path and skill
 * tables. The attribute-driven values share band_of, whose result indexes six-entry tables.
 */
#include "systems/cosmere/cosmere_rules.h"

#include <algorithm>

namespace tomewright::systems::cosmere {
namespace {

struct PathSkill {
  std::string_view path;
  std::string_view skill;
};
constexpr std::array<PathSkill, 6> k_path_skills{{
    {"agent", "insight"},     {"envoy", "discipline"}, {"hunter", "perception"},
    {"leader", "leadership"}, {"scholar", "lore"},     {"warrior", "athletics"},
}};

// Attribute score bands: 0, 1–2, 3–4, 5–6, 7–8, 9 and above.
int band_of(int value) { return value <= 0 ? 0 : value >= 9 ? 5 : (value + 1) / 2; }

}  // namespace

// Five levels per tier, clamped to 1..5: levels 1–5 are tier 1, level 6 is tier 2, and level 21
// and above are tier 5.
int tier_of(int level) { return std::clamp((level - 1) / 5 + 1, 1, 5); }

int max_skill_rank(int tier) { return std::min(5, tier + 1); }

// Level 7 gives 12 + 7 / 3 = 14. Levels above 18 are clamped, so the total stops at 18.
int attribute_points_total(int level) { return 12 + std::clamp(level, 1, 18) / 3; }

int skill_points_total(int level) { return 4 + 2 * (std::max(level, 1) - 1); }

// Example: level 6 with Strength 2 gives 12, plus 5 for each of levels 2–5, then 4 and Strength
// again at level 6, for 38.
int health_max_base(int level, int strength) {
  constexpr int per_level[] = {5, 4, 3, 2, 1};
  int health = 10 + strength;
  for (int l = 2; l <= level; ++l) {
    int tier = tier_of(l);
    health += per_level[tier - 1];
    if (tier_of(l - 1) != tier) health += strength;
  }
  return health;
}

int movement_of(int speed) {
  constexpr int feet[] = {20, 25, 30, 40, 60, 80};
  // band_of returns 0 to 5 for any score, so the index stays within the table: speed 5 is band 3,
  // or 40 feet.
  return feet[band_of(speed)];
}

int senses_of(int awareness) {
  // The top band is not hindered by obscurity at all; 100 feet stands for it.
  constexpr int feet[] = {5, 10, 20, 50, 100, 100};
  return feet[band_of(awareness)];
}

int recovery_die_of(int willpower) {
  constexpr int faces[] = {4, 6, 8, 10, 12, 20};
  return faces[band_of(willpower)];
}

std::string_view path_skill(std::string_view path) {
  for (const auto& p : k_path_skills) {
    if (p.path == path) return p.skill;
  }
  return {};
}

std::string_view skill_attribute(std::string_view skill) {
  for (const auto& s : k_skills) {
    if (s.skill == skill) return s.attribute;
  }
  return {};
}

bool is_standard_skill(std::string_view skill) { return !skill_attribute(skill).empty(); }

bool is_attribute(std::string_view key) {
  return std::find(k_attributes.begin(), k_attributes.end(), key) != k_attributes.end();
}

}  // namespace tomewright::systems::cosmere
