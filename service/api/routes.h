#pragma once

#include "api/context.h"
#include "http/router.h"

namespace tomewright::api {

// Every endpoint under /frontend/, one register function per area.
void register_routes(http::Router& router, Context& context);

void register_account_routes(http::Router& router, Context& context);
void register_notification_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
