/*
 * Creates, counts and hands out a user's notifications; take_notifications reads the list and
 * marks it read inside one transaction.
 */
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

std::vector<Notification> take_notifications(Database& db, std::int64_t user_id) {
  Transaction tx(db);
  std::vector<Notification> list;
  {
    // strftime reformats the stored timestamp to minutes with a UTC suffix, the form shown to the
    // user.
    auto stmt = db.prepare(
        "SELECT id, title, text, read, strftime('%Y-%m-%d %H:%M UTC', created_at) FROM notifications WHERE user_id = ?1 ORDER BY id DESC");
    stmt.bind(1, user_id);
    while (stmt.step()) {
      list.push_back({stmt.column_int(0), stmt.column_text(1), stmt.column_text(2), stmt.column_int(3) != 0,
                      stmt.column_text(4)});
    }
  }
  // Marks only rows still unread; if anything throws before commit, the Transaction destructor
  // rolls back and none stay marked.
  db.prepare("UPDATE notifications SET read = 1 WHERE user_id = ?1 AND read = 0").bind(1, user_id).run();
  tx.commit();
  return list;
}

}  // namespace tomewright::store
