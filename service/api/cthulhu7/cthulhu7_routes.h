#pragma once

#include "api/context.h"
#include "http/router.h"

namespace tomewright::api {

// The Call of Cthulhu sheet's own endpoints: a custom item or weapon made
// from the item-adding form.
void register_cthulhu7_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
