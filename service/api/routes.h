/*
 * Declares the single entry point and the per-area register functions. Each one takes the shared
 * router and the context its handlers use. The per-area functions live in this header so
 * routes.cpp reaches most of them through one include. Only the cthulhu7 and fallout ones come
 * from their own headers there.
 */
#pragma once

#include "api/context.h"
#include "http/router.h"

namespace tomewright::api {

// Every endpoint under /frontend/, one register function per area.
void register_routes(http::Router& router, Context& context);

// Each function adds its own area's routes. The Context passed in is shared by every handler the
// function registers.
void register_account_routes(http::Router& router, Context& context);
void register_notification_routes(http::Router& router, Context& context);
void register_character_routes(http::Router& router, Context& context);
void register_character_update_route(http::Router& router, Context& context);
void register_homebrew_routes(http::Router& router, Context& context);
void register_sheet_block_routes(http::Router& router, Context& context);
void register_monitoring_routes(http::Router& router, Context& context);

// Share links, sheet PDFs and avatars: outside /frontend/, no authorization.
void register_public_routes(http::Router& router, Context& context);
void register_user_routes(http::Router& router, Context& context);
void register_telegram_routes(http::Router& router, Context& context);
void register_feedback_routes(http::Router& router, Context& context);
void register_bot_page_routes(http::Router& router, Context& context);
void register_campaign_routes(http::Router& router, Context& context);
void register_dnd_routes(http::Router& router, Context& context);
void register_cosmere_routes(http::Router& router, Context& context);
void register_pathfinder2_routes(http::Router& router, Context& context);
void register_daggerheart_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
