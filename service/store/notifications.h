#pragma once

#include <cstdint>
#include <string_view>

#include "store/database.h"

namespace tomewright::store {

std::int64_t insert_notification(Database& db, std::int64_t user_id, std::string_view title,
                                 std::string_view text);

std::int64_t count_unread_notifications(Database& db, std::int64_t user_id);

}  // namespace tomewright::store
