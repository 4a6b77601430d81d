// The items of a character or a campaign: list, add, change counts and notes,
// remove. A campaign's hidden storage is its game master's alone.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/item_records.h"
#include "api/json_body.h"
#include "api/sheet_block_routes.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// The limit on notes is counted in code points, not bytes.
constexpr std::size_t k_max_item_note = 2000;

using ScopeFn = Result<OwnerScope, http::Response> (*)(store::Database&, const http::Request&, const store::User&);

// A player of a campaign does not learn of items that lie only in the game
// master's storage.
bool visible_to(const store::OwnedItem& item, const OwnerScope& scope) {
  // A character's own scope and the game master see every item; a player sees only items with a
  // positive count in a state other than hidden.
  if (scope.owner.kind == store::Owner::Kind::character || scope.game_master) return true;
  json states = parse_object(item.states);
  for (const auto& [key, value] : states.items()) {
    if (key != "hidden" && value.is_number_integer() && value.get<std::int64_t>() > 0) return true;
  }
  return false;
}

// Derived values follow the items a character uses and carries.
void after_change(store::Database& db, const OwnerScope& scope) {
  if (scope.owner.kind == store::Owner::Kind::character) refresh_character(db, scope.owner.id);
}

http::Response list_items(Context& context, http::Request& request, ScopeFn scope_of) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto scope = scope_of(*db, request, *user);
  if (!scope) return scope.error();
  // Same rule as the first test in visible_to: only players of a campaign have the hidden count
  // stripped.
  bool hidden_visible = scope->owner.kind == store::Owner::Kind::character || scope->game_master;
  json items = json::array();
  for (const auto& item : store::list_owned_items(*db, scope->owner)) {
    if (visible_to(item, *scope)) items.push_back(item_json(item, request.locale, hidden_visible));
  }
  json campaigns = json::array();
  // character_campaigns is filled only for a character scope; a campaign listing returns it empty.
  if (scope->owner.kind == store::Owner::Kind::character) {
    for (const auto& campaign : store::list_character_campaigns(*db, scope->owner.id)) {
      campaigns.push_back({{"id", campaign.id}, {"name", campaign.name}});
    }
  }
  return http::json_reply(200, {{"items", std::move(items)}, {"character_campaigns", std::move(campaigns)}});
}

http::Response add_item(Context& context, http::Request& request, ScopeFn scope_of) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto item_id = reader.string(&*body, "item_id", "item_id");
  if (!reader.ok()) return reader.failure();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = scope_of(*db, request, *user);
  if (!scope) return scope.error();
  auto item = owned_item_from_catalogue(*db, *item_id, scope->provider, user->id);
  // Unknown ids, another provider's entries and other users' homebrew all answer 404.
  if (!item) return not_found(request);
  // New copies land where their adder can see them: a character's backpack, the game master's
  // hidden storage, or shared storage for players. One copy is added and merged into any existing
  // record.
  std::string_view state = scope->owner.kind == store::Owner::Kind::character ? "backpack"
                           : scope->game_master                                ? "hidden"
                                                                               : "shared";
  add_copies(*db, scope->owner, *item, state, 1);
  after_change(*db, *scope);
  tx.commit();
  return http::json_reply(201, json::object());
}

// Counts per state from a body: only the owner's states, whole numbers in range.
Result<json, http::Response> read_states(const json& sent, const OwnerScope& scope, const json& stored,
                                         const http::Request& request) {
  using R = Result<json, http::Response>;
  // The stored counts are the starting point, so any state missing from the body keeps its count.
  json states = stored;
  auto allowed = owner_states(scope.owner);
  for (const auto& [key, value] : sent.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      // Any unknown key rejects the whole request before anything is written, so there are no
      // partial updates.
      return R::fail(refuse(422, Message::item_state_invalid, request, key.substr(0, 40)));
    }
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > k_max_item_count) {
      return R::fail(refuse(422, Message::item_count_invalid, request));
    }
    // For a player the hidden count is never written: for example, with 4 hidden stored, sending 0
    // or 4 keeps 4, while sending 7 is a 403.
    if (key == "hidden" && !scope.game_master) {
      // Players see no hidden count, so they send none or an invented one.
      if (value.get<std::int64_t>() != state_count(stored, "hidden") && value.get<std::int64_t>() != 0) {
        return R::fail(refuse(403, Message::hidden_storage_owner_only, request));
      }
      continue;
    }
    states[key] = value;
  }
  return R::ok(std::move(states));
}

http::Response change_item(Context& context, http::Request& request, ScopeFn scope_of) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* sent = reader.object(&*body, "character_item", "character_item");
  // states is read only inside character_item and is required.
  const json* sent_states = sent ? reader.object(sent, "states", "character_item.states") : nullptr;
  auto notes = sent ? reader.optional_string(sent, "notes", "character_item.notes") : std::nullopt;
  if (!reader.ok()) return reader.failure();
  // A text whose code points cannot be counted is treated as longer than the limit and rejected.
  if (notes && text::code_point_count(*notes).value_or(k_max_item_note + 1) > k_max_item_note) {
    return refuse(422, Message::text_too_long, request, "notes");
  }
  auto item_id = id_param(request, "item");
  if (!item_id) return not_found(request);
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = scope_of(*db, request, *user);
  if (!scope) return scope.error();
  auto item = store::find_owned_item(*db, scope->owner, *item_id);
  // Items a player cannot see answer 404, just like missing ones.
  if (!item || !visible_to(*item, *scope)) return not_found(request);
  auto states = read_states(*sent_states, *scope, parse_object(item->states), request);
  if (!states) return states.error();
  // Counts that all become zero here leave the record in place; only remove_item and take_copies
  // delete records.
  store::update_owned_item_states(*db, item->id, states->dump(), notes);
  after_change(*db, *scope);
  tx.commit();
  return http::json_reply(200, json::object());
}

http::Response remove_item(Context& context, http::Request& request, ScopeFn scope_of) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto item_id = id_param(request, "item");
  if (!item_id) return not_found(request);
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = scope_of(*db, request, *user);
  if (!scope) return scope.error();
  auto item = store::find_owned_item(*db, scope->owner, *item_id);
  if (!item || !visible_to(*item, *scope)) return not_found(request);
  json states = parse_object(item->states);
  // When a player removes an item that has hidden copies, every other count is zeroed and the
  // record stays.
  if (!scope->game_master && state_count(states, "hidden") > 0) {
    // A player removes what the players see; the game master's copies stay.
    for (auto& [key, value] : states.items()) {
      if (key != "hidden") value = 0;
    }
    store::update_owned_item_states(*db, item->id, states.dump(), std::nullopt);
  } else {
    // Otherwise the whole record is deleted, hidden copies included when the game master removes
    // it.
    store::delete_owned_item(*db, item->id);
  }
  after_change(*db, *scope);
  tx.commit();
  return http::json_reply(200, json::object());
}

// The same four handlers serve both owner kinds; scope_of decides the owner and the caller's
// rights.
void register_scope(http::Router& router, Context& context, const std::string& base, ScopeFn scope_of) {
  router.add("GET", base + "/items.json",
             [&context, scope_of](http::Request& r) { return list_items(context, r, scope_of); });
  router.add("POST", base + "/items.json",
             [&context, scope_of](http::Request& r) { return add_item(context, r, scope_of); });
  router.add("PATCH", base + "/items/{item}.json",
             [&context, scope_of](http::Request& r) { return change_item(context, r, scope_of); });
  router.add("DELETE", base + "/items/{item}.json",
             [&context, scope_of](http::Request& r) { return remove_item(context, r, scope_of); });
}

}  // namespace

void register_item_routes(http::Router& router, Context& context) {
  // Item paths carry the provider segment, which add_item uses to match catalogue entries.
  register_scope(router, context, "/frontend/{provider}/characters/{id}", character_scope);
  register_scope(router, context, "/frontend/{provider}/campaigns/{id}", campaign_scope);
}

}  // namespace tomewright::api
