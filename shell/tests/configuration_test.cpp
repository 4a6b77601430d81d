#include "app/configuration.hpp"

#include <gtest/gtest.h>

#include "app/page_origin.hpp"
#include "fixture_assets.hpp"

namespace tomewright::app {
namespace {

ConfigurationInputs embedded_inputs() {
    return {.assets = assets::fixture_assets(),
            .script_digests = assets::fixture_assets_script_digests(),
            .icons = {},
            .dev_server = {}};
}

TEST(Configuration, EmbeddedBuildOpensOneMaximizedMainWindowOnTheStartPage) {
    auto config = build_configuration(embedded_inputs());
    ASSERT_TRUE(config.has_value()) << config.error();
    EXPECT_EQ(config->product_name, "Tomewright");
    EXPECT_EQ(config->version, "0.4.36");
    EXPECT_EQ(config->description, "Interactive character sheets for tabletop games");
    EXPECT_EQ(config->identifier, "app.tomewright.desktop");
    EXPECT_FALSE(config->publisher.empty());
    EXPECT_FALSE(config->author.empty());
    EXPECT_EQ(config->frontend_dist, "dist");
    EXPECT_EQ(config->bundle_icons[0], "icons/32x32.png");
    EXPECT_EQ(config->bundle_icons[4], "icons/icon.ico");
    EXPECT_EQ(config->script_digests.size(), 2u);
    EXPECT_EQ(config->granted_commands.size(), 34u);

    const auto& window = config->window;
    EXPECT_EQ(window.label, "main");
    EXPECT_EQ(window.title, "Tomewright");
    EXPECT_EQ(window.start_url, "tomewright://app/");
    EXPECT_EQ(window.start_url, std::string(k_page_origin) + "/");
    EXPECT_EQ(window.width, 1024);
    EXPECT_EQ(window.height, 780);
    EXPECT_TRUE(window.maximized && window.resizable && window.maximizable && window.minimizable &&
                window.closable && window.decorated && window.shadow && window.title_bar_visible && window.visible &&
                window.focused && window.file_drop && window.link_preview && window.scripts_enabled);
    EXPECT_FALSE(window.centered || window.fullscreen || window.always_on_top || window.always_on_bottom ||
                 window.on_all_workspaces || window.skip_taskbar || window.transparent ||
                 window.content_protected || window.private_browsing || window.zoom_hotkeys ||
                 window.browser_extensions);
    EXPECT_EQ(window.theme, "");
    EXPECT_EQ(window.background_color, "");
}

TEST(Configuration, DevelopmentBuildLoadsTheServerInstead) {
    auto inputs = embedded_inputs();
    inputs.assets = {};  // a development build needs no embedded start page
    inputs.dev_server = "http://127.0.0.1:5173/";
    auto config = build_configuration(inputs);
    ASSERT_TRUE(config.has_value()) << config.error();
    EXPECT_EQ(config->window.start_url, "http://127.0.0.1:5173/");
}

TEST(Configuration, FailsWhenItCouldNotStartAWindow) {
    auto requested = embedded_inputs();
    requested.fail_on_purpose = true;
    EXPECT_FALSE(build_configuration(requested).has_value());

    const assets::Asset no_start_page[] = {{"/assets/a.js", "", 0}};
    auto without_page = embedded_inputs();
    without_page.assets = no_start_page;
    auto failed = build_configuration(without_page);
    ASSERT_FALSE(failed.has_value());
    EXPECT_NE(failed.error().find("start page"), std::string::npos);

    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "127.0.0.1:5173", "tomewright://app/"}) {
        auto inputs = embedded_inputs();
        inputs.dev_server = address;
        EXPECT_FALSE(build_configuration(inputs).has_value()) << address;
    }
}

}  // namespace
}  // namespace tomewright::app
