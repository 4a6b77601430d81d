/*
 * Registers the Pathfinder 2 rest, spell and talent routes, then the shared companion routes under
 * the "pathfinder2" provider.
 */
#include "api/pathfinder2/pathfinder2_routes.h"

#include "api/routes.h"

namespace tomewright::api {

void register_pathfinder2_routes(http::Router& router, Context& context) {
  register_pathfinder2_rest_routes(router, context);
  register_pathfinder2_spell_routes(router, context);
  register_pathfinder2_talent_routes(router, context);
  register_companion_routes(router, context, "pathfinder2");
}

}  // namespace tomewright::api
