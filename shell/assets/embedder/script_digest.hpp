#pragma once

#include <string>
#include <string_view>

namespace tomewright::embedder {

// Scripts are the files a content-security policy would have to name.
bool is_script_path(std::string_view path);

// "'sha256-<base64 of the SHA-256 of content>'", a policy source as written.
std::string sha256_policy_source(std::string_view content);

}  // namespace tomewright::embedder
