#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http/message.h"

namespace tomewright::http {

using Handler = std::function<Response(Request&)>;

// Routes by method and path pattern. A pattern segment is a literal or a
// parameter with an optional literal suffix: "/frontend/characters/{id}.json".
class Router {
public:
  void add(std::string method, std::string_view pattern, Handler handler);

  // Runs the matching handler; answers 404 or 405 (with Allow) itself, and
  // 500 when a handler throws, so no failure escapes into the transport.
  // HEAD is served by the GET route.
  Response dispatch(Request& request) const;

  // As dispatch, but nothing when no route's pattern matches the path, so the
  // caller can hand the request on (public addresses before static files).
  std::optional<Response> try_dispatch(Request& request) const;

private:
  struct Segment {
    std::string literal;  // whole segment, or the suffix after a parameter
    std::string param;    // empty for a literal segment
  };
  struct Route {
    std::string method;
    std::vector<Segment> segments;
    Handler handler;
  };

  static bool match(const Route& route, const std::vector<std::string_view>& parts, Request& request);

  std::vector<Route> m_routes;
};

}  // namespace tomewright::http
