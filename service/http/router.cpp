/*
 * Routes requests by splitting paths on slashes and comparing them segment by segment with each
 * route's pattern, in registration order. add turns a pattern into segments once. try_dispatch
 * runs the first route whose path and method both match. When only paths match, it builds a 405
 * from those routes' methods. dispatch adds the 404 when no path matched.
 */
#include "http/router.h"

#include <exception>
#include <iostream>

#include "http/reply.h"
#include "http/url.h"

namespace tomewright::http {
namespace {

// Drops one leading slash and keeps empty segments: "/a//b/" gives a, empty, b, empty, and "/"
// gives one empty segment, so trailing slashes must agree between pattern and path.
std::vector<std::string_view> split_path(std::string_view path) {
  std::vector<std::string_view> parts;
  if (path.starts_with('/')) path.remove_prefix(1);
  while (true) {
    auto slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

}  // namespace

void Router::add(std::string method, std::string_view pattern, Handler handler) {
  Route route{std::move(method), {}, std::move(handler)};
  for (std::string_view part : split_path(pattern)) {
    Segment segment;
    // Only a leading brace starts a parameter: "{id}.json" gives param id with literal suffix
    // ".json".
    if (part.starts_with('{')) {
      auto close = part.find('}');
      segment.param = std::string(part.substr(1, close - 1));
      segment.literal = std::string(part.substr(close + 1));
    } else {
      segment.literal = std::string(part);
    }
    route.segments.push_back(std::move(segment));
  }
  m_routes.push_back(std::move(route));
}

bool Router::match(const Route& route, const std::vector<std::string_view>& parts, Request& request) {
  if (parts.size() != route.segments.size()) return false;
  std::map<std::string, std::string, std::less<>> params;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Segment& segment = route.segments[i];
    std::string_view part = parts[i];
    if (segment.param.empty()) {
      if (part != segment.literal) return false;
      continue;
    }
    // The suffix must match and leave at least one character: "7.json" against {id}.json gives id
    // 7, while ".json" alone fails.
    if (!part.ends_with(segment.literal) || part.size() == segment.literal.size()) return false;
    auto value = percent_decode(part.substr(0, part.size() - segment.literal.size()), false);
    // A value that fails to decode or decodes to empty rejects this route, so the next one is
    // tried.
    if (!value || value->empty()) return false;
    params.emplace(segment.param, std::move(*value));
  }
  request.params = std::move(params);
  return true;
}

Response Router::dispatch(Request& request) const {
  if (auto response = try_dispatch(request)) return std::move(*response);
  return errors_reply(404, i18n::Message::not_found, request.locale);
}

std::optional<Response> Router::try_dispatch(Request& request) const {
  const std::vector<std::string_view> parts = split_path(request.path);
  // A HEAD request runs the GET route's handler.
  const std::string_view method = request.method == "HEAD" ? std::string_view("GET") : request.method;
  std::string allowed;
  for (const Route& route : m_routes) {
    if (!match(route, parts, request)) continue;
    if (route.method == method) {
      // A throwing handler is logged and answered with 500, and the search stops there instead of
      // trying later routes.
      try {
        return route.handler(request);
      } catch (const std::exception& e) {
        std::cerr << "error: " << request.method << ' ' << request.path << ": " << e.what() << '\n';
      } catch (...) {
        std::cerr << "error: " << request.method << ' ' << request.path << ": unknown failure\n";
      }
      return errors_reply(500, i18n::Message::internal_error, request.locale);
    }
    if (allowed.find(route.method) == std::string::npos) {
      if (!allowed.empty()) allowed += ", ";
      allowed += route.method;
    }
  }
  if (allowed.empty()) return std::nullopt;
  Response response = errors_reply(405, i18n::Message::method_not_allowed, request.locale);
  // Allow adds HEAD when GET is listed, and OPTIONS always.
  if (allowed.find("GET") != std::string::npos) allowed += ", HEAD";
  response.headers.set("Allow", allowed + ", OPTIONS");
  return response;
}

}  // namespace tomewright::http
