#pragma once

#include <string>
#include <string_view>

namespace tomewright::crypto {

// 32 random bytes, base64url without padding (43 characters).
std::string generate_access_token();

// Cheap shape check done before touching the database.
bool looks_like_access_token(std::string_view token);

// SHA-256 of the token, raw 32 bytes: only this is stored, so a copy of the
// database does not hand out working tokens.
std::string token_digest(std::string_view token);

}  // namespace tomewright::crypto
