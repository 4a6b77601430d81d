/*
 * Scans every argument after the program name for an exact "--automation"; repeating it changes
 * nothing, and null entries are skipped.
 */
#include "app/launch_options.hpp"

#include <string_view>

namespace tomewright::app {

LaunchOptions parse_launch_options(int argc, const char* const* argv) {
    LaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && std::string_view(argv[i]) == "--automation") {
            options.automation = true;
        }
    }
    return options;
}

}  // namespace tomewright::app
