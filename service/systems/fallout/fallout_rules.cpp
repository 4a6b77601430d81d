/*
 * Fixed Fallout formulas for character creation and derived statistics. Point budgets grow with
 * perk ranks read from the record, weapon kinds are mapped to skills by substring, and derive
 * turns modified attributes into the combat numbers the record stores.
 */
#include "systems/fallout/fallout_rules.h"

#include <algorithm>

#include "systems/fallout/fallout_perks.h"
#include "systems/record_reading.h"

namespace tomewright::systems::fallout {

using nlohmann::json;

int attribute_points(const json& record) { return 5 + perk_rank(record, "intense_training"); }

int tag_skill_count(const json& record) { return 3 + perk_rank(record, "tag"); }

int max_skill_rank(int level) { return level <= 1 ? 3 : 6; }

// Levels below 1 count as 1: level 3 with Intelligence 7 gives 9 + 7 + 2 = 18.
int skill_points(int level, int intelligence) { return 9 + intelligence + (std::max(level, 1) - 1); }

std::optional<std::string_view> weapon_skill(std::string_view kind) {
  // The longer "melee_weapons" is tested before anything it contains.
  static constexpr std::pair<std::string_view, std::string_view> kinds[] = {
      {"melee_weapons", "melee_weapons"}, {"small_guns", "small_guns"}, {"big_guns", "big_guns"},
      {"energy_weapon", "energy_weapons"}, {"unarmed", "unarmed"},      {"throwing", "throwing"},
      {"explosive", "explosives"},         {"athletics", "athletics"},
  };
  for (auto [item_kind, skill] : kinds) {
    // Substring match in table order, first hit wins: "small_guns pistol" gives small_guns.
    if (kind.find(item_kind) != std::string_view::npos) return skill;
  }
  return std::nullopt;
}

Derived derive(const json& modified, int level, std::string_view origin, int strong_back_ranks) {
  // Attributes missing from the record count as 5.
  auto value = [&](const char* key) { return int_member(modified, key, 5); };
  Derived d;
  // A robot's frame carries a fixed load that Strength does not change.
  d.load = (origin == "mr_handy" ? 150 : 150 + 10 * value("str")) + 25 * strong_back_ranks;
  // Endurance 6 and Luck 5 at level 3 give 6 + 5 + 2 = 13 health.
  d.health_max = value("end") + value("lck") + std::max(level, 1) - 1;
  d.defence = value("agi") >= 9 ? 2 : 1;
  d.initiative = value("per") + value("agi");
  const int str = value("str");
  // Strength 10 gives +2, and below 7 there is no bonus.
  d.melee_damage_bonus = str >= 11 ? 3 : str >= 9 ? 2 : str >= 7 ? 1 : 0;
  // Negative Luck gives no luck points rather than a negative count.
  d.luck_points = std::max(0, value("lck"));
  return d;
}

}  // namespace tomewright::systems::fallout
