#pragma once

namespace tomewright::app {

struct LaunchOptions {
    // Set by "--automation": lets WebKitWebDriver drive the window in tests.
    bool automation = false;
};

// Only "--automation" is understood; any other argument is ignored, so a
// launcher or desktop file passing extras cannot stop the program.
LaunchOptions parse_launch_options(int argc, const char* const* argv);

}  // namespace tomewright::app
