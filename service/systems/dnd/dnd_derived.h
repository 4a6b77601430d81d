#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "systems/bonus_values.h"
#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

// What one recompute works out before the values that depend on it.
struct Derived {
  Edition edition = Edition::dnd5;
  int level = 1;
  int proficiency = 2;
  int exhaustion = 0;  // dnd2024 only; 0 otherwise
  std::map<std::string, int, std::less<>> modifiers;
  bool wears_armor = false;
  bool holds_shield = false;
  // Variables a formula bonus may name.
  FormulaNames names;

  int modifier(std::string_view ability) const {
    auto it = modifiers.find(ability);
    return it == modifiers.end() ? 0 : it->second;
  }
  // A d20 test's penalty from exhaustion (2 per level).
  int d20_penalty() const { return 2 * exhaustion; }
};

// The sum of the enabled bonuses for a target, rounded to a whole number.
int bonus(const nlohmann::json& record, const Derived& derived, std::string_view target);

// The record's `attacks`: an unarmed strike and every weapon in hands or on
// the body; a beastform's features instead while one is active.
nlohmann::json build_attacks(const nlohmann::json& record, const Derived& derived);

}  // namespace tomewright::systems::dnd
