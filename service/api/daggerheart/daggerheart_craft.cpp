// Crafting from the recipes a Daggerheart character carries: a recipe is
// known while the character owns one of its recipe items.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

#include "api/authentication.h"
#include "api/daggerheart/daggerheart_routes.h"
#include "api/item_records.h"
#include "api/json_body.h"
#include "api/refusal.h"
#include "api/sheet_inputs.h"
#include "catalogues/data_files.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/owned_items.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
using systems::array_member;
using systems::find_member;
using systems::object_member;
using systems::string_member;

// Serves as the route provider, as the provider passed to owned_item_from_catalogue, and as the
// prefix of every catalogue item id built by catalogue_id.
constexpr const char* k_provider = "daggerheart";
// Inclusive upper bound on the copies one craft request may add; the lower bound is 1.
constexpr int k_max_amount = 100;

// The tools list from craft.json is loaded on the first call and kept in a function-local static,
// so it is not reread while the process runs; an empty array is the fallback passed to the loader.
const json& recipes() {
  static const json tools = catalogues::load_data_member("daggerheart/craft.json", "tools", json::array());
  return tools;
}

// Builds catalogue item ids, e.g. "saw" gives "daggerheart-saw"; an empty slug gives the bare
// prefix "daggerheart-" that recipe_slugs strips.
std::string catalogue_id(const std::string& slug) { return std::string(k_provider) + "-" + slug; }

// Slugs of the catalogue recipes among the character's items.
std::set<std::string> recipe_slugs(store::Database& db, const std::string& character_id) {
  std::set<std::string> out;
  const std::string prefix = catalogue_id("");
  for (const store::OwnedItem& item : store::list_owned_items(db, {store::Owner::Kind::character, character_id})) {
    // Custom items and items of other kinds or providers are skipped; the set drops duplicates, so
    // two copies of one recipe count once, and "daggerheart-saw" yields "saw".
    if (item.kind == "recipe" && !item.custom && item.item_id.starts_with(prefix)) {
      out.insert(item.item_id.substr(prefix.size()));
    }
  }
  return out;
}

json held_tools(store::Database& db, const std::string& character_id, std::string_view locale) {
  std::set<std::string> owned = recipe_slugs(db, character_id);
  json tools = json::array();
  for (const json& recipe : recipes()) {
    const json needed = array_member(recipe, "recipe_items");
    // A tool counts as held when any one of its recipe_items slugs is owned; non-string entries
    // never match, and an empty list means the tool is never listed.
    bool held = std::any_of(needed.begin(), needed.end(),
                            [&](const json& slug) { return slug.is_string() && owned.contains(slug.get<std::string>()); });
    if (!held) continue;
    json items = json::array();
    for (const json& item : array_member(recipe, "items")) {
      // Names go out as the whole localized object, while descriptions are reduced to the request
      // locale; an item description is added only when it is an object.
      json out = {{"id", string_member(item, "id")}, {"name", object_member(item, "name")}};
      if (const json* description = find_member(item, "description"); description && description->is_object()) {
        out["description"] = systems::localized_text(*description, locale);
      }
      items.push_back(std::move(out));
    }
    tools.push_back({{"id", string_member(recipe, "id")},
                     {"name", object_member(recipe, "name")},
                     {"description", systems::localized_text(object_member(recipe, "description"), locale)},
                     {"items", std::move(items)}});
  }
  return tools;
}

// GET /frontend/daggerheart/characters/{id}/craft.json
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = path_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  // Read access is enough to see the tools; the locale only affects the description texts.
  return http::json_reply(200, {{"tools", held_tools(*db, character->row.id, i18n::locale_code(request.locale))}});
}

// POST /frontend/daggerheart/characters/{id}/craft.json {item_id, amount}
http::Response craft(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  // item_id is a catalogue slug without the provider prefix, and it is required.
  auto item_id = check.text(*body, "item_id", "item_id", true);
  if (!check.ok()) return check.failure();
  // Whatever a form turns an odd entry into (null for NaN, a text, a
  // fraction) is refused, never read as some number.
  const json* amount = find_member(*body, "amount");
  // Only an integer from 1 to k_max_amount passes: 0, 101, 2.5 and "3" all get the same 422.
  if (!amount || !amount->is_number_integer() || amount->get<long long>() < 1 ||
      amount->get<long long>() > k_max_amount) {
    return refuse(422, Message::dh_craft_amount_invalid, request);
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  // The character is fetched with write access inside the transaction, and every early return
  // leaves it uncommitted.
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  bool craftable = false;
  // The locale does not matter here because only item ids are compared; the scan keeps going after
  // a match.
  for (const json& tool : held_tools(*db, character->row.id, "en")) {
    for (const json& item : tool["items"]) craftable = craftable || item["id"] == *item_id;
  }
  // An item must both appear in a held tool and resolve in the catalogue; failing either gives the
  // same unknown-item refusal.
  auto made = craftable ? owned_item_from_catalogue(*db, catalogue_id(*item_id), k_provider, user->id) : std::nullopt;
  if (!made) return refuse(422, Message::dh_craft_item_unknown, request);
  // Copies land in the character's backpack, and the character is refreshed before the commit.
  add_copies(*db, {store::Owner::Kind::character, character->row.id}, *made, "backpack", amount->get<long long>());
  refresh_character(*db, character->row.id);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_daggerheart_craft_routes(http::Router& router, Context& context) {
  add_provider_route(router, context, "GET", k_provider, "/characters/{id}/craft.json", list);
  add_provider_route(router, context, "POST", k_provider, "/characters/{id}/craft.json", craft);
}

}  // namespace tomewright::api
