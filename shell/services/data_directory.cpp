/*
 * Finds the per-user data folder for an identifier. An absolute XDG_DATA_HOME is tried first, then
 * HOME plus .local/share; when neither holds an absolute path, the call fails.
 */
#include "services/data_directory.hpp"

#include <cstdlib>
#include <string>

namespace tomewright::services {

Result<std::filesystem::path, std::string> application_data_directory(std::string_view identifier) {
    std::filesystem::path base;
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home != nullptr && data_home[0] == '/') {
        base = data_home;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return fail(std::string("no per-user data directory: neither XDG_DATA_HOME nor HOME is set"));
    }
    // For example, XDG_DATA_HOME=/d and identifier "app" give /d/app.
    return base / std::string(identifier);
}

}  // namespace tomewright::services
