/*
 * Decodes the Brotli-compressed PNG stored at app::k_window_icon_path in the icon table and sets
 * it as the window's icon through a GdkPixbufLoader. A missing asset, a failed decode or an
 * unreadable image returns without changing the window.
 */
#include "platform/gtk/window_icon.hpp"

#include "app/configuration.hpp"
#include "assets/brotli_decoding.hpp"

namespace tomewright::platform::gtk {

void set_window_icon(GtkWindow* window, assets::AssetTable icons) {
    const assets::Asset* icon = assets::find_asset(icons, app::k_window_icon_path);
    if (icon == nullptr) {
        return;
    }
    auto png = assets::brotli_decode(icon->stored, icon->served_size);
    if (!png) {
        return;
    }
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (loader == nullptr) {
        return;
    }
    const auto& bytes = png.value();
    const bool written =
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    // Closed in every case: a loader finalized open complains on the console.
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    if (written && closed) {
        if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) {
            gtk_window_set_icon(window, pixbuf);
        }
    }
    // The pixbuf belongs to the loader, and gtk_window_set_icon has taken its own reference, so
    // dropping the loader here is enough.
    g_object_unref(loader);
}

}  // namespace tomewright::platform::gtk
