#pragma once

#include <string>
#include <string_view>

namespace tomewright::crypto {

// 16 random bytes, base64url without padding (22 characters). Share links
// carry these ids without any authorization, so they must not be guessable
// or enumerable.
std::string generate_record_id();

// Cheap shape check: a path segment that cannot be an id is refused without a
// database look-up.
bool looks_like_record_id(std::string_view id);

}  // namespace tomewright::crypto
