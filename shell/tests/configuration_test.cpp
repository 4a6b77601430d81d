#include "app/configuration.hpp"

#include <gtest/gtest.h>

#include "app/navigation_policy.hpp"
#include "app/page_origin.hpp"
#include "bridge/command_table.hpp"
#include "bridge/dispatcher.hpp"
#include "fixture_assets.hpp"

namespace tomewright::app {
namespace {

ConfigurationInputs embedded_inputs() {
    return {.assets = assets::fixture_assets(),
            .script_digests = assets::fixture_assets_script_digests(),
            .icons = {},
            .dev_server = {}};
}

// The window values themselves are checked on the real window (tests/shell);
// here, that the pieces the configuration ties together agree.
TEST(Configuration, TheWindowCanReachItsStartPageAndItsCommands) {
    auto config = build_configuration(embedded_inputs());
    ASSERT_TRUE(config.has_value()) << config.error();
    EXPECT_EQ(config->version, "0.4.36");
    EXPECT_EQ(config->granted_commands.size(), 34u);
    // The navigation guard lets the window load only pages of the page origin.
    EXPECT_EQ(judge_navigation(config->window.start_url, k_page_origin), NavigationVerdict::load);
    // Commands are granted to a window by its label.
    EXPECT_TRUE(bridge::is_command_granted(config->window.label, "store", "load"));
    EXPECT_TRUE(bridge::is_command_granted(config->window.label, "os", "platform"));
}

TEST(Configuration, DevelopmentBuildLoadsTheServerInstead) {
    auto inputs = embedded_inputs();
    inputs.assets = {};  // a development build needs no embedded start page
    inputs.dev_server = "http://127.0.0.1:5173/";
    auto config = build_configuration(inputs);
    ASSERT_TRUE(config.has_value()) << config.error();
    EXPECT_EQ(config->window.start_url, "http://127.0.0.1:5173/");
    EXPECT_EQ(judge_navigation(config->window.start_url, bridge::origin_of(config->window.start_url)),
              NavigationVerdict::load);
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
