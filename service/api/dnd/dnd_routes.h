#pragma once

#include <string_view>

#include "api/context.h"
#include "http/router.h"

namespace tomewright::api {

using DndHandler = http::Response (*)(Context&, http::Request&);

// Adds "/frontend/<provider><tail>"; the handler reads the edition from the
// request's "provider" parameter, as it does on the routes that name it.
void add_dnd_route(http::Router& router, Context& context, std::string_view method, std::string_view provider,
                   std::string_view tail, DndHandler handler);

inline constexpr const char* k_dnd_providers[] = {"dnd5", "dnd2024"};

// The D&D sheets' own endpoints, one register function per area.
void register_dnd_health_routes(http::Router& router, Context& context);
void register_dnd_spell_routes(http::Router& router, Context& context);
void register_dnd_talent_routes(http::Router& router, Context& context);
void register_dnd_craft_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
