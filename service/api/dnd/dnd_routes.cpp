/*
 * Registers every D&D-specific endpoint by calling the health, spell, talent and craft register
 * functions in turn on one router and context.
 */
#include "api/dnd/dnd_routes.h"

#include "api/routes.h"

#include <string>

namespace tomewright::api {

void register_dnd_routes(http::Router& router, Context& context) {
  register_dnd_health_routes(router, context);
  register_dnd_spell_routes(router, context);
  register_dnd_talent_routes(router, context);
  register_dnd_craft_routes(router, context);
}

}  // namespace tomewright::api
