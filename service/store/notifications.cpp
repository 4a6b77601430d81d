#include "store/notifications.h"

namespace tomewright::store {

std::int64_t insert_notification(Database& db, std::int64_t user_id, std::string_view title,
                                 std::string_view text) {
  auto stmt = db.prepare("INSERT INTO notifications (user_id, title, text) VALUES (?1, ?2, ?3)");
  stmt.bind(1, user_id).bind(2, title).bind(3, text);
  stmt.run();
  return db.last_insert_rowid();
}

std::int64_t count_unread_notifications(Database& db, std::int64_t user_id) {
  auto stmt = db.prepare("SELECT count(*) FROM notifications WHERE user_id = ?1 AND read = 0");
  stmt.bind(1, user_id);
  return stmt.step() ? stmt.column_int(0) : 0;
}

}  // namespace tomewright::store
