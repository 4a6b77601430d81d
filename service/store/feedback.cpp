/*
 * Saves one feedback text for a user and returns the new row's id from last_insert_rowid.
 */
#include "store/feedback.h"

namespace tomewright::store {

std::int64_t insert_feedback(Database& db, std::int64_t user_id, std::string_view value) {
  auto stmt = db.prepare("INSERT INTO feedbacks (user_id, value) VALUES (?1, ?2)");
  stmt.bind(1, user_id).bind(2, value);
  stmt.run();
  return db.last_insert_rowid();
}

}  // namespace tomewright::store
