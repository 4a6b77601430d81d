#pragma once

#include <nlohmann/json.hpp>

#include "systems/dnd/dnd_derived.h"

namespace tomewright::systems::dnd {

// The effects of the record's features that the service applies to values
// already derived: expertise on `skills`, the Defense fighting style on
// `armor_class`.
void apply_feature_effects(nlohmann::json& record, const Derived& derived);

}  // namespace tomewright::systems::dnd
