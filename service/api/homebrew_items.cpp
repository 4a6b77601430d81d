// A homebrew item made from the equipment panel: it joins the user's
// homebrew catalogue of the system and one copy goes to the character.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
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

constexpr std::size_t k_max_name = 100;
constexpr std::size_t k_max_description = 5000;

// Checks the body first. Then, within one transaction, it adds the catalogue row and puts one copy
// in the character's backpack.
http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* item = reader.object(&*body, "item", "item");
  // Name and description are read only when item is present. A missing item is already recorded in
  // the reader, so reader.ok() covers all three.
  auto name = item ? reader.string(item, "name", "item.name") : std::nullopt;
  auto description = item ? reader.optional_string(item, "description", "item.description") : std::nullopt;
  if (!reader.ok()) return reader.failure();
  // The trimmed name is checked and stored.
  std::string_view trimmed = text::trim_ascii(*name);
  if (!text::is_acceptable_name(trimmed, k_max_name)) {
    return http::errors_reply(422, {i18n::message_text(Message::item_name_invalid, request.locale)});
  }
  // Length is counted in code points. A description that cannot be counted becomes 5001 and is
  // refused as too long.
  if (description && text::code_point_count(*description).value_or(k_max_description + 1) > k_max_description) {
    return http::errors_reply(422, {i18n::message_text(Message::text_too_long, request.locale, "description")});
  }
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  store::HomebrewItemRow row;
  row.user_id = user->id;
  row.provider = scope->provider;
  row.name = std::string(trimmed);
  row.description = description.value_or("");
  // A new homebrew item starts with weight 0, price 0 and no features.
  row.data = json{{"weight", 0}, {"price", 0}}.dump();
  row.info = json{{"features", json::array()}}.dump();
  // The new row id is needed before the catalogue entry can be found through homebrew_item_id.
  row.id = store::insert_homebrew_item(*db, row);
  auto owned = owned_item_from_catalogue(*db, homebrew_item_id(row.id), scope->provider, user->id);
  add_copies(*db, scope->owner, *owned, "backpack", 1);
  refresh_character(*db, scope->owner.id);
  tx.commit();
  // Replies with the catalogue row, not with the character's copy.
  return http::json_reply(201, {{"item", homebrew_item_json(row)}});
}

}  // namespace

void register_homebrew_item_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/{provider}/characters/{id}/homebrew_items.json",
             [&context](http::Request& r) { return create(context, r); });
}

}  // namespace tomewright::api
