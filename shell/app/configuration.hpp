#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/asset.hpp"
#include "bridge/permissions.hpp"
#include "result/result.hpp"

namespace tomewright::app {

// The window record, as far as GTK can express it; the window code applies
// every value. The rest of the record is what a plain GTK window under the
// system's window manager is anyway: a frame, title bar and shadow drawn by
// the window manager, the system theme, no background colour of its own, no
// content protection, no zoom hot keys, no browser extensions.
struct WindowConfiguration {
    std::string label;
    std::string title;
    std::string start_url;
    int width = 0;  // logical pixels; the size the window takes when unmaximized
    int height = 0;
    bool maximized = false;
    bool resizable = false;
    bool maximizable = false;
    bool minimizable = false;
    bool closable = false;
    bool decorated = false;
    bool visible = false;
    bool focused = false;
    bool centered = false;
    bool fullscreen = false;
    bool always_on_top = false;
    bool always_on_bottom = false;
    bool on_all_workspaces = false;
    bool skip_taskbar = false;
    bool transparent = false;
    bool file_drop = false;
    bool private_browsing = false;
    bool scripts_enabled = false;
};

struct AppConfiguration {
    std::string product_name;
    std::string version;
    std::string description;
    std::string identifier;
    std::string publisher;
    std::string author;
    std::array<std::string_view, 5> bundle_icons;  // packaging inputs under icons/
    std::string frontend_dist;                     // read only when the assets are embedded
    std::string dev_server;  // empty: the page comes from the embedded assets
    assets::AssetTable assets;
    assets::ScriptDigests script_digests;
    assets::AssetTable icons;
    bridge::Manifests manifests;
    std::span<const bridge::GrantedCommand> granted_commands;  // resolved at build time
    WindowConfiguration window;
};

struct ConfigurationInputs {
    assets::AssetTable assets;
    assets::ScriptDigests script_digests;
    assets::AssetTable icons;
    std::string_view dev_server;
    bool fail_on_purpose = false;  // lets tests reach the failure exit
};

inline constexpr std::string_view k_product_name = "Tomewright";
inline constexpr std::string_view k_window_label = "main";
// Names the per-user data directory and the keyring schema; never change it,
// or users lose their settings.
inline constexpr std::string_view k_bundle_identifier = "app.tomewright.desktop";
inline constexpr std::string_view k_window_icon_path = "/128x128.png";

// The generated tables, the build settings and the test switch
// TOMEWRIGHT_TEST_FAIL_CONFIGURATION=1.
ConfigurationInputs default_configuration_inputs();

// Assembles the configuration and checks that it can start a window: an
// embedded build must carry a start page, a development build an http(s) address.
Result<AppConfiguration, std::string> build_configuration(const ConfigurationInputs& inputs);

}  // namespace tomewright::app
