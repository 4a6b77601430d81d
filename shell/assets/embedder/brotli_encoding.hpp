#pragma once

#include <string>
#include <string_view>

#include "result/result.hpp"

namespace tomewright::embedder {

// Compresses at the highest quality: this runs once per build, and every
// byte saved is a byte less in the executable.
Result<std::string, std::string> brotli_encode(std::string_view data);

}  // namespace tomewright::embedder
