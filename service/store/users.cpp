/*
 * Reads and writes rows of the users table through prepared statements with numbered parameters.
 * Each lookup selects the k_columns list, and read_user maps the first result row to a User by
 * position, so the list and read_user must keep the same order.
 */
#include "store/users.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_columns =
    "id, username, password_hash, locale, color_schema, admin, provider_locales";

// Column indexes follow k_columns: 5 is admin, stored as an integer where any nonzero value counts
// as true.
User read_user(const Statement& stmt) {
  User user;
  user.id = stmt.column_int(0);
  user.username = stmt.column_text(1);
  user.password_hash = stmt.column_text(2);
  user.locale = stmt.column_text(3);
  user.color_schema = stmt.column_text(4);
  user.admin = stmt.column_int(5) != 0;
  user.provider_locales = stmt.column_text(6);
  return user;
}

// Turns one UserChanges member into either its text or a NULL parameter, which the COALESCE in
// update_user reads as keeping the stored column.
void bind_optional(Statement& stmt, int index, const std::optional<std::string>& value) {
  if (value) {
    stmt.bind(index, *value);
  } else {
    stmt.bind(index, std::nullopt);
  }
}

}  // namespace

std::optional<User> find_user_by_key(Database& db, std::string_view username_key) {
  auto stmt = db.prepare("SELECT " + std::string(k_columns) + " FROM users WHERE username_key = ?1");
  stmt.bind(1, username_key);
  if (!stmt.step()) return std::nullopt;
  return read_user(stmt);
}

std::optional<User> find_user_by_id(Database& db, std::int64_t id) {
  auto stmt = db.prepare("SELECT " + std::string(k_columns) + " FROM users WHERE id = ?1");
  stmt.bind(1, id);
  if (!stmt.step()) return std::nullopt;
  return read_user(stmt);
}

bool username_key_taken(Database& db, std::string_view username_key) {
  auto stmt = db.prepare("SELECT 1 FROM users WHERE username_key = ?1");
  stmt.bind(1, username_key);
  return stmt.step();
}

// Columns not named here (color_schema, provider_locales, admin) take whatever the table supplies
// itself. The id is the connection's last insert, so nothing else may insert on db between run and
// that read.
std::int64_t insert_user(Database& db, const NewUser& user) {
  auto stmt = db.prepare(
      "INSERT INTO users (username, username_key, password_hash, locale) VALUES (?1, ?2, ?3, ?4)");
  stmt.bind(1, user.username).bind(2, user.username_key).bind(3, user.password_hash).bind(4, user.locale);
  stmt.run();
  return db.last_insert_rowid();
}

void update_user(Database& db, std::int64_t id, const UserChanges& changes) {
  // One fixed statement: an absent change binds NULL and keeps the column.
  auto stmt = db.prepare(
      "UPDATE users SET username = COALESCE(?2, username), username_key = COALESCE(?3, username_key), "
      "locale = COALESCE(?4, locale), color_schema = COALESCE(?5, color_schema), "
      "provider_locales = COALESCE(?6, provider_locales), password_hash = COALESCE(?7, password_hash), "
      "updated_at = strftime('%Y-%m-%dT%H:%M:%fZ', 'now') WHERE id = ?1");
  // updated_at is refreshed on every call, even when every change is empty, and an unknown id
  // simply matches no row.
  stmt.bind(1, id);
  bind_optional(stmt, 2, changes.username);
  bind_optional(stmt, 3, changes.username_key);
  bind_optional(stmt, 4, changes.locale);
  bind_optional(stmt, 5, changes.color_schema);
  bind_optional(stmt, 6, changes.provider_locales);
  bind_optional(stmt, 7, changes.password_hash);
  stmt.run();
}

bool delete_user(Database& db, std::int64_t id) {
  auto stmt = db.prepare("DELETE FROM users WHERE id = ?1 RETURNING id");
  stmt.bind(1, id);
  // RETURNING yields a row only for a deleted record, so the first step tells whether the id
  // existed; the loop then steps through any further rows until the statement is done.
  bool found = stmt.step();
  while (found && stmt.step()) {
  }
  return found;
}

}  // namespace tomewright::store
