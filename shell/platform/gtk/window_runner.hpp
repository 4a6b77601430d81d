#pragma once

// The one entry into the GTK / WebKitGTK layer. No GTK type appears here, so
// the start-up code stays free of toolkit headers.

#include <optional>

#include "app/configuration.hpp"
#include "app/launch_options.hpp"
#include "bridge/dispatcher.hpp"
#include "services/link_opener.hpp"

namespace tomewright::platform::gtk {

enum class RunError {
    no_display,
    web_view_failed,
};

struct BridgeSetup {
    const bridge::Dispatcher* dispatcher;
    std::string page_origin;  // the only origin whose pages get the bridge
    bool intercept_link_clicks;
    // Where the addresses the window will not load go (see navigation_guard).
    const services::LinkOpener* link_opener;
};

// Opens the main window, loads its start page and runs the event loop until
// the window is closed. nullopt after a normal close.
std::optional<RunError> run_main_window(const app::AppConfiguration& config, const app::LaunchOptions& launch,
                                        const BridgeSetup& bridge, int& argc, char**& argv);

}  // namespace tomewright::platform::gtk
