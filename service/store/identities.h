#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

// An outside sign-in linked to an account: at most one account per
// provider and outside id.
struct Identity {
  std::int64_t id = 0;
  std::string provider;  // "discord", "google", "telegram" or "yandex"
  std::string uid;
};

std::vector<Identity> list_identities(Database& db, std::int64_t user_id);

std::optional<std::int64_t> find_identity_user(Database& db, std::string_view provider, std::string_view uid);

// Throws StoreError with is_unique_violation() when the outside id is linked already.
std::int64_t insert_identity(Database& db, std::int64_t user_id, std::string_view provider, std::string_view uid);

// Only the user's own identity; false when there is none with that id.
bool delete_identity(Database& db, std::int64_t user_id, std::int64_t identity_id);

}  // namespace tomewright::store
