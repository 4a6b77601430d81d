// Crafting items with the artisan's tools a D&D 2024 character is proficient with.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/dnd/dnd_character.h"
#include "api/dnd/dnd_routes.h"
#include "api/json_body.h"
#include "api/sheet_inputs.h"
#include "catalogues/item_catalogue.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/owned_items.h"
#include "systems/dnd/dnd_catalogue.h"
#include "systems/record_reading.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace dnd = systems::dnd;
using systems::array_member;
using systems::int_member;
using systems::string_member;

// Upper bound on items made by one craft request; craft refuses amounts outside 1..100 with 422.
constexpr int k_max_amount = 100;
// Upper bound on the price a craft request may debit; negative prices or prices above this are
// refused with 422.
constexpr long long k_max_price = 100'000'000;

// Linear scan that skips non-string entries and stops at the first exact match; an empty or
// non-array list yields false.
bool knows(const json& list, const std::string& slug) {
  for (const json& v : list) {
    if (v.is_string() && v.get_ref<const std::string&>() == slug) return true;
  }
  return false;
}

// Falls back to an object holding the slug under "en" when the edition's catalogue lacks the item,
// so callers always get a name object.
json name_of(dnd::Edition edition, const std::string& slug) {
  const json* item = dnd::find_item(edition, slug);
  return item ? systems::object_member(*item, "name") : json{{"en", slug}};
}

// Half the item's price, as crafting costs raw materials only.
int price_per_item(dnd::Edition edition, const std::string& slug) {
  // An unknown slug costs 0; a missing "price" also gives 0.
  const json* item = dnd::find_item(edition, slug);
  if (!item) return 0;
  // Integer division truncates: a catalogue price of 15 gives 7 per item.
  return int_member(systems::object_member(*item, "data"), "price", 0) / 2;
}

// The tools of the character that make something, with what they make.
json craft_tools(const DndCharacter& character) {
  // Walks every recipe tool, keeps only tools named in the record's "tools" list and, within each,
  // only items the character's edition catalogue holds; a tool left with no items is dropped. list
  // returns this as is, and craft scans it to decide whether an item may be made.
  json tools = json::array();
  json known = array_member(character.record, "tools");
  for (const json& tool : dnd::craft_recipes()) {
    std::string slug = string_member(tool, "slug");
    if (!knows(known, slug)) continue;
    json items = json::array();
    for (const json& recipe : array_member(tool, "items")) {
      std::string item = string_member(recipe, "slug");
      if (!dnd::find_item(character.edition, item)) continue;
      items.push_back({{"id", item},
                       {"name", name_of(character.edition, item)},
                       {"price_per_item", price_per_item(character.edition, item)},
                       {"output_per_day", std::max(1, int_member(recipe, "output_per_day", 1))}});
    }
    if (!items.empty()) tools.push_back({{"id", slug}, {"name", name_of(character.edition, slug)}, {"items", items}});
  }
  return tools;
}

http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = load_dnd_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  return http::json_reply(200, {{"tools", craft_tools(*character)}});
}

// Only integer JSON numbers pass; an absent member, a string or a float such as 2.5 gives nullopt,
// which craft turns into a 400.
std::optional<long long> whole_number(const json* value) {
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<long long>();
}

// Every body check runs before the store is touched. Then, inside one transaction, the character
// is loaded for writing, the item is checked, money is debited and saved, and the item is added.
// Any early return skips tx.commit().
http::Response craft(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto item_id = reader.string(&*body, "item_id", "item_id");
  if (!reader.ok()) return reader.failure();
  auto amount = whole_number(systems::find_member(*body, "amount"));
  if (!amount) return refuse(400, Message::member_wrong_type, request, "amount");
  auto price = whole_number(systems::find_member(*body, "price"));
  if (!price) return refuse(400, Message::member_wrong_type, request, "price");
  // Both type checks come first, so a wrongly typed price is a 400 even when the amount is also
  // out of range.
  if (*amount < 1 || *amount > k_max_amount) return refuse(422, Message::dnd_craft_amount_invalid, request);
  if (*price < 0 || *price > k_max_price) return refuse(422, Message::dnd_craft_price_invalid, request);

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = load_dnd_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  bool craftable = false;
  for (const json& tool : craft_tools(*character)) {
    // Every item of every tool is compared; the id is matched as a JSON string against item_id.
    for (const json& item : tool["items"]) craftable = craftable || item["id"] == *item_id;
  }
  // The shared catalogue id is the edition's provider name, a dash and the item slug, so item
  // "rope" becomes the provider name followed by "-rope".
  std::string catalogue_id = std::string(dnd::provider_of(character->edition)) + "-" + *item_id;
  const catalogues::CatalogueItem* catalogue_item = catalogues::find_catalogue_item(catalogue_id);
  // Both are needed: the character must have a tool whose recipe makes the item, and the shared
  // catalogue must hold it, because a new owned item copies its fields.
  if (!craftable || !catalogue_item) return refuse(422, Message::dnd_craft_tool_unknown, request);
  // A record without "money" counts as 0, so any positive price is then refused.
  long long money = int_member(character->record, "money", 0);
  if (money < *price) return refuse(422, Message::dnd_craft_not_enough_money, request);
  // The money is saved before the items are added; both writes belong to the same transaction.
  character->record["money"] = money - *price;
  if (auto failure = save_dnd_character(*db, *character, *user, request)) return *failure;

  // Made items go to the backpack, joining copies already there.
  store::Owner owner{store::Owner::Kind::character, character->row.id};
  if (auto owned = store::find_owned_item_by_catalogue_id(*db, owner, catalogue_id)) {
    // Parsed without exceptions; unreadable or non-object states restart as an empty object, so
    // the backpack count then starts from 0.
    json states = json::parse(owned->states, nullptr, false);
    if (!states.is_object()) states = json::object();
    // Adds to the existing count: 3 in the backpack plus an amount of 2 stores 5. The notes are
    // written back unchanged.
    states["backpack"] = int_member(states, "backpack", 0) + *amount;
    store::update_owned_item_states(*db, owned->id, states.dump(), owned->notes);
  } else {
    store::OwnedItem item;
    item.item_id = catalogue_id;
    // The name is fixed in the request's locale when the item is made.
    item.name = catalogues::localized_text(catalogue_item->name, request.locale);
    item.kind = catalogue_item->kind;
    item.info = catalogue_item->info.dump();
    item.data = catalogue_item->data.dump();
    // Bonuses that are not an array are stored as an empty array.
    item.bonuses = catalogue_item->bonuses.is_array() ? catalogue_item->bonuses.dump() : "[]";
    item.states = json{{"backpack", *amount}}.dump();
    item.has_description = !catalogue_item->description.is_null();
    store::insert_owned_item(*db, owner, item);
  }
  // Refreshes the character before the commit, so the refresh is part of the same transaction.
  refresh_character(*db, character->row.id);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_dnd_craft_routes(http::Router& router, Context& context) {
  for (const char* provider : k_dnd_providers) {
    add_provider_route(router, context, "GET", provider, "/characters/{id}/craft.json", list);
    add_provider_route(router, context, "POST", provider, "/characters/{id}/craft.json", craft);
  }
}

}  // namespace tomewright::api
