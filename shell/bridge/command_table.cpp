/*
 * Declares, for each service, the commands it exposes and the permissions its default grants, plus
 * a single capability for the window "main". Both are handed to count_granted and resolve_granted
 * while compiling, which produce a flat table of granted window, service and command entries.
 * Static assertions pin that table's size and several of its entries. At run time, queries only
 * scan the finished table.
 */
#include "bridge/command_table.hpp"

#include <array>

namespace tomewright::bridge {
namespace {

using Names = std::string_view;

// --- built-in services: the client calls none of them; their defaults are
// read-only queries, so a page can never move, resize or close the window.
constexpr std::array<Names, 3> k_app_commands{"identifier", "name", "version"};
// Each default name is "allow-" followed by a command from the matching command list, a pattern
// every default list below follows.
constexpr std::array<Names, 3> k_app_default{"allow-identifier", "allow-name", "allow-version"};
constexpr std::array<Names, 10> k_window_commands{"close",        "label",         "maximize", "minimize",
                                                  "set_always_on_top", "set_position", "set_size", "set_title",
                                                  "show",         "title"};
// Only the two read-only queries are allowed; close, set_size and the other commands have no allow
// entry, and close is asserted not granted below.
constexpr std::array<Names, 2> k_window_default{"allow-label", "allow-title"};
// Used by services that declare neither commands nor defaults.
constexpr std::array<Names, 0> k_none{};
// The count assertion below includes the core:app and core:window defaults while main lists only
// core:default, so granting core:default reaches them through this list.
constexpr std::array<Names, 9> k_core_default{"core:app:default",       "core:event:default", "core:image:default",
                                              "core:menu:default",      "core:path:default",  "core:resources:default",
                                              "core:tray:default",      "core:webview:default",
                                              "core:window:default"};

// --- the five shell services.
constexpr std::array<Names, 3> k_opener_commands{"open_path", "open_url", "reveal_item_in_dir"};
// open_path is declared but absent from the default, so main cannot call it, as asserted below.
constexpr std::array<Names, 2> k_opener_default{"allow-open_url", "allow-reveal_item_in_dir"};
constexpr std::array<Names, 7> k_os_commands{"arch", "exe_extension", "family", "locale", "os_type", "platform",
                                             "version"};
constexpr std::array<Names, 7> k_os_default{"allow-arch",    "allow-exe_extension", "allow-family", "allow-locale",
                                            "allow-os_type", "allow-platform",      "allow-version"};
constexpr std::array<Names, 14> k_store_commands{"clear", "delete", "entries", "get",   "get_store", "has",  "keys",
                                                 "length", "load",  "reload",  "reset", "save",      "set",  "values"};
// The store default allows all 14 of its commands.
constexpr std::array<Names, 14> k_store_default{"allow-clear",  "allow-delete", "allow-entries", "allow-get",
                                                "allow-get_store", "allow-has", "allow-keys",    "allow-length",
                                                "allow-load",   "allow-reload", "allow-reset",   "allow-save",
                                                "allow-set",    "allow-values"};
constexpr std::array<Names, 3> k_bars_commands{"bar_color", "colors", "insets"};
constexpr std::array<Names, 3> k_bars_default{"allow-bar_color", "allow-colors", "allow-insets"};
// These names repeat store command names such as "get", so an entry is told apart only together
// with its service.
constexpr std::array<Names, 3> k_credentials_commands{"clear", "get", "set"};
constexpr std::array<Names, 3> k_credentials_default{"allow-clear", "allow-get", "allow-set"};

// Each entry names a service, its commands and its default permissions; the array's size has to
// grow with every service added.
constexpr std::array<Manifest, 15> k_manifests{{
    {"core", k_none, k_core_default},
    {"core:app", k_app_commands, k_app_default},
    {"core:event", k_none, k_none},
    {"core:image", k_none, k_none},
    {"core:menu", k_none, k_none},
    {"core:path", k_none, k_none},
    {"core:resources", k_none, k_none},
    {"core:tray", k_none, k_none},
    {"core:webview", k_none, k_none},
    {"core:window", k_window_commands, k_window_default},
    {"opener", k_opener_commands, k_opener_default},
    {"os", k_os_commands, k_os_default},
    {"store", k_store_commands, k_store_default},
    {"bars", k_bars_commands, k_bars_default},
    {"credentials", k_credentials_commands, k_credentials_default},
}};

// One default per top-level service; the core: services come in through core:default.
constexpr std::array<Names, 6> k_main_permissions{"core:default", "opener:default", "os:default",
                                                  "store:default", "bars:default",  "credentials:default"};
// Only "main" holds a capability, so any other window label is granted nothing, as the "other"
// assertion checks.
constexpr std::array<Capability, 1> k_capabilities{{{"main", k_main_permissions}}};

// The count is computed first because the resolved table's size must be a constant template
// argument.
constexpr std::size_t k_granted_count = count_granted(k_manifests, k_capabilities);
constexpr auto k_granted = resolve_granted<k_granted_count>(k_manifests, k_capabilities);

// The table the page relies on, checked where it is made.
static_assert(k_granted_count == 3 + 2 + 2 + 7 + 14 + 3 + 3);
static_assert(is_granted(k_manifests, k_capabilities, "main", "store", "set"));
static_assert(is_granted(k_manifests, k_capabilities, "main", "opener", "open_url"));
static_assert(!is_granted(k_manifests, k_capabilities, "main", "opener", "open_path"));
static_assert(!is_granted(k_manifests, k_capabilities, "main", "core:window", "close"));
static_assert(!is_granted(k_manifests, k_capabilities, "other", "store", "get"));

}  // namespace

// The arrays are constexpr with static storage, so views of them stay valid for the whole program.
Manifests shell_manifests() { return k_manifests; }
Capabilities shell_capabilities() { return k_capabilities; }
std::span<const GrantedCommand> granted_commands() { return k_granted; }

// A linear scan of the 34 entries with exact, case-sensitive matches on all three names; an
// unknown window, service or command gives false.
bool is_command_granted(std::string_view window, std::string_view service, std::string_view command) {
    for (const auto& granted : k_granted) {
        if (granted.window == window && granted.service == service && granted.command == command) return true;
    }
    return false;
}

}  // namespace tomewright::bridge
