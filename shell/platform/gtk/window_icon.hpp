#pragma once

#include <gtk/gtk.h>

#include "assets/asset.hpp"

namespace tomewright::platform::gtk {

// Sets the embedded 128 px icon on the window; without it the window keeps
// the system's default icon, which is no reason to stop.
void set_window_icon(GtkWindow* window, assets::AssetTable icons);

}  // namespace tomewright::platform::gtk
