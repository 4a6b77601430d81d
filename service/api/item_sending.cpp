// Items sent between a campaign and its characters: from a campaign storage
// to a member's backpack, or from a character's state to the campaign's
// shared storage.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/item_records.h"
#include "api/json_body.h"
#include "api/json_member.h"
#include "api/sheet_block_routes.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "store/characters.h"
#include "store/connection_pool.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// Scans the campaign's member list for the character's id.
bool plays_in(store::Database& db, const std::string& campaign_id, const std::string& character_id) {
  auto members = store::list_campaign_members(db, campaign_id);
  return std::any_of(members.begin(), members.end(),
                     [&](const store::CampaignMember& m) { return m.character_id == character_id; });
}

http::Response send_item(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* sent = reader.object(&*body, "character_item", "character_item");
  auto state = sent ? reader.string(sent, "state", "character_item.state") : std::nullopt;
  auto character_id = sent ? reader.string(sent, "character_id", "character_item.character_id") : std::nullopt;
  // Once the reader reports no errors, sent, state and character_id are all present, so the
  // dereferences below rely on this check.
  if (!reader.ok()) return reader.failure();
  // An absent amount reads as null and fails the integer check, giving the same 422 as a value out
  // of range.
  const json& amount = member_or_null(*sent, "amount");
  if (!amount.is_number_integer() || amount.get<std::int64_t>() < 1 || amount.get<std::int64_t>() > k_max_item_count) {
    return refuse(422, Message::item_amount_invalid, request);
  }
  // Only a JSON boolean true selects the campaign-to-character direction; any other value, or
  // none, sends from the character.
  bool for_campaign = member_or_null(*sent, "for_campaign") == true;
  auto item_id = id_param(request, "item");
  if (!item_id) return not_found(request);

  auto db = context.store.acquire();
  // The changes are committed only at the end, so each early return below leaves before the
  // commit.
  store::Transaction tx(*db);
  auto campaign = campaign_scope(*db, request, *user);
  if (!campaign) return campaign.error();
  auto character = store::find_character(*db, *character_id);
  // The character must belong to the campaign whichever way the items travel.
  if (!character || !plays_in(*db, campaign->owner.id, character->id)) {
    return refuse(422, Message::send_target_invalid, request);
  }
  store::Owner character_owner{store::Owner::Kind::character, character->id};
  // If for_campaign is set, copies go from the campaign to the character's backpack; if not, they
  // go from the character to the campaign's shared storage.
  const store::Owner& from = for_campaign ? campaign->owner : character_owner;
  const store::Owner& to = for_campaign ? character_owner : campaign->owner;
  // Only the character's own user may send from it; sending from the campaign needs just the
  // access that campaign_scope grants.
  if (!for_campaign && character->user_id != user->id) return not_found(request);
  auto states = owner_states(from);
  if (std::find(states.begin(), states.end(), *state) == states.end()) {
    // The echoed state is cut to 40 characters so a long value cannot swell the message.
    return refuse(422, Message::item_state_invalid, request, state->substr(0, 40));
  }
  // Players may send from the campaign's shared storage; only the game master may draw on hidden
  // storage.
  if (for_campaign && *state == "hidden" && !campaign->game_master) {
    return refuse(403, Message::hidden_storage_owner_only, request);
  }
  auto item = store::find_owned_item(*db, from, *item_id);
  if (!item) return not_found(request);
  // Copies are taken before they are added, so a shortfall stops the request before the
  // destination changes.
  if (!take_copies(*db, *item, *state, amount.get<std::int64_t>())) return refuse(422, Message::item_not_enough, request);
  add_copies(*db, to, *item, for_campaign ? "backpack" : "shared", amount.get<std::int64_t>());
  // The character's held items change in both directions, so its derived values are refreshed
  // either way.
  refresh_character(*db, character->id);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_item_sending_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/{provider}/campaigns/{id}/items/{item}/send_item.json",
             [&context](http::Request& r) { return send_item(context, r); });
}

}  // namespace tomewright::api
