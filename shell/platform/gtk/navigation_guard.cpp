/*
 * Attaches a decide-policy handler to a web view that sends each navigation and new-window request
 * through app::judge_navigation and acts on the verdict. WebKit either proceeds, or the request is
 * ignored and its address passed to the opener, or it is ignored and logged. The page origin and
 * the opener pointer live in a heap GuardState owned by the signal connection. Any exception while
 * judging is caught and the request is ignored.
 */
#include "platform/gtk/navigation_guard.hpp"

#include <exception>

#include "app/navigation_policy.hpp"
#include "logging/log.hpp"

namespace tomewright::platform::gtk {
namespace {

// Owned by the decide-policy connection and deleted by its destroy notify; the opener is borrowed,
// not owned.
struct GuardState {
    std::string page_origin;
    const services::LinkOpener* opener;
};

// Long addresses (a data: URL can carry a whole file) are cut in the log.
std::string loggable(std::string_view address) {
    constexpr std::size_t k_shown = 120;
    // A 300-character data: address is logged as its first 120 characters followed by "...".
    return address.size() <= k_shown ? std::string(address) : std::string(address.substr(0, k_shown)) + "...";
}

gboolean decide(const GuardState& state, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    // The cast holds because on_decide_policy passes on only navigation and new-window decisions,
    // both of which are navigation policy decisions.
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string address = uri != nullptr ? uri : "";

    switch (app::judge_navigation(address, state.page_origin)) {
        case app::NavigationVerdict::load:
            // A same-origin new window keeps WebKit's default: the view
            // creates no second window.
            return FALSE;
        case app::NavigationVerdict::hand_to_system:
            webkit_policy_decision_ignore(decision);
            // The opener logs its own failures; the page stays either way.
            (void)state.opener->open_address(address);
            return TRUE;
        case app::NavigationVerdict::refuse:
            webkit_policy_decision_ignore(decision);
            logging::warning("navigation", std::string("refused to ") +
                                               (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? "open "
                                                                                                       : "load ") +
                                               loggable(address));
            return TRUE;
    }
    // Reached only if judge_navigation returns a value that none of the cases above handles;
    // WebKit then applies its default.
    return FALSE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // Other decision types, such as responses, keep WebKit's default handling.
        return FALSE;
    }
    try {
        return decide(*static_cast<GuardState*>(data), decision, type);
    } catch (const std::exception& error) {
        // Failing closed: the page stays as it is.
        logging::warning("navigation", std::string("a navigation could not be judged: ") + error.what());
    } catch (...) {
        logging::warning("navigation", "a navigation could not be judged");
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

}  // namespace

void guard_navigation(WebKitWebView* view, std::string page_origin, const services::LinkOpener& opener) {
    auto* state = new GuardState{std::move(page_origin), &opener};
    g_signal_connect_data(view, "decide-policy", G_CALLBACK(on_decide_policy), state,
                          [](gpointer data, GClosure*) { delete static_cast<GuardState*>(data); }, GConnectFlags{});
}

}  // namespace tomewright::platform::gtk
