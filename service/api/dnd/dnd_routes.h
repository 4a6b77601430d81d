#pragma once

#include <string_view>

#include "api/context.h"
#include "api/provider_routes.h"
#include "http/router.h"

namespace tomewright::api {

inline constexpr const char* k_dnd_providers[] = {"dnd5", "dnd2024"};

// The D&D sheets' own endpoints, one register function per area.
void register_dnd_health_routes(http::Router& router, Context& context);
void register_dnd_spell_routes(http::Router& router, Context& context);
void register_dnd_talent_routes(http::Router& router, Context& context);
void register_dnd_craft_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
