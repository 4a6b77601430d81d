#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/database.h"

namespace tomewright::store {

// The user's homebrew as one JSON document (systems → collections → entries).
std::optional<std::string> find_homebrew(Database& db, std::int64_t user_id);
void put_homebrew(Database& db, std::int64_t user_id, std::string_view document);

}  // namespace tomewright::store
