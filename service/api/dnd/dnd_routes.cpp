#include "api/dnd/dnd_routes.h"

#include "api/routes.h"

#include <string>

namespace tomewright::api {

void add_dnd_route(http::Router& router, Context& context, std::string_view method, std::string_view provider,
                   std::string_view tail, DndHandler handler) {
  router.add(std::string(method), "/frontend/" + std::string(provider) + std::string(tail),
             [&context, provider = std::string(provider), handler](http::Request& request) {
               request.params["provider"] = provider;
               return handler(context, request);
             });
}

void register_dnd_routes(http::Router& router, Context& context) {
  register_dnd_health_routes(router, context);
  register_dnd_spell_routes(router, context);
  register_dnd_talent_routes(router, context);
  register_dnd_craft_routes(router, context);
}

}  // namespace tomewright::api
