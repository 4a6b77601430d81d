#pragma once

#include <webkit2/webkit2.h>

#include "app/configuration.hpp"

namespace tomewright::platform::gtk {

// Lets WebKitWebDriver drive the main window: every session it starts is
// handed the existing web view, which must have been created with
// "is-controlled-by-automation". The view must outlive the context.
void enable_automation(WebKitWebContext* context, WebKitWebView* view, const app::AppConfiguration& config);

}  // namespace tomewright::platform::gtk
