#pragma once

#include "api/context.h"
#include "http/router.h"

namespace tomewright::api {

// The endpoints of the blocks every sheet shares: items, notes, bonuses,
// custom resources, features, weapon tags.
void register_item_routes(http::Router& router, Context& context);
void register_item_info_routes(http::Router& router, Context& context);
void register_note_routes(http::Router& router, Context& context);
void register_item_action_routes(http::Router& router, Context& context);
void register_item_sending_routes(http::Router& router, Context& context);
void register_homebrew_item_routes(http::Router& router, Context& context);
void register_bonus_routes(http::Router& router, Context& context);
void register_custom_resource_routes(http::Router& router, Context& context);
void register_feature_routes(http::Router& router, Context& context);
void register_tag_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
