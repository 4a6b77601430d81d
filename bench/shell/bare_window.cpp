// The "B" of the shell's start-up benchmark: the least a WebKitGTK program
// can do to show a page from a custom scheme. One window, one web view, an
// empty page whose only script posts a message; the message is written to
// standard output as "first-script", then the program idles until killed.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* k_page =
    "<!doctype html><html><head><title>bare</title>"
    "<script>window.webkit.messageHandlers.bench.postMessage('first-script')</script>"
    "</head><body></body></html>";

void serve(WebKitURISchemeRequest* request, gpointer) {
    GInputStream* stream = g_memory_input_stream_new_from_data(k_page, static_cast<gssize>(std::strlen(k_page)), nullptr);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(std::strlen(k_page)), "text/html");
    g_object_unref(stream);
}

void on_message(WebKitUserContentManager*, JSCValue*, gpointer) {
    std::printf("first-script\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "bare_window: no display\n");
        return 1;
    }
    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, "bare", serve, nullptr, nullptr);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler(content, "bench");
    g_signal_connect(content, "script-message-received::bench", G_CALLBACK(on_message), nullptr);
    GtkWidget* view = GTK_WIDGET(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1024, 780);
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://page/");
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
