/*
 * Declares the call that stores a user's feedback text.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "store/database.h"

namespace tomewright::store {

std::int64_t insert_feedback(Database& db, std::int64_t user_id, std::string_view value);

}  // namespace tomewright::store
