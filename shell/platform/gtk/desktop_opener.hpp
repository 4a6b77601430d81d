#pragma once

#include <memory>

#include "services/system_opener.hpp"

namespace tomewright::platform::gtk {

// Hands addresses and folders to the desktop's default handler: xdg-open
// found on PATH, or "gio open" where xdg-open is missing. The argument is
// passed as one argv entry, never through a shell.
std::unique_ptr<services::SystemOpener> make_desktop_opener();

}  // namespace tomewright::platform::gtk
