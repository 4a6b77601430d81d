#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "store/database.h"

namespace tomewright::store {

// `digest` is the SHA-256 of the token; the token itself is never stored.
void insert_access_token(Database& db, std::int64_t user_id, std::string_view digest,
                         std::optional<std::string_view> platform);

std::optional<std::int64_t> find_token_user(Database& db, std::string_view digest);

// Sign-out: the token stops working with the next request.
bool delete_access_token(Database& db, std::string_view digest);

// A new password signs out every other device of the user.
void delete_other_access_tokens(Database& db, std::int64_t user_id, std::string_view keep_digest);

}  // namespace tomewright::store
