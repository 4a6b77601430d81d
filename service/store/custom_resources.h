#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

// A user-defined limited resource and its counter in one row: the counter's
// id is the resource's id.
struct CustomResourceRow {
  std::int64_t id = 0;
  std::string character_id;
  std::string name;
  std::string description;
  std::int64_t max_value = 1;
  std::int64_t reset_direction = 0;
  std::string resets = "{}";  // JSON object: rest type → integer
  std::int64_t value = 0;     // the counter
};

// Newest first, as the settings list shows them.
std::vector<CustomResourceRow> list_custom_resources(Database& db, std::string_view character_id);
std::optional<CustomResourceRow> find_custom_resource(Database& db, std::string_view character_id, std::int64_t id);
std::int64_t insert_custom_resource(Database& db, const CustomResourceRow& row);
// Definition fields only; the counter keeps its value (clamped to the new maximum).
bool update_custom_resource(Database& db, const CustomResourceRow& row);
bool set_custom_resource_value(Database& db, std::string_view character_id, std::int64_t id, std::int64_t value);
bool delete_custom_resource(Database& db, std::string_view character_id, std::int64_t id);

}  // namespace tomewright::store
