#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "bridge/dispatcher.hpp"

namespace tomewright::platform::gtk {

// Wires the page bridge into a web view's content manager: the two injected
// scripts (into the top frame of the shell's own pages only), the script
// message handler with replies in the isolated world, and the check of the
// page's committed address on every message. The dispatcher must outlive
// the view.
void install_bridge(WebKitWebView* view, WebKitUserContentManager* content, const bridge::Dispatcher& dispatcher,
                    std::string window_label, const std::string& page_origin, bool intercept_link_clicks);

}  // namespace tomewright::platform::gtk
