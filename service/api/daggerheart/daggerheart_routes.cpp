/*
 * Registers the Daggerheart sheet's endpoints by calling each area's register function in turn;
 * the rest area also adds the project routes.
 */
#include "api/daggerheart/daggerheart_routes.h"

#include "api/routes.h"

namespace tomewright::api {

void register_daggerheart_routes(http::Router& router, Context& context) {
  register_daggerheart_card_routes(router, context);
  register_daggerheart_config_routes(router, context);
  register_daggerheart_craft_routes(router, context);
  register_daggerheart_companion_routes(router, context);
  register_daggerheart_rest_routes(router, context);
}

}  // namespace tomewright::api
