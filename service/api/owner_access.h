#pragma once

#include <optional>
#include <string>

#include "api/character_access.h"
#include "store/campaigns.h"
#include "store/owned_items.h"

namespace tomewright::api {

// Whose items or notes a path names, and what the user may do with them.
struct OwnerScope {
  store::Owner owner;
  std::string provider;
  std::int64_t owner_user_id = 0;  // the character's player or the campaign's game master
  bool game_master = false;        // campaign scope: the user owns the campaign
};

// The character of the path's {id}, the user's own (write access), with the
// path's {provider} when there is one. Anything else is a 404.
Result<OwnerScope, http::Response> character_scope(store::Database& db, const http::Request& request,
                                                   const store::User& user);

// Whose bonuses a path names: the character of the path's {id}, as
// character_scope, or, for a system whose companions carry bonuses of their
// own, a companion's id in its place. A companion is reached only through its
// master, whose owner alone may see or change its bonuses.
struct BonusHolder {
  OwnerScope scope;
  std::optional<std::int64_t> companion_id;
};
Result<BonusHolder, http::Response> bonus_holder_scope(store::Database& db, const http::Request& request,
                                                       const store::User& user);

// The campaign of the path's {id}, visible to its game master and to the
// players of its characters; {provider} must be the campaign's.
Result<OwnerScope, http::Response> campaign_scope(store::Database& db, const http::Request& request,
                                                  const store::User& user);

// "{item}" and similar integer path parameters.
std::optional<std::int64_t> id_param(const http::Request& request, const char* name);

}  // namespace tomewright::api
