#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "systems/dnd/dnd_derived.h"

namespace tomewright::systems::dnd {

// The effects of the record's features that the service applies to values
// already derived: expertise on `skills`, the Defense fighting style on
// `armor_class`.
void apply_feature_effects(nlohmann::json& record, const Derived& derived);

// The fighting styles the character has: chosen in a class feature, or
// (dnd2024) ticked on the proficiencies tab.
std::set<std::string, std::less<>> fighting_styles(const nlohmann::json& record);

}  // namespace tomewright::systems::dnd
