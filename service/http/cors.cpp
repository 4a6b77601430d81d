/*
 * Answers OPTIONS requests and adds CORS fields to replies. Both decide by whether Origin equals
 * the shell origin exactly, and options_reply ends by calling apply_cors, so a preflight carries
 * the same origin fields as an ordinary reply.
 */
#include "http/cors.h"

namespace tomewright::http {
namespace {

bool from_shell(const Request& request) {
  auto origin = request.headers.find("Origin");
  return origin && *origin == k_shell_origin;
}

constexpr const char* k_allowed_methods = "GET, POST, PATCH, DELETE, OPTIONS";

}  // namespace

Response options_reply(const Request& request) {
  Response response;
  response.status = 204;
  response.headers.set("Allow", k_allowed_methods);
  // The preflight fields go out only for a real preflight from the shell, marked by
  // Access-Control-Request-Method; a plain OPTIONS gets just Allow.
  if (from_shell(request) && request.headers.find("Access-Control-Request-Method")) {
    response.headers.set("Access-Control-Allow-Methods", k_allowed_methods);
    response.headers.set("Access-Control-Allow-Headers", "Authorization, Content-Type");
    // A browser may reuse this preflight answer for 600 seconds.
    response.headers.set("Access-Control-Max-Age", "600");
  }
  apply_cors(request, response);
  return response;
}

void apply_cors(const Request& request, Response& response) {
  // Replies differ by Origin, so caches must keep them apart.
  response.headers.set("Vary", "Origin");
  // Any other origin, or no Origin at all, gets no Allow-Origin field, so a browser keeps the
  // reply from cross-origin scripts.
  if (!from_shell(request)) return;
  response.headers.set("Access-Control-Allow-Origin", std::string(k_shell_origin));
}

}  // namespace tomewright::http
