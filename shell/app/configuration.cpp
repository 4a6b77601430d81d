/*
 * Turns ConfigurationInputs into an AppConfiguration. build_configuration first rejects inputs
 * that cannot start a window. It then fills in fixed product metadata, copies the asset tables and
 * the development server address from the inputs, takes manifests and granted commands from the
 * bridge, and has main_window fill in the window. The window starts at the development server when
 * one is given and at the embedded start page otherwise, so the start-page check applies only when
 * no server is set.
 */
#include "app/configuration.hpp"

#include "app/build_settings.hpp"
#include "app/page_origin.hpp"
#include "assets/path_resolution.hpp"
#include "bridge/command_table.hpp"

namespace tomewright::app {
namespace {

// Fields not set here keep WindowConfiguration's defaults of false or zero, so centered,
// fullscreen, transparent and always-on-top stay off.
WindowConfiguration main_window(std::string_view title, std::string_view start_url) {
    WindowConfiguration window;
    window.label = k_window_label;
    window.title = title;
    window.start_url = start_url;
    // Logical pixels; this is the size used once the window is unmaximized.
    window.width = 1024;
    window.height = 780;
    window.maximized = true;
    window.resizable = true;
    window.maximizable = true;
    window.minimizable = true;
    window.closable = true;
    window.decorated = true;
    window.visible = true;
    window.focused = true;
    window.file_drop = true;
    window.scripts_enabled = true;
    return window;
}

}  // namespace

Result<AppConfiguration, std::string> build_configuration(const ConfigurationInputs& inputs) {
    // Checked before anything else so that tests reach the failure exit whatever the other inputs
    // are.
    if (inputs.fail_on_purpose) {
        return fail(std::string("failure requested by TOMEWRIGHT_TEST_FAIL_CONFIGURATION"));
    }
    const bool from_dev_server = !inputs.dev_server.empty();
    if (from_dev_server && !inputs.dev_server.starts_with("http://") && !inputs.dev_server.starts_with("https://")) {
        return fail("the development server address is not an http(s) address: " + std::string(inputs.dev_server));
    }
    if (!from_dev_server && assets::find_asset(inputs.assets, assets::k_start_page) == nullptr) {
        return fail(std::string("the embedded assets have no start page"));
    }

    AppConfiguration config;
    config.product_name = std::string(k_product_name);
    config.version = build_settings::k_version;
    config.description = "Interactive character sheets for tabletop games";
    config.identifier = std::string(k_bundle_identifier);
    config.publisher = "Tomewright";
    config.author = "The Tomewright developers";
    config.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                           "icons/icon.ico"};
    config.frontend_dist = "dist";
    config.dev_server = inputs.dev_server;
    config.assets = inputs.assets;
    config.script_digests = inputs.script_digests;
    config.manifests = bridge::shell_manifests();
    config.granted_commands = bridge::granted_commands();
    config.icons = inputs.icons;
    // Reads product_name after it has been set above, so this line must stay below that
    // assignment.
    config.window = main_window(config.product_name, from_dev_server ? inputs.dev_server : k_start_url);
    return config;
}

}  // namespace tomewright::app
