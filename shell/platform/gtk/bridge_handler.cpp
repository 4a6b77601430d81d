/*
 * Connects a web view's script messages to the bridge dispatcher. install_bridge creates one heap
 * BridgeState that two signal handlers share. on_load_changed records the committed page address.
 * on_message turns each posted string into a dispatch carrying that address and the window label.
 * The state is deleted when the view's load-changed handler is disconnected. Replies go back
 * through a shared PendingReply, which holds WebKit's reply object until the service answers.
 */
#include "platform/gtk/bridge_handler.hpp"

#include <exception>
#include <memory>
#include <string>

#include "logging/log.hpp"
#include "platform/gtk/bridge_scripts.hpp"
#include "services/arguments.hpp"

namespace tomewright::platform::gtk {
namespace {

struct BridgeState {
    const bridge::Dispatcher* dispatcher;
    std::string window_label;
    // The address of the document the view has committed to. The view's
    // current URI changes as soon as a navigation starts, while the old page
    // can still send messages, so it is not what a message is judged by.
    std::string committed_uri;
};

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    // committed_uri stays empty until the first commit. Until then, origin_of gives an empty
    // origin and the dispatcher refuses every message.
    if (event == WEBKIT_LOAD_COMMITTED) {
        const char* uri = webkit_web_view_get_uri(view);
        static_cast<BridgeState*>(data)->committed_uri = uri != nullptr ? uri : "";
    }
}

// Owns the reference a reply needs until the service answers.
struct PendingReply {
    // The reference is taken here and released in the destructor. Copying is deleted, so the
    // release happens exactly once, and shared_ptr shares the one object.
    explicit PendingReply(WebKitScriptMessageReply* message) : reply(webkit_script_message_reply_ref(message)) {}
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;
    ~PendingReply() { webkit_script_message_reply_unref(reply); }

    WebKitScriptMessageReply* reply;
};

// Answers are built in a context of the shell's own: the one the message
// arrived in belongs to WebKit, which may drop it before a late answer.
JSCContext* answer_context() {
    // Created on first use and kept for the life of the process.
    static JSCContext* context = jsc_context_new();
    return context;
}

void answer(const PendingReply& pending, const services::CommandResult& result) {
    if (result) {
        // Success goes back as JSON text in a JS string; the page world script parses it again.
        const std::string text = services::to_json_text(result.value());
        JSCValue* value = jsc_value_new_string(answer_context(), text.c_str());
        webkit_script_message_reply_return_value(pending.reply, value);
        g_object_unref(value);
    } else {
        // The error text becomes the rejection the bridge world script reads as error.message.
        webkit_script_message_reply_return_error_message(pending.reply, result.error().c_str());
    }
}

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
    const auto& state = *static_cast<BridgeState*>(data);
    // shared_ptr lets the reply outlive this call, since a service may answer after on_message
    // returns.
    auto pending = std::make_shared<PendingReply>(reply);
    try {
        // Any non-string value, such as an object, is answered with an error right away.
        if (!jsc_value_is_string(value)) {
            answer(*pending, fail(std::string("malformed message: the bridge carries JSON text")));
            return TRUE;
        }
        // jsc_value_to_string returns a newly allocated string, which is freed with g_free once
        // copied.
        gchar* raw = jsc_value_to_string(value);
        const std::string text = raw != nullptr ? raw : "";
        g_free(raw);
        // Caller holds views into state, and the address is the committed one at the moment the
        // message arrives.
        state.dispatcher->dispatch({state.window_label, state.committed_uri}, text,
                                   [pending](services::CommandResult result) { answer(*pending, result); });
    } catch (const std::exception& error) {
        logging::warning("bridge", std::string("a message could not be handled: ") + error.what());
        answer(*pending, fail(std::string("the shell could not handle the message")));
    } catch (...) {
        answer(*pending, fail(std::string("the shell could not handle the message")));
    }
    // TRUE on every path, because each path either answers or hands the reply on to dispatch.
    return TRUE;
}

void add_script(WebKitUserContentManager* content, const std::string& source, const char* world,
                const char* const* allow_list) {
    // A null world means the page's own world; otherwise the named isolated world is used. Both
    // inject into the top frame only, at document start, limited to the allow list.
    WebKitUserScript* script =
        world == nullptr
            ? webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr)
            : webkit_user_script_new_for_world(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world, allow_list,
                                               nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
}

}  // namespace

void install_bridge(WebKitWebView* view, WebKitUserContentManager* content, const bridge::Dispatcher& dispatcher,
                    std::string window_label, const std::string& page_origin, bool intercept_link_clicks) {
    auto* state = new BridgeState{&dispatcher, std::move(window_label), {}};
    g_signal_connect_data(view, "load-changed", G_CALLBACK(on_load_changed), state,
                          [](gpointer data, GClosure*) { delete static_cast<BridgeState*>(data); }, GConnectFlags{});

    const std::string pattern = page_origin + "/*";
    // WebKit expects a null-terminated array of patterns.
    const char* const allow_list[] = {pattern.c_str(), nullptr};
    // Both scripts get the same allow list, so neither runs on pages outside the origin.
    add_script(content, page_world_script(intercept_link_clicks), nullptr, allow_list);
    add_script(content, bridge_world_script(), k_bridge_world, allow_list);

    // The handler is registered in the isolated world, where the bridge world script looks for it.
    webkit_user_content_manager_register_script_message_handler_with_reply(content, k_bridge_handler, k_bridge_world);
    // The detail suffix limits the connection to this handler's messages.
    const std::string signal = std::string("script-message-with-reply-received::") + k_bridge_handler;
    g_signal_connect(content, signal.c_str(), G_CALLBACK(on_message), state);
}

}  // namespace tomewright::platform::gtk
