#pragma once

#include <string>
#include <string_view>

namespace tomewright::text {

// A case-insensitive key for user names. SQLite's NOCASE folds ASCII only, and
// our users write Russian and Spanish names, so this folds the Latin, Greek and
// Cyrillic letters too (simple one-to-one folding; no normalisation).
// The input must be valid UTF-8; malformed bytes are copied through unchanged.
std::string fold_case(std::string_view utf8);

char32_t fold_code_point(char32_t cp);

}  // namespace tomewright::text
