#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tomewright::assets {

// Decodes %XX escapes. A "%" not followed by two hex digits makes the whole
// text invalid (nullopt) rather than being passed through, so a malformed
// request can never alias a real asset path.
std::optional<std::string> percent_decode(std::string_view text);

}  // namespace tomewright::assets
