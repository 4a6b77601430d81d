/*
 * Lets an automation client drive the one existing web view. enable_automation allows automation
 * and connects a handler whose heap state holds the view and the product name. That state is freed
 * when the handler is disconnected. Each session that starts is given the product name and build
 * version, and every create-web-view request it makes returns that same view.
 */
#include "platform/gtk/automation.hpp"

#include "app/build_settings.hpp"

namespace tomewright::platform::gtk {
namespace {

struct AutomationState {
    WebKitWebView* view;
    std::string product_name;
};

// The existing view is returned instead of a new one, so every session drives the same window.
WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
    return static_cast<AutomationState*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    const auto* state = static_cast<AutomationState*>(data);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, state->product_name.c_str());
    webkit_application_info_set_version(info, app::build_settings::k_version_major,
                                        app::build_settings::k_version_minor,
                                        app::build_settings::k_version_micro);
    webkit_automation_session_set_application_info(session, info);
    // Only the local reference to info is dropped here.
    webkit_application_info_unref(info);
    // The same state pointer is reused; it stays valid until the context's automation-started
    // handler is disconnected.
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

}  // namespace

void enable_automation(WebKitWebContext* context, WebKitWebView* view, const app::AppConfiguration& config) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    // product_name is copied, so config does not have to outlive the context.
    auto* state = new AutomationState{view, config.product_name};
    g_signal_connect_data(context, "automation-started", G_CALLBACK(on_automation_started), state,
                          [](gpointer data, GClosure*) { delete static_cast<AutomationState*>(data); },
                          GConnectFlags{});
}

}  // namespace tomewright::platform::gtk
