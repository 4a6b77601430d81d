/*
 * Walks a character's custom resource rows and writes the reset value to each one whose `resets`
 * names a given rest type with a count above zero, leaving rows already at that value untouched.
 */
#include "api/rest_resources.h"

#include <nlohmann/json.hpp>

#include "store/custom_resources.h"
#include "systems/record_reading.h"

namespace tomewright::api {

bool reset_custom_resources(store::Database& db, std::string_view character_id,
                            const std::vector<std::string_view>& rest_types) {
  bool changed = false;
  for (const auto& row : store::list_custom_resources(db, character_id)) {
    // Parsing does not throw: unreadable `resets` text becomes a discarded value, which is read as
    // having no counts.
    nlohmann::json resets = nlohmann::json::parse(row.resets, nullptr, false);
    bool now = false;
    for (std::string_view type : rest_types) now = now || systems::int_member(resets, type, 0) > 0;
    if (!now) continue;
    std::int64_t value = row.reset_direction == 1 ? row.max_value : 0;
    if (value == row.value) continue;
    store::set_custom_resource_value(db, character_id, row.id, value);
    changed = true;
  }
  return changed;
}

}  // namespace tomewright::api
