/*
 * Routes each request in a fixed order: the fault control endpoint, OPTIONS, injected faults, the
 * API under /frontend, optional public routes, then static files. handle wraps routing with locale
 * selection before it and the common reply fields and access logging after it, so every reply
 * returned from route gets CORS and nosniff.
 */
#include "http/dispatcher.h"

#include "http/cors.h"
#include "http/reply.h"

namespace tomewright::http {
namespace {

constexpr std::string_view k_api_prefix = "/frontend/";

// Matches "/frontend" itself and anything under "/frontend/", but not "/frontendx".
bool is_api_path(std::string_view path) { return path.starts_with(k_api_prefix) || path == "/frontend"; }

}  // namespace

void choose_request_locale(Request& request) {
  if (auto header = request.headers.find("Accept-Language")) {
    // A header that names no known locale falls back to English; without the header the Request
    // default stays.
    request.locale = i18n::locale_from_accept_language(*header).value_or(i18n::Locale::en);
  }
}

void finish_reply(const Request& request, Response& response) {
  apply_cors(request, response);
  response.headers.set("X-Content-Type-Options", "nosniff");
}

Response Dispatcher::route(Request& request) const {
  if (m_faults) {
    // Checked before apply, so no fault rule can make the control endpoint itself unreachable.
    if (auto control = m_faults->control(request)) return std::move(*control);
  }
  if (request.method == "OPTIONS") return options_reply(request);
  // Preflights above stay untouched, so a browser sees the injected failure itself.
  if (m_faults) {
    // A matching fault replaces the reply before any handler runs; a delay rule returns nothing
    // here and routing continues.
    if (auto fault = m_faults->apply(request)) return std::move(*fault);
  }
  // API paths never fall through to public routes or static files, even when no API route matches.
  if (is_api_path(request.path)) return m_api.dispatch(request);
  if (m_public) {
    if (auto response = m_public->try_dispatch(request)) return std::move(*response);
  }
  // Without a client build, anything not claimed by the API or the public routes is a 404.
  if (!m_static_files) return errors_reply(404, i18n::Message::not_found, request.locale);
  if (request.method != "GET" && request.method != "HEAD") {
    Response response = errors_reply(405, i18n::Message::method_not_allowed, request.locale);
    response.headers.set("Allow", "GET, HEAD, OPTIONS");
    return response;
  }
  return m_static_files->serve(request);
}

Response Dispatcher::handle(Request& request) const {
  auto started = std::chrono::steady_clock::now();
  choose_request_locale(request);
  Response response = route(request);
  finish_reply(request, response);
  // The measured time covers routing and the finishing fields, on the steady clock.
  if (m_log) m_log->record(request, response, std::chrono::steady_clock::now() - started);
  return response;
}

}  // namespace tomewright::http
