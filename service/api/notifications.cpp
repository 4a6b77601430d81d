#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/routes.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/notifications.h"

namespace tomewright::api {

void register_notification_routes(http::Router& router, Context& context) {
  router.add("GET", "/frontend/users/notifications/unread.json", [&context](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    auto db = context.store.acquire();
    return http::json_reply(200, {{"unread", store::count_unread_notifications(*db, user->id)}});
  });
}

}  // namespace tomewright::api
