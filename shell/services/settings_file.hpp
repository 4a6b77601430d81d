#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "result/result.hpp"

namespace tomewright::services {

// A store file on disk holds one JSON object. Larger files are not a store
// this shell wrote; they are treated like any other unreadable content.
inline constexpr std::uintmax_t k_max_settings_file_bytes = 16 * 1024 * 1024;

struct LoadedSettings {
    nlohmann::json values = nlohmann::json::object();
    // Set when the file held no valid store: where it was moved to.
    std::filesystem::path moved_aside;
};

// Reads the store file. A missing file is an empty store. A file that is not
// a JSON object is renamed to "<name>.corrupt-<time>" beside it (kept for the
// user, never deleted) and the store starts empty. Only a failure to read or
// to move the file is an error, and it leaves the file untouched.
Result<LoadedSettings, std::string> load_settings_file(const std::filesystem::path& file);

// Writes the object to a temporary file in the same directory, flushes it to
// disk and renames it over the store file, so at every instant the file is
// either the old store or the new one. The file is readable by its owner only.
Result<bool, std::string> save_settings_file(const std::filesystem::path& file, const nlohmann::json& values);

// Creates the directory (and its parents) readable by the owner only.
Result<bool, std::string> ensure_private_directory(const std::filesystem::path& directory);

}  // namespace tomewright::services
