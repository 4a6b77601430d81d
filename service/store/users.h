#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/database.h"

namespace tomewright::store {

struct User {
  std::int64_t id = 0;
  std::string username;
  // Empty for an account made through Telegram that never chose a password:
  // no password verifies against it.
  std::string password_hash;
  std::string locale;
  std::string color_schema;
  // JSON object text: game system → translation variant.
  std::string provider_locales;
  bool admin = false;
};

struct NewUser {
  std::string username;
  std::string username_key;
  std::string password_hash;
  std::string locale;
};

// Members left empty keep their stored value.
struct UserChanges {
  std::optional<std::string> username;
  std::optional<std::string> username_key;
  std::optional<std::string> locale;
  std::optional<std::string> color_schema;
  std::optional<std::string> provider_locales;
  std::optional<std::string> password_hash;
};

std::optional<User> find_user_by_key(Database& db, std::string_view username_key);
std::optional<User> find_user_by_id(Database& db, std::int64_t id);
bool username_key_taken(Database& db, std::string_view username_key);

// Throws StoreError with is_unique_violation() when the key is taken.
std::int64_t insert_user(Database& db, const NewUser& user);

// Throws StoreError with is_unique_violation() when a new user name is taken.
void update_user(Database& db, std::int64_t id, const UserChanges& changes);

// Everything the user owns goes with the row (foreign keys cascade).
bool delete_user(Database& db, std::int64_t id);

}  // namespace tomewright::store
