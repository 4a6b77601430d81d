/*
 * Opens addresses and reveals items by starting the desktop's default handler as a separate
 * process. Both SystemOpener methods end in open_with_default_handler. It looks up xdg-open on
 * PATH, then gio, and hands the full program path and its arguments to spawn_detached. Failures
 * come back as a Result error text rather than an exception.
 */
#include "platform/gtk/desktop_opener.hpp"

#include <gio/gio.h>

#include <string>
#include <vector>

namespace tomewright::platform::gtk {
namespace {

// Takes the command by value so each string can lend a writable char* to the null-terminated argv,
// which only has to live for the g_spawn_async call.
Result<bool, std::string> spawn_detached(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (auto& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    GError* error = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib detaches the child, so no zombie
    // is left behind and nothing waits for the handler to finish.
    const gboolean spawned = g_spawn_async(nullptr, argv.data(), nullptr,
                                           static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL),
                                           nullptr, nullptr, nullptr, &error);
    if (!spawned) {
        std::string message = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        // The message names the resolved program path, for example "cannot start
        // /usr/bin/xdg-open: " followed by GLib's text.
        return fail("cannot start " + command.front() + ": " + message);
    }
    return true;
}

Result<bool, std::string> open_with_default_handler(const std::string& target) {
    if (gchar* xdg_open = g_find_program_in_path("xdg-open")) {
        std::string program = xdg_open;
        g_free(xdg_open);
        return spawn_detached({program, target});
    }
    if (gchar* gio = g_find_program_in_path("gio")) {
        std::string program = gio;
        g_free(gio);
        return spawn_detached({program, "open", target});
    }
    return fail(std::string("no default handler: neither xdg-open nor gio is installed"));
}

class DesktopOpener final : public services::SystemOpener {
public:
    Result<bool, std::string> open_address(const std::string& address) override {
        return open_with_default_handler(address);
    }

    // Shown as the folder that holds the item: the one step every desktop's
    // file manager understands.
    Result<bool, std::string> reveal_item(const std::string& path) override {
        // For "/home/u/books/a.epub" this opens "/home/u/books"; a bare name with no slash gives
        // ".".
        gchar* folder = g_path_get_dirname(path.c_str());
        std::string parent = folder;
        g_free(folder);
        return open_with_default_handler(parent);
    }
};

}  // namespace

std::unique_ptr<services::SystemOpener> make_desktop_opener() { return std::make_unique<DesktopOpener>(); }

}  // namespace tomewright::platform::gtk
