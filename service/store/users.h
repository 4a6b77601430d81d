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
  std::string password_hash;
  std::string locale;
  std::string color_schema;
  bool admin = false;
};

struct NewUser {
  std::string username;
  std::string username_key;
  std::string password_hash;
  std::string locale;
};

std::optional<User> find_user_by_key(Database& db, std::string_view username_key);
std::optional<User> find_user_by_id(Database& db, std::int64_t id);

// Throws StoreError with is_unique_violation() when the key is taken.
std::int64_t insert_user(Database& db, const NewUser& user);

}  // namespace tomewright::store
