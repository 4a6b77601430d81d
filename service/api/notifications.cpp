// The user's notifications: the unread count for the badge, and the list,
// which marks what it shows as read.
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

  router.add("GET", "/frontend/users/notifications.json", [&context](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    auto db = context.store.acquire();
    nlohmann::json list = nlohmann::json::array();
    // `read` tells how each stood before this request, so the client opens the new ones.
    for (const store::Notification& n : store::take_notifications(*db, user->id)) {
      list.push_back(
          {{"id", n.id}, {"title", n.title}, {"value", n.text}, {"created_at", n.created_at}, {"read", n.read}});
    }
    return http::json_reply(200, {{"notifications", std::move(list)}});
  });
}

}  // namespace tomewright::api
