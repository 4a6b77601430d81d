#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "api/context.h"
#include "api/system_routes.h"
#include "http/router.h"

namespace tomewright::api {

// The Pathfinder 2 sheet's own endpoints, one register function per area.
void register_pathfinder2_rest_routes(http::Router& router, Context& context);
void register_pathfinder2_spell_routes(http::Router& router, Context& context);
void register_pathfinder2_talent_routes(http::Router& router, Context& context);
// Companions are addressed the same way by any system that keeps them.
void register_companion_routes(http::Router& router, Context& context, std::string_view provider);

}  // namespace tomewright::api
