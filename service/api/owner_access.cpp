/*
 * Works out whose records a request path names and what the signed-in user may do with them, for
 * characters, campaigns and, in one system, companions reached through their master character.
 * Each scope function reads the path parameters, loads the owning row, checks it against the user
 * and any `{provider}` parameter, and returns either an OwnerScope or the response to send. Every
 * refusal here is the same `not_found` reply, so a record that exists but is not the user's looks
 * the same as one that does not exist. `bonus_holder_scope` passes plain character paths to
 * `character_scope` and parses companion ids with `id_param`.
 */
#include "api/owner_access.h"

#include <charconv>

#include "crypto/record_ids.h"
#include "store/bonuses.h"

namespace tomewright::api {

Result<OwnerScope, http::Response> character_scope(store::Database& db, const http::Request& request,
                                                   const store::User& user) {
  using R = Result<OwnerScope, http::Response>;
  auto row = owned_character(db, request, user, Access::write);
  if (!row) return R::fail(row.error());
  if (auto provider = request.params.find("provider");
      provider != request.params.end() && provider->second != row->provider) {
    return R::fail(not_found(request));
  }
  return R::ok(OwnerScope{{store::Owner::Kind::character, row->id}, row->provider, row->user_id, false});
}

Result<BonusHolder, http::Response> bonus_holder_scope(store::Database& db, const http::Request& request,
                                                       const store::User& user) {
  using R = Result<BonusHolder, http::Response>;
  auto id = request.params.find("id");
  auto provider = request.params.find("provider");
  // A character id has 22 characters and a companion id at most 16 digits: the two never meet.
  bool companion_path = id != request.params.end() && !crypto::looks_like_record_id(id->second) &&
                        provider != request.params.end() && provider->second == "daggerheart";
  if (!companion_path) {
    auto scope = character_scope(db, request, user);
    if (!scope) return R::fail(scope.error());
    return R::ok(BonusHolder{std::move(*scope), std::nullopt});
  }
  auto companion_id = id_param(request, "id");
  if (!companion_id) return R::fail(not_found(request));
  // The companion's master character decides access. The checks below require that the user owns
  // it and that its provider matches the path's.
  auto master = store::find_companion_master(db, *companion_id);
  if (!master) return R::fail(not_found(request));
  auto row = store::find_character(db, *master);
  if (!row || row->user_id != user.id || row->provider != provider->second) return R::fail(not_found(request));
  // The scope names the master character, not the companion, and the companion's id travels beside
  // it in `companion_id`.
  return R::ok(BonusHolder{OwnerScope{{store::Owner::Kind::character, row->id}, row->provider, row->user_id, false},
                           companion_id});
}

Result<OwnerScope, http::Response> campaign_scope(store::Database& db, const http::Request& request,
                                                  const store::User& user) {
  using R = Result<OwnerScope, http::Response>;
  auto id = request.params.find("id");
  // Campaign ids are taken as text. Empty ids and ids longer than 64 characters are refused before
  // any lookup.
  if (id == request.params.end() || id->second.empty() || id->second.size() > 64) return R::fail(not_found(request));
  auto campaign = store::find_campaign(db, id->second);
  if (!campaign || !store::may_view_campaign(db, *campaign, user.id)) return R::fail(not_found(request));
  if (auto provider = request.params.find("provider");
      provider != request.params.end() && provider->second != campaign->provider) {
    return R::fail(not_found(request));
  }
  // `game_master` is true only when the user owns the campaign. Players who can merely view it get
  // false.
  return R::ok(OwnerScope{{store::Owner::Kind::campaign, campaign->id},
                          campaign->provider,
                          campaign->user_id,
                          campaign->user_id == user.id});
}

std::optional<std::int64_t> id_param(const http::Request& request, const char* name) {
  auto it = request.params.find(name);
  // At most 18 digits, so any accepted value fits in `int64_t` without overflow.
  if (it == request.params.end() || it->second.empty() || it->second.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  const char* end = it->second.data() + it->second.size();
  auto [ptr, ec] = std::from_chars(it->second.data(), end, value);
  // `from_chars` must consume the whole text, and only positive values pass. "42" gives 42, "0042"
  // gives 42, "-5" parses but is refused, and "+5" and "4x" fail to parse.
  if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
  return value;
}

}  // namespace tomewright::api
