#pragma once

#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::api {

// Resets the character's custom resources that name one of these rest types
// in their `resets` (any count above 0): to the maximum or to 0, as each
// resource's `reset_direction` says. The counters live in their own rows, so
// this is done on the store; the next recompute shows them on the record.
// True when a counter changed.
bool reset_custom_resources(store::Database& db, std::string_view character_id,
                            const std::vector<std::string_view>& rest_types);

}  // namespace tomewright::api
