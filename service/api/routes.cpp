/*
 * Registers every area's /frontend/ endpoints on one router, one call per area.
 * register_character_update_route and register_public_routes are declared beside these in routes.h
 * but are not called here.
 */
#include "api/routes.h"

#include "api/cthulhu7/cthulhu7_routes.h"
#include "api/fallout/fallout_routes.h"

namespace tomewright::api {

void register_routes(http::Router& router, Context& context) {
  register_account_routes(router, context);
  register_notification_routes(router, context);
  register_character_routes(router, context);
  register_dnd_routes(router, context);
  register_fallout_routes(router, context);
  register_cthulhu7_routes(router, context);
  register_cosmere_routes(router, context);
  register_pathfinder2_routes(router, context);
  register_daggerheart_routes(router, context);
  register_sheet_block_routes(router, context);
  register_homebrew_routes(router, context);
  register_monitoring_routes(router, context);
  register_user_routes(router, context);
  register_telegram_routes(router, context);
  register_feedback_routes(router, context);
  register_bot_page_routes(router, context);
  register_campaign_routes(router, context);
}

}  // namespace tomewright::api
