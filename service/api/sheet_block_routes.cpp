/*
 * Registers the endpoints of every block that sheets share on one router by calling each block's
 * own registration in turn with the same context, so a caller needs only this one call.
 */
#include "api/routes.h"
#include "api/sheet_block_routes.h"

namespace tomewright::api {

void register_sheet_block_routes(http::Router& router, Context& context) {
  register_item_routes(router, context);
  register_item_info_routes(router, context);
  register_note_routes(router, context);
  register_item_action_routes(router, context);
  register_item_sending_routes(router, context);
  register_homebrew_item_routes(router, context);
  register_bonus_routes(router, context);
  register_custom_resource_routes(router, context);
  register_feature_routes(router, context);
  register_tag_routes(router, context);
}

}  // namespace tomewright::api
