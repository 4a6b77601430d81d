/*
 * Runs a caller's change to a row owned by the path's character, then refreshes the character, in
 * one transaction that commits only after both.
 */
#include "api/character_change.h"

#include <nlohmann/json.hpp>

#include "api/owner_access.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "store/connection_pool.h"

namespace tomewright::api {

http::Response change_character_row(Context& context, const http::Request& request, const store::User& user,
                                    const std::function<bool(store::Database&, std::string_view character_id)>& change) {
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, user);
  if (!scope) return scope.error();
  if (!change(*db, scope->owner.id)) return not_found(request);
  // The refresh runs only after a successful change and before commit, so both land together or
  // neither does.
  refresh_character(*db, scope->owner.id);
  tx.commit();
  return http::json_reply(200, nlohmann::json::object());
}

}  // namespace tomewright::api
