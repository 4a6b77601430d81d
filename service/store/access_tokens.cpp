#include "store/access_tokens.h"

namespace tomewright::store {

void insert_access_token(Database& db, std::int64_t user_id, std::string_view digest,
                         std::optional<std::string_view> platform) {
  auto stmt = db.prepare("INSERT INTO access_tokens (token_digest, user_id, platform) VALUES (?1, ?2, ?3)");
  stmt.bind_blob(1, digest).bind(2, user_id);
  if (platform) {
    stmt.bind(3, *platform);
  } else {
    stmt.bind(3, std::nullopt);
  }
  stmt.run();
}

std::optional<std::int64_t> find_token_user(Database& db, std::string_view digest) {
  auto stmt = db.prepare("SELECT user_id FROM access_tokens WHERE token_digest = ?1");
  stmt.bind_blob(1, digest);
  if (!stmt.step()) return std::nullopt;
  return stmt.column_int(0);
}

}  // namespace tomewright::store

namespace tomewright::store {

bool delete_access_token(Database& db, std::string_view digest) {
  auto stmt = db.prepare("DELETE FROM access_tokens WHERE token_digest = ?1 RETURNING id");
  stmt.bind_blob(1, digest);
  bool found = stmt.step();
  while (found && stmt.step()) {
  }
  return found;
}

void delete_other_access_tokens(Database& db, std::int64_t user_id, std::string_view keep_digest) {
  auto stmt = db.prepare("DELETE FROM access_tokens WHERE user_id = ?1 AND token_digest <> ?2");
  stmt.bind(1, user_id).bind_blob(2, keep_digest);
  stmt.run();
}

}  // namespace tomewright::store
