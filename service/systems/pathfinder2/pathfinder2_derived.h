#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "systems/bonus_values.h"

namespace tomewright::systems::pathfinder2 {

// What the recompute has derived so far, shared by the pieces that follow:
// the level, the ability modifiers (bonuses included) and the names a bonus
// formula may use.
struct Derived {
  int level = 1;
  std::map<std::string, int, std::less<>> modifiers;
  FormulaNames names;

  int modifier(std::string_view ability) const {
    auto it = modifiers.find(ability);
    return it == modifiers.end() ? 0 : it->second;
  }

  // What the enabled bonuses add to a target, rounded; 0 for none.
  int bonus(const nlohmann::json& record, std::string_view target) const;

  // A "set" bonus replacing the target's own value, rounded.
  std::optional<int> replaced(const nlohmann::json& record, std::string_view target) const;
};

}  // namespace tomewright::systems::pathfinder2
