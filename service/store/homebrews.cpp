/*
 * Keeps one JSON homebrew document per user, read whole and written whole.
 */
#include "store/homebrews.h"

namespace tomewright::store {

std::optional<std::string> find_homebrew(Database& db, std::int64_t user_id) {
  auto stmt = db.prepare("SELECT document FROM homebrews WHERE user_id = ?1");
  stmt.bind(1, user_id);
  if (!stmt.step()) return std::nullopt;
  return stmt.column_text(0);
}

// Upserts: user_id is the primary key, so a second put replaces the stored document instead of
// failing.
void put_homebrew(Database& db, std::int64_t user_id, std::string_view document) {
  auto stmt = db.prepare(
      "INSERT INTO homebrews (user_id, document) VALUES (?1, ?2) "
      "ON CONFLICT (user_id) DO UPDATE SET document = excluded.document");
  stmt.bind(1, user_id).bind(2, document);
  stmt.run();
}

}  // namespace tomewright::store
