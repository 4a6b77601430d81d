/*
 * Checks judge_navigation, which sorts an address into one of three verdicts against a page
 * origin. An address on the origin loads in the window. Other mailto, tel, http and https
 * addresses go to the system. Everything else is refused, including malformed or look-alike
 * addresses. The first test uses the packaged origin k_page_origin; the second uses a development
 * origin.
 */
#include "app/navigation_policy.hpp"

#include <gtest/gtest.h>

#include "app/page_origin.hpp"

namespace tomewright::app {
namespace {

// The cases show scheme and host are compared without regard to case. A userinfo, subdomain,
// longer host or empty host on the app's scheme is refused outright rather than handed out. An
// http or https address with no host or with a raw space is refused rather than handed to the
// system.
TEST(NavigationPolicy, TheWindowLoadsOnlyTheAppsOwnPages) {
    using enum NavigationVerdict;
    const struct {
        const char* address;
        NavigationVerdict verdict;
    } cases[] = {
        {"tomewright://app/", load},
        {"tomewright://app/characters/42?tab=spells#top", load},
        {"TOMEWRIGHT://APP/", load},
        // Outside addresses are the system's to open.
        {"https://example.org/rules", hand_to_system},
        {"http://127.0.0.1:8765/en/characters/1.pdf", hand_to_system},
        {"mailto:ann@example.org", hand_to_system},
        {"tel:+34600000000", hand_to_system},
        // Look-alikes of the app's origin are not the app.
        {"tomewright://app@example.org/", refuse},
        {"tomewright://app.example.org/", refuse},
        {"tomewright://application/", refuse},
        {"tomewright:///etc/passwd", refuse},
        {"https://app/", hand_to_system},
        // What a dropped file, a script or a crafted link would load.
        {"file:///home/ann/notes.txt", refuse},
        {"data:text/html,<h1>gone</h1>", refuse},
        {"javascript:alert(1)", refuse},
        {"about:blank", refuse},
        {"ftp://example.org/", refuse},
        {"blob:tomewright://app/0c6e", refuse},
        {"https:///no-host", refuse},
        {"https://example.org/a b", refuse},
        {"", refuse},
    };
    // The address is streamed into each expectation so a failure names the case that broke.
    for (const auto& [address, verdict] : cases) {
        EXPECT_EQ(judge_navigation(address, k_page_origin), verdict) << address;
    }
}

// With an http origin, the port is part of the match: 5173 loads but 5174 is an outside address
// for the system. The packaged scheme is then neither the origin nor a scheme that may be handed
// out, so it is refused.
TEST(NavigationPolicy, ADevelopmentBuildsOwnPagesAreThoseOfItsServer) {
    const std::string_view origin = "http://127.0.0.1:5173";
    EXPECT_EQ(judge_navigation("http://127.0.0.1:5173/characters", origin), NavigationVerdict::load);
    EXPECT_EQ(judge_navigation("http://127.0.0.1:5174/", origin), NavigationVerdict::hand_to_system);
    EXPECT_EQ(judge_navigation("tomewright://app/", origin), NavigationVerdict::refuse);
}

}  // namespace
}  // namespace tomewright::app
