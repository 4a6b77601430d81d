#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "systems/pathfinder2/pathfinder2_derived.h"

namespace tomewright::systems::pathfinder2 {

// The armour in use (an item of kind "armor" among `items_in_use`), or
// unarmored when none.
struct Armor {
  bool worn = false;      // body armour in use
  bool shield = false;    // a shield in use
  std::string category = "unarmored";
  int item_ac = 0;
  std::optional<int> dex_cap;
  int check_penalty = 0;  // 0 or negative
  int speed_penalty = 0;  // 0 or negative, in feet
  bool strength_met = true;
};

Armor armor_in_use(const nlohmann::json& record, int strength_modifier);

// 10 + Dexterity (up to the armour's cap) + proficiency in the armour's
// category + the armour's item bonus + "armor_class" bonuses.
int armor_class(const nlohmann::json& record, const Derived& derived, const Armor& armor);

// The Attacks panel rows: a fist, then every weapon in use.
nlohmann::json build_attacks(const nlohmann::json& record, const Derived& derived);

}  // namespace tomewright::systems::pathfinder2
