#pragma once

#include <nlohmann/json.hpp>

namespace tomewright::systems::pathfinder2 {

// Rebuilds `features` from `catalogue` (entries of features.json) for the
// record's ancestry, heritage, class and subclass up to its level, then from
// the feats chosen in `selected_feats` (and the background's feat), keeping
// the player's `value`, `used_count` and `active` per slug and every entry
// the catalogue did not make.
void assemble_features(nlohmann::json& record, const nlohmann::json& catalogue);

}  // namespace tomewright::systems::pathfinder2
