#pragma once

#include "api/context.h"
#include "api/system_routes.h"
#include "http/router.h"

namespace tomewright::api {

// The Daggerheart sheet's own endpoints, one register function per area.
void register_daggerheart_card_routes(http::Router& router, Context& context);
void register_daggerheart_config_routes(http::Router& router, Context& context);
void register_daggerheart_craft_routes(http::Router& router, Context& context);
void register_daggerheart_companion_routes(http::Router& router, Context& context);
void register_daggerheart_rest_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
