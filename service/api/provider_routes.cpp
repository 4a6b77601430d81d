/*
 * Registers a handler under "/frontend/<provider><tail>" through a wrapper that writes the
 * provider name into the request's parameters before each call.
 */
#include "api/provider_routes.h"

#include <string>

namespace tomewright::api {

void add_provider_route(http::Router& router, Context& context, std::string_view method, std::string_view provider,
                        std::string_view tail, ProviderHandler handler) {
  // The lambda holds `context` by reference and copies only the provider text, so the Context must
  // outlive the router.
  router.add(std::string(method), "/frontend/" + std::string(provider) + std::string(tail),
             [&context, provider = std::string(provider), handler](http::Request& request) {
               request.params["provider"] = provider;
               return handler(context, request);
             });
}

}  // namespace tomewright::api
