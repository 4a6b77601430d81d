#include "platform/gtk/window_runner.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "platform/gtk/asset_scheme.hpp"
#include "platform/gtk/automation.hpp"
#include "platform/gtk/bridge_handler.hpp"
#include "platform/gtk/navigation_guard.hpp"
#include "platform/gtk/window_icon.hpp"

namespace tomewright::platform::gtk {
namespace {

WebKitSettings* make_settings(const app::WindowConfiguration& window) {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_javascript(settings, window.scripts_enabled);
    // The page is the whole application; it has no developer menu to offer.
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    return settings;
}

// What the window manager offers on the frame. GDK can only set these on a
// realized window, and GTK's own realize handler sets them too (for a window
// that is not deletable), so this runs after it and names every function.
void apply_window_functions(GtkWidget* window, gpointer data) {
    const auto& config = *static_cast<const app::WindowConfiguration*>(data);
    unsigned functions = GDK_FUNC_MOVE;
    if (config.resizable) functions |= GDK_FUNC_RESIZE;
    if (config.minimizable) functions |= GDK_FUNC_MINIMIZE;
    if (config.maximizable) functions |= GDK_FUNC_MAXIMIZE;
    if (config.closable) functions |= GDK_FUNC_CLOSE;
    gdk_window_set_functions(gtk_widget_get_window(window), static_cast<GdkWMFunction>(functions));
}

// Needs a visual with an alpha channel, chosen before the window is realized.
void apply_transparency(GtkWidget* window, WebKitWebView* view) {
    GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window));
    if (visual == nullptr) return;  // no compositing visual: stay opaque
    gtk_widget_set_visual(window, visual);
    gtk_widget_set_app_paintable(window, TRUE);
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(view, &clear);
}

void apply_window_configuration(GtkWindow* window, const app::WindowConfiguration& config) {
    gtk_window_set_title(window, config.title.c_str());
    gtk_window_set_default_size(window, config.width, config.height);
    gtk_window_set_resizable(window, config.resizable);
    gtk_window_set_decorated(window, config.decorated);
    gtk_window_set_deletable(window, config.closable);
    gtk_window_set_keep_above(window, config.always_on_top);
    gtk_window_set_keep_below(window, config.always_on_bottom);
    gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
    gtk_window_set_position(window, config.centered ? GTK_WIN_POS_CENTER : GTK_WIN_POS_NONE);
    if (config.on_all_workspaces) gtk_window_stick(window);
    if (config.maximized) gtk_window_maximize(window);
    if (config.fullscreen) gtk_window_fullscreen(window);
    g_signal_connect_after(window, "realize", G_CALLBACK(apply_window_functions),
                           const_cast<app::WindowConfiguration*>(&config));
}

// With drops enabled the page gets the dropped files; a drop it does not
// handle makes the view load the file, which the navigation guard refuses.
void configure_file_drop(GtkWidget* view, bool enabled) {
    if (!enabled) {
        gtk_drag_dest_unset(view);
    }
}

}  // namespace

std::optional<RunError> run_main_window(const app::AppConfiguration& config, const app::LaunchOptions& launch,
                                        const BridgeSetup& bridge, int& argc, char**& argv) {
    g_set_prgname("tomewright");
    g_set_application_name(config.product_name.c_str());
    if (!gtk_init_check(&argc, &argv)) {
        return RunError::no_display;
    }

    WebKitWebContext* context =
        config.window.private_browsing ? webkit_web_context_new_ephemeral() : webkit_web_context_new();
    register_asset_scheme(context, config.assets);

    WebKitSettings* settings = make_settings(config.window);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // "is-controlled-by-automation" can only be set at construction.
    auto* view_object = g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                     "user-content-manager", content, "is-controlled-by-automation",
                                     launch.automation ? TRUE : FALSE, nullptr);
    g_object_unref(settings);
    if (view_object == nullptr || !WEBKIT_IS_WEB_VIEW(view_object)) {
        g_object_unref(content);
        g_object_unref(context);
        return RunError::web_view_failed;
    }
    WebKitWebView* view = WEBKIT_WEB_VIEW(view_object);
    install_bridge(view, content, *bridge.dispatcher, config.window.label, bridge.page_origin,
                   bridge.intercept_link_clicks);
    guard_navigation(view, bridge.page_origin, *bridge.link_opener);
    g_object_unref(content);
    if (launch.automation) {
        enable_automation(context, view, config);
    }

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    apply_window_configuration(GTK_WINDOW(window), config.window);
    set_window_icon(GTK_WINDOW(window), config.icons);
    if (config.window.transparent) apply_transparency(window, view);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    configure_file_drop(GTK_WIDGET(view), config.window.file_drop);

    // The page (or a WebDriver session) asking to close closes the window, and
    // the only window closing ends the program.
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    webkit_web_view_load_uri(view, config.window.start_url.c_str());
    if (config.window.visible) {
        gtk_widget_show_all(window);
        if (config.window.focused) {
            gtk_window_present(GTK_WINDOW(window));
            gtk_widget_grab_focus(GTK_WIDGET(view));
        }
    }

    gtk_main();
    g_object_unref(context);
    return std::nullopt;
}

}  // namespace tomewright::platform::gtk
