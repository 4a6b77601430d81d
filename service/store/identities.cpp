/*
 * Links outside sign-ins to accounts: lists a user's links, maps a provider and outside id back to
 * a user, adds a link and removes one.
 */
#include "store/identities.h"

namespace tomewright::store {

std::vector<Identity> list_identities(Database& db, std::int64_t user_id) {
  auto stmt = db.prepare("SELECT id, provider, uid FROM identities WHERE user_id = ?1 ORDER BY id");
  stmt.bind(1, user_id);
  std::vector<Identity> identities;
  while (stmt.step()) identities.push_back({stmt.column_int(0), stmt.column_text(1), stmt.column_text(2)});
  return identities;
}

// UNIQUE (provider, uid) allows at most one row, so the first step gives the only match.
std::optional<std::int64_t> find_identity_user(Database& db, std::string_view provider, std::string_view uid) {
  auto stmt = db.prepare("SELECT user_id FROM identities WHERE provider = ?1 AND uid = ?2");
  stmt.bind(1, provider).bind(2, uid);
  if (!stmt.step()) return std::nullopt;
  return stmt.column_int(0);
}

std::int64_t insert_identity(Database& db, std::int64_t user_id, std::string_view provider, std::string_view uid) {
  auto stmt = db.prepare("INSERT INTO identities (user_id, provider, uid) VALUES (?1, ?2, ?3)");
  stmt.bind(1, user_id).bind(2, provider).bind(3, uid);
  stmt.run();
  return db.last_insert_rowid();
}

bool delete_identity(Database& db, std::int64_t user_id, std::int64_t identity_id) {
  auto stmt = db.prepare("DELETE FROM identities WHERE id = ?1 AND user_id = ?2 RETURNING id");
  stmt.bind(1, identity_id).bind(2, user_id);
  // RETURNING id yields a row only when a row was deleted, so a first step that finds one means
  // the id belonged to this user.
  bool found = stmt.step();
  // Steps on until the statement reports done.
  while (found && stmt.step()) {
  }
  return found;
}

}  // namespace tomewright::store
