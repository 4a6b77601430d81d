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
