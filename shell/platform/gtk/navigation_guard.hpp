#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "services/link_opener.hpp"

namespace tomewright::platform::gtk {

// Keeps the view on the app's own pages (app::judge_navigation): an outside
// address goes to the link opener instead, anything else is refused and
// logged. Applies to every frame, since the app frames nothing of its own,
// and to requests for a new window. The opener must outlive the view.
void guard_navigation(WebKitWebView* view, std::string page_origin, const services::LinkOpener& opener);

}  // namespace tomewright::platform::gtk
