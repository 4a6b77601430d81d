#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/database.h"

namespace tomewright::store {

// A token nobody has used for this long stops working: a copy left on a lost
// or sold device does not open the account for ever. Each use starts it anew.
inline constexpr std::chrono::seconds k_token_idle_lifetime = std::chrono::days(90);

// `digest` is the SHA-256 of the token; the token itself is never stored.
void insert_access_token(Database& db, std::int64_t user_id, std::string_view digest,
                         std::optional<std::string_view> platform);

// The token's user, and the token's last use becomes now. An expired token is
// deleted and finds nobody.
std::optional<std::int64_t> find_token_user(Database& db, std::string_view digest);

// Sign-out: the token stops working with the next request.
bool delete_access_token(Database& db, std::string_view digest);

// A new password signs out every other device of the user.
void delete_other_access_tokens(Database& db, std::int64_t user_id, std::string_view keep_digest);

}  // namespace tomewright::store
