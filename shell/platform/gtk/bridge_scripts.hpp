#pragma once

#include <string>

namespace tomewright::platform::gtk {

// The name of the script message handler and of the isolated script world it
// lives in. Only scripts the shell injects run in that world, so a page can
// reach the shell only through window.__TOMEWRIGHT__, which is injected into
// the shell's own pages alone.
inline constexpr const char* k_bridge_handler = "tomewright";
inline constexpr const char* k_bridge_world = "tomewright-bridge";

// Runs in the page's world: defines window.__TOMEWRIGHT__.invoke and, when
// asked, the interception of outside-link clicks.
std::string page_world_script(bool intercept_link_clicks);

// Runs in the isolated world: carries calls from the page to the handler and
// the answers back.
std::string bridge_world_script();

}  // namespace tomewright::platform::gtk
