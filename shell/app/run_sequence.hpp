#pragma once

namespace tomewright::app {

// Start-up to shut-down; returns the process exit status once the window has
// been closed, or 101 when the configuration could not be built.
int run(int argc, char** argv);

}  // namespace tomewright::app
