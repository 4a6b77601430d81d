#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "store/database.h"

namespace tomewright::api {

// Gives the record what a system's recompute reads besides the record itself:
// `items_in_use` (items with copies in hands or on the body), `carried_weight`
// (copies outside storage × weight) and `active_bonuses` (enabled bonuses, and
// those of upgraded items in use). Custom resource counters go to `resources`.
void attach_sheet_inputs(store::Database& db, std::string_view character_id, nlohmann::json& record);

// Loads the character, attaches the inputs, runs its system's recompute and
// stores the record. False when there is no such character. The caller holds
// the transaction.
bool refresh_character(store::Database& db, std::string_view character_id);

}  // namespace tomewright::api
