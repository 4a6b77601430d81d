// tomewright-drag-file URI X Y: drags URI (a text/uri-list, as a file manager
// offers a file) from a small window of its own and drops it at the screen
// point X,Y, moving the pointer with XTest so the drop is a real one between
// two X clients. Prints "dropped" or "failed" and exits 0 once the drag has
// ended; exits 2 when no drag began.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Drag {
    std::string uri;
    int target_x = 0;
    int target_y = 0;
    int source_x = 0;
    int source_y = 0;
    int step = 0;
    bool ended = false;
    bool failed = false;
    GtkWidget* source = nullptr;
};

constexpr int k_steps = 20;

Display* x_display(GtkWidget* widget) { return GDK_DISPLAY_XDISPLAY(gtk_widget_get_display(widget)); }

void move_pointer(GtkWidget* widget, int x, int y) {
    XTestFakeMotionEvent(x_display(widget), -1, x, y, CurrentTime);
    XFlush(x_display(widget));
}

void set_button(GtkWidget* widget, bool down) {
    XTestFakeButtonEvent(x_display(widget), 1, down ? True : False, CurrentTime);
    XFlush(x_display(widget));
}

gboolean release(gpointer data) {
    set_button(static_cast<Drag*>(data)->source, false);
    return G_SOURCE_REMOVE;
}

// Small steps with pauses, so both toolkits see the pointer enter, move over
// and settle on the target before the button goes up.
gboolean travel(gpointer data) {
    auto& drag = *static_cast<Drag*>(data);
    ++drag.step;
    const int x = drag.source_x + (drag.target_x - drag.source_x) * drag.step / k_steps;
    const int y = drag.source_y + (drag.target_y - drag.source_y) * drag.step / k_steps;
    move_pointer(drag.source, x, y);
    if (drag.step < k_steps) return G_SOURCE_CONTINUE;
    g_timeout_add(500, release, data);
    return G_SOURCE_REMOVE;
}

gboolean press(gpointer data) {
    auto& drag = *static_cast<Drag*>(data);
    set_button(drag.source, true);
    g_timeout_add(50, travel, data);
    return G_SOURCE_REMOVE;
}

gboolean start(gpointer data) {
    auto& drag = *static_cast<Drag*>(data);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(drag.source), &x, &y);
    drag.source_x = x + 20;
    drag.source_y = y + 20;
    move_pointer(drag.source, drag.source_x, drag.source_y);
    g_timeout_add(200, press, data);
    return G_SOURCE_REMOVE;
}

void on_data_get(GtkWidget*, GdkDragContext*, GtkSelectionData* selection, guint, guint, gpointer data) {
    auto& drag = *static_cast<Drag*>(data);
    gchar* uris[] = {drag.uri.data(), nullptr};
    gtk_selection_data_set_uris(selection, uris);
}

gboolean on_failed(GtkWidget*, GdkDragContext*, GtkDragResult, gpointer data) {
    static_cast<Drag*>(data)->failed = true;
    return FALSE;
}

void on_end(GtkWidget*, GdkDragContext*, gpointer data) {
    static_cast<Drag*>(data)->ended = true;
    // Let the drop's last messages go out before quitting.
    g_timeout_add(300, [](gpointer) -> gboolean {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tomewright-drag-file URI X Y\n");
        return 64;
    }
    gtk_init(&argc, &argv);
    Drag drag{argv[1], std::atoi(argv[2]), std::atoi(argv[3])};

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "drag source");
    gtk_window_set_default_size(GTK_WINDOW(window), 60, 60);
    gtk_window_set_keep_above(GTK_WINDOW(window), TRUE);
    drag.source = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), drag.source);
    GtkTargetEntry target{const_cast<gchar*>("text/uri-list"), 0, 0};
    gtk_drag_source_set(drag.source, GDK_BUTTON1_MASK, &target, 1, GDK_ACTION_COPY);
    g_signal_connect(drag.source, "drag-data-get", G_CALLBACK(on_data_get), &drag);
    g_signal_connect(drag.source, "drag-failed", G_CALLBACK(on_failed), &drag);
    g_signal_connect(drag.source, "drag-end", G_CALLBACK(on_end), &drag);
    gtk_widget_show_all(window);

    g_timeout_add(500, start, &drag);
    // Whatever happens, the helper does not outlive the test.
    g_timeout_add_seconds(15, [](gpointer) -> gboolean {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }, nullptr);
    gtk_main();
    if (!drag.ended) {
        std::puts("no drag");
        return 2;
    }
    std::puts(drag.failed ? "failed" : "dropped");
    return 0;
}
