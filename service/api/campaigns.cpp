// Campaigns: list, creation, search by id, the page, deletion, joining and leaving.
#include "api/campaigns.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "api/authentication.h"
#include "api/character_access.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "http/reply.h"
#include "store/campaigns.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "systems/system.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// Upper bound given to is_acceptable_name for the campaign name after trimming.
constexpr std::size_t k_max_name_length = 100;
// A fresh id colliding with a stored one is already unlikely; several in a row
// mean something else is wrong.
constexpr int k_id_attempts = 5;

json campaign_json(const store::CampaignRow& row) {
  return {{"id", row.id}, {"name", row.name}, {"provider", row.provider}};
}

json member_json(const store::CampaignMember& member) {
  return {{"id", member.id}, {"character_id", member.character_id}, {"name", member.name}};
}

// The campaign named by the path's {id}; any signed-in user who knows the id
// may find it, that is how players join.
Result<store::CampaignRow, http::Response> path_campaign(store::Database& db, const http::Request& request) {
  using R = Result<store::CampaignRow, http::Response>;
  // Normalizing first lets an id typed in upper case or with outer spaces find the row, while text
  // that cannot be an id is a 404 without a database query.
  auto id = normalize_campaign_id(request.params.at("id"));
  if (!id) return R::fail(not_found(request));
  auto row = store::find_campaign(db, *id);
  if (!row) return R::fail(not_found(request));
  return R::ok(std::move(*row));
}

// Only campaigns the store returns for the signed-in user's id are listed; none still replies with
// an empty array.
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  json campaigns = json::array();
  for (const auto& row : store::list_user_campaigns(*db, user->id)) campaigns.push_back(campaign_json(row));
  return http::json_reply(200, {{"campaigns", std::move(campaigns)}});
}

http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  // name and provider are dereferenced only after reader.ok() confirms that the object and both
  // strings were read.
  const json* form = reader.object(&*body, "campaign", "campaign");
  auto name = reader.string(form, "name", "campaign.name");
  auto provider = reader.string(form, "provider", "campaign.provider");
  if (!reader.ok()) return reader.failure();

  // The name is checked and stored trimmed, so one of only spaces fails the check.
  std::string_view trimmed = text::trim_ascii(*name);
  if (!text::is_acceptable_name(trimmed, k_max_name_length)) {
    return http::errors_reply(422, Message::campaign_name_invalid, request.locale);
  }
  // The provider must name a system that find_system knows; the campaign keeps it and join
  // compares characters against it.
  if (!systems::find_system(*provider)) return http::errors_reply(422, Message::provider_unknown, request.locale);

  store::CampaignRow row{.id = {}, .user_id = user->id, .provider = *provider, .name = std::string(trimmed)};
  auto db = context.store.acquire();
  // A fresh id is drawn for each attempt. Only a unique-constraint violation retries: four
  // collisions then success still replies 201, while a fifth collision or any other store error
  // rethrows.
  for (int attempt = 1;; ++attempt) {
    row.id = generate_campaign_id();
    try {
      store::insert_campaign(*db, row);
      break;
    } catch (const store::StoreError& e) {
      if (!e.is_unique_violation() || attempt == k_id_attempts) throw;
    }
  }
  return http::json_reply(201, {{"campaign", campaign_json(row)}});
}

// Replies with id, name and provider only, without a membership check: knowing the id is enough to
// find the campaign to join.
http::Response search(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto campaign = path_campaign(*db, request);
  if (!campaign) return campaign.error();
  return http::json_reply(200, {{"campaign", campaign_json(*campaign)}});
}

http::Response fetch(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto campaign = path_campaign(*db, request);
  if (!campaign) return campaign.error();
  json reply = campaign_json(*campaign);
  // True only when the signed-in user created the campaign.
  reply["own"] = campaign->user_id == user->id;
  // Someone who only knows the id sees the page to join from, not who plays:
  // a member's character id opens that character's public sheet.
  json characters = json::array();
  if (store::may_view_campaign(*db, *campaign, user->id)) {
    for (const auto& member : store::list_campaign_members(*db, campaign->id)) characters.push_back(member_json(member));
  }
  reply["characters"] = std::move(characters);
  return http::json_reply(200, {{"campaign", std::move(reply)}});
}

// Only the creator may delete. A non-owner who may view the campaign gets 403; anyone else gets
// the same 404 as a missing campaign.
http::Response remove(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto campaign = path_campaign(*db, request);
  if (!campaign) return campaign.error();
  if (campaign->user_id != user->id) {
    if (!store::may_view_campaign(*db, *campaign, user->id)) return not_found(request);
    return http::errors_reply(403, Message::campaign_owner_only, request.locale);
  }
  // delete_campaign also receives the user id; a false result is answered as a missing campaign.
  if (!store::delete_campaign(*db, campaign->id, user->id)) return not_found(request);
  return http::json_reply(200, json::object());
}

http::Response join(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto character_id = reader.string(&*body, "character_id", "character_id");
  if (!reader.ok()) return reader.failure();

  auto db = context.store.acquire();
  // The transaction spans the lookups, the insert and the read-back; every early return below
  // leaves it uncommitted.
  store::Transaction tx(*db);
  auto campaign = path_campaign(*db, request);
  if (!campaign) return campaign.error();
  // Someone else's character reads as a missing one, so ids cannot be probed.
  auto character = store::find_character(*db, *character_id);
  if (!character || character->user_id != user->id) return not_found(request);
  // A character can only join a campaign of its own game system.
  if (character->provider != campaign->provider) {
    return http::errors_reply(422, Message::campaign_wrong_system, request.locale);
  }
  // A false result from the insert is answered as an existing membership.
  if (!store::add_campaign_member(*db, campaign->id, character->id)) {
    return http::errors_reply(422, Message::campaign_already_joined, request.locale);
  }
  json member;
  // The member list is read back to find the new membership's entry, matched by character id, so
  // the reply carries its id.
  for (const auto& m : store::list_campaign_members(*db, campaign->id)) {
    if (m.character_id == character->id) member = member_json(m);
  }
  tx.commit();
  return http::json_reply(201, {{"campaign_character", std::move(member)}});
}

// The query's character_id is matched against the membership id (m.id), not the character's own
// id.
http::Response leave(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto text = query_value(request, "character_id");
  if (!text) return http::errors_reply(400, {i18n::message_text(Message::member_missing, request.locale, "character_id")});
  std::int64_t membership_id = 0;
  // The whole text must parse as a positive integer: "12" passes, while "12a", "-3", "0" and an
  // empty value each get 400.
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), membership_id);
  if (error != std::errc() || end != text->data() + text->size() || membership_id <= 0) {
    return http::errors_reply(400, {i18n::message_text(Message::member_wrong_type, request.locale, "character_id")});
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto campaign = path_campaign(*db, request);
  if (!campaign) return campaign.error();
  // Users who may not view the campaign get the same 404 as for a missing one.
  if (!store::may_view_campaign(*db, *campaign, user->id)) return not_found(request);
  std::optional<store::CampaignMember> member;
  for (auto& m : store::list_campaign_members(*db, campaign->id)) {
    if (m.id == membership_id) member = std::move(m);
  }
  if (!member) return not_found(request);
  // The campaign's creator may remove any membership and a character's owner their own; anyone
  // else who can view gets 403.
  if (campaign->user_id != user->id && member->character_user_id != user->id) {
    return http::errors_reply(403, Message::campaign_leave_forbidden, request.locale);
  }
  // A false result from the delete is a 404 and nothing is committed.
  if (!store::delete_campaign_member(*db, campaign->id, membership_id)) return not_found(request);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_campaign_routes(http::Router& router, Context& context) {
  // Wraps a free handler as a router callback holding context by reference, so context must
  // outlive the router.
  auto bind = [&context](http::Response (*handler)(Context&, http::Request&)) {
    return [&context, handler](http::Request& request) { return handler(context, request); };
  };
  router.add("GET", "/frontend/campaigns.json", bind(list));
  router.add("POST", "/frontend/campaigns.json", bind(create));
  router.add("GET", "/frontend/campaigns/{id}.json", bind(fetch));
  router.add("DELETE", "/frontend/campaigns/{id}.json", bind(remove));
  // GET on join.json is the search by id; POST joins and DELETE leaves.
  router.add("GET", "/frontend/campaigns/{id}/join.json", bind(search));
  router.add("POST", "/frontend/campaigns/{id}/join.json", bind(join));
  router.add("DELETE", "/frontend/campaigns/{id}/join.json", bind(leave));
}

}  // namespace tomewright::api
