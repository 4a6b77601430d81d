#pragma once

#include "api/context.h"
#include "http/router.h"

namespace tomewright::api {

// The Fallout 2d20 sheet's own endpoints: the perks list and perk choice.
void register_fallout_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
