#include "store/users.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_columns = "id, username, password_hash, locale, color_schema, admin";

User read_user(const Statement& stmt) {
  User user;
  user.id = stmt.column_int(0);
  user.username = stmt.column_text(1);
  user.password_hash = stmt.column_text(2);
  user.locale = stmt.column_text(3);
  user.color_schema = stmt.column_text(4);
  user.admin = stmt.column_int(5) != 0;
  return user;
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

std::int64_t insert_user(Database& db, const NewUser& user) {
  auto stmt = db.prepare(
      "INSERT INTO users (username, username_key, password_hash, locale) VALUES (?1, ?2, ?3, ?4)");
  stmt.bind(1, user.username).bind(2, user.username_key).bind(3, user.password_hash).bind(4, user.locale);
  stmt.run();
  return db.last_insert_rowid();
}

}  // namespace tomewright::store
