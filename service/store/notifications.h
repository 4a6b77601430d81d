#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

struct Notification {
  std::int64_t id = 0;
  std::string title;
  std::string text;
  bool read = false;
  std::string created_at;  // "2026-06-17 09:30 UTC": shown to the user as it is
};

std::int64_t insert_notification(Database& db, std::int64_t user_id, std::string_view title,
                                 std::string_view text);

std::int64_t count_unread_notifications(Database& db, std::int64_t user_id);

// Newest first, each as it was before this call; then every one of them is
// marked read. One transaction, so a notification that arrives meanwhile is
// neither lost nor marked read unseen.
std::vector<Notification> take_notifications(Database& db, std::int64_t user_id);

}  // namespace tomewright::store
