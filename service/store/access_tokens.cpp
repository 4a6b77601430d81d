/*
 * Stores access tokens by digest, each with a last-use time in seconds, and expires them by
 * idleness. Each lookup measures how long the token has gone unused, deletes it once past the idle
 * lifetime, and otherwise refreshes the use time at most once an hour. Every query binds the
 * digest with bind_blob, just as it was inserted.
 */
#include "store/access_tokens.h"

namespace tomewright::store {
namespace {

// A token's last use is written at most this often: every request would
// otherwise be a write, and the lifetime is counted in days.
constexpr std::int64_t k_use_granularity_seconds = 60 * 60;

}  // namespace

void insert_access_token(Database& db, std::int64_t user_id, std::string_view digest,
                         std::optional<std::string_view> platform) {
  auto stmt = db.prepare(
      "INSERT INTO access_tokens (token_digest, user_id, platform, used_at) "
      "VALUES (?1, ?2, ?3, CAST(strftime('%s', 'now') AS INTEGER))");
  stmt.bind_blob(1, digest).bind(2, user_id);
  if (platform) {
    stmt.bind(3, *platform);
  } else {
    stmt.bind(3, std::nullopt);
  }
  stmt.run();
}

std::optional<std::int64_t> find_token_user(Database& db, std::string_view digest) {
  std::int64_t user_id = 0;
  std::int64_t idle = 0;
  {
    // Finished before the writes below.
    auto stmt = db.prepare(
        "SELECT user_id, CAST(strftime('%s', 'now') AS INTEGER) - used_at FROM access_tokens WHERE token_digest = ?1");
    stmt.bind_blob(1, digest);
    if (!stmt.step()) return std::nullopt;
    user_id = stmt.column_int(0);
    idle = stmt.column_int(1);
  }
  // Example: a last use 91 days ago gives idle 7,862,400 seconds, above 90 days (7,776,000), so
  // the row goes. A use 2 hours ago (7200 ≥ 3600) is refreshed; one 10 minutes ago (600) is not.
  if (idle > k_token_idle_lifetime.count()) {
    delete_access_token(db, digest);
    return std::nullopt;
  }
  if (idle >= k_use_granularity_seconds) {
    auto touch = db.prepare("UPDATE access_tokens SET used_at = CAST(strftime('%s', 'now') AS INTEGER) "
                            "WHERE token_digest = ?1");
    touch.bind_blob(1, digest);
    touch.run();
  }
  return user_id;
}

bool delete_access_token(Database& db, std::string_view digest) {
  auto stmt = db.prepare("DELETE FROM access_tokens WHERE token_digest = ?1 RETURNING id");
  stmt.bind_blob(1, digest);
  // found is whether RETURNING gave a row; stepping on until the statement reports done finishes
  // the delete before it is finalized.
  bool found = stmt.step();
  while (found && stmt.step()) {
  }
  return found;
}

void delete_other_access_tokens(Database& db, std::int64_t user_id, std::string_view keep_digest) {
  // The `<>` keeps the caller's current token alive while the user's other tokens are removed.
  auto stmt = db.prepare("DELETE FROM access_tokens WHERE user_id = ?1 AND token_digest <> ?2");
  stmt.bind(1, user_id).bind_blob(2, keep_digest);
  stmt.run();
}

}  // namespace tomewright::store
