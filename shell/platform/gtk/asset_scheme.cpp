/*
 * Serves the shell's embedded assets to WebKit under a custom URI scheme. register_asset_scheme
 * keeps the table it is given in a heap SchemeState, which WebKit deletes through the
 * registration's destroy callback. Each request reaches on_request, which turns any exception into
 * an error reply, and then serve. serve checks the host, looks up the path and hands the body to
 * WebKit as a memory stream.
 */
#include "platform/gtk/asset_scheme.hpp"

#include <exception>
#include <string>
#include <string_view>

#include "app/page_origin.hpp"
#include "assets/served_asset.hpp"

namespace tomewright::platform::gtk {
namespace {

struct SchemeState {
    assets::AssetTable table;
};

// Every error from this file shares one GError domain and is told apart by its AssetErrorCode.
GQuark asset_error_quark() { return g_quark_from_static_string("tomewright-asset-error"); }

// The codes start at 1 and rise by one: invalid path 1, not found 2, corrupt 3, internal 4.
enum AssetErrorCode { k_invalid_path = 1, k_not_found, k_corrupt, k_internal };

void finish_with_error(WebKitURISchemeRequest* request, int code, std::string_view message) {
    GError* error = g_error_new(asset_error_quark(), code, "%.*s", static_cast<int>(message.size()), message.data());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

// Any ServeError value other than the three listed falls through to k_internal.
int error_code(assets::ServeError error) {
    switch (error) {
        case assets::ServeError::invalid_path: return k_invalid_path;
        case assets::ServeError::not_found: return k_not_found;
        case assets::ServeError::corrupt_asset: return k_corrupt;
    }
    return k_internal;
}

// Only the one host is served: the page's origin must stay unique.
bool is_own_host(std::string_view uri) {
    // A URI passes when it starts with app::k_start_url or equals app::k_page_origin exactly.
    return uri.starts_with(app::k_start_url) || uri == app::k_page_origin;
}

void serve(WebKitURISchemeRequest* request, const SchemeState& state) {
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    if (uri == nullptr || !is_own_host(uri)) {
        // A null URI is reported with an empty address rather than dereferenced.
        finish_with_error(request, k_not_found, "unknown host in " + std::string(uri ? uri : ""));
        return;
    }
    const char* path = webkit_uri_scheme_request_get_path(request);
    // A null path becomes "", and serve_asset decides what that means.
    auto served = assets::serve_asset(state.table, path ? path : "");
    if (!served) {
        finish_with_error(request, error_code(served.error()),
                          std::string(assets::describe(served.error())) + ": " + (path ? path : ""));
        return;
    }

    // The body moves into the stream without a copy; GLib frees it with the stream.
    auto* body = new std::string(std::move(served.value().body));
    // The free function deletes the std::string itself, so the buffer stays valid for as long as a
    // reference to bytes lives, even after serve returns.
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer data) { delete static_cast<std::string*>(data); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    // A std::string copy is made because WebKit needs a null-terminated type.
    const std::string content_type(served.value().content_type);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(g_bytes_get_size(bytes)),
                                     content_type.c_str());
    // Only this function's references are dropped here; the stream keeps its own reference to
    // bytes.
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
    try {
        // data is the SchemeState created in register_asset_scheme.
        serve(request, *static_cast<SchemeState*>(data));
    } catch (const std::exception& error) {
        // An exception from serve still ends the request, with the exception's text as the
        // message.
        finish_with_error(request, k_internal, error.what());
    } catch (...) {
        finish_with_error(request, k_internal, "internal error");
    }
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, assets::AssetTable table) {
    const std::string scheme(app::k_asset_scheme);
    webkit_web_context_register_uri_scheme(
        context, scheme.c_str(), on_request, new SchemeState{table},
        [](gpointer data) { delete static_cast<SchemeState*>(data); });

    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // Marked secure so pages count as a secure context, and CORS-enabled so their requests carry
    // an origin.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace tomewright::platform::gtk
