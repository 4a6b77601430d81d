/*
 * Serves the signed-in user's homebrew document, always in its normalised shape. A missing
 * document, one that does not parse, or one that fails normalize_homebrew is answered with the
 * empty homebrew.
 */
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/homebrew_document.h"
#include "api/routes.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/homebrews.h"

namespace tomewright::api {

void register_homebrew_routes(http::Router& router, Context& context) {
  router.add("GET", "/frontend/homebrews.json", [&context](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    auto db = context.store.acquire();
    auto stored = store::find_homebrew(*db, user->id);
    nlohmann::json document = stored ? nlohmann::json::parse(*stored, nullptr, false) : empty_homebrew();
    auto normalized = normalize_homebrew(document);
    return http::json_reply(200, normalized ? *normalized : empty_homebrew());
  });
}

}  // namespace tomewright::api
