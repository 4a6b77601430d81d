#pragma once

#include <filesystem>
#include <string_view>

#include "result/result.hpp"

namespace tomewright::services {

// The application's per-user data directory: $XDG_DATA_HOME/<identifier>, or
// ~/.local/share/<identifier> when XDG_DATA_HOME is unset or not absolute
// (a relative value must be ignored, it would depend on the working folder).
Result<std::filesystem::path, std::string> application_data_directory(std::string_view identifier);

}  // namespace tomewright::services
