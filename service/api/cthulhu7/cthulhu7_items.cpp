// POST /frontend/cthulhu7/characters/{id}/items/load.json: Call of Cthulhu
// has no item catalogue, so the player describes an item or weapon and it
// becomes the character's own. A weapon goes straight to the hands, so its
// attack shows at once.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/cthulhu7/cthulhu7_routes.h"
#include "api/item_records.h"
#include "api/json_body.h"
#include "api/owner_access.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "systems/cthulhu7/cthulhu7_rules.h"
#include "systems/record_reading.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// Limits in code points for the item name and the weapon's distance text.
constexpr std::size_t k_max_name = 100;
constexpr std::size_t k_max_distance = 100;

// Linear search by slug over the record's skills.
bool has_skill(const json& record, std::string_view slug) {
  for (const json& skill : systems::array_member(record, "skills")) {
    if (systems::string_member(skill, "slug") == slug) return true;
  }
  return false;
}

// "1", 1 and " 1 " are one attack; the form's input sends text.
std::optional<int> attack_count(const json* value) {
  // A missing member means one attack, and integers go through int_value. Text must trim to one or
  // two ASCII digits, so it reads as 0..99 and the caller checks the range. Example: " 3 " gives
  // 3, while "3a" and "100" give none.
  if (!value) return 1;
  if (value->is_number_integer()) return systems::int_value(*value);
  if (!value->is_string()) return std::nullopt;
  std::string_view text = text::trim_ascii(value->get_ref<const std::string&>());
  if (text.empty() || text.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

http::Response load_item(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* item = reader.object(&*body, "item", "item");
  // name and kind are read only when item exists. ok() is checked before name is dereferenced.
  auto name = item ? reader.string(item, "name", "item.name") : std::nullopt;
  auto kind = item ? reader.optional_string(item, "kind", "item.kind") : std::nullopt;
  if (!reader.ok()) return reader.failure();
  std::string_view trimmed = text::trim_ascii(*name);
  // A name that code_point_count cannot count is treated as too long through value_or(limit + 1).
  if (trimmed.empty() || text::code_point_count(trimmed).value_or(k_max_name + 1) > k_max_name) {
    return refuse(422, Message::item_name_invalid, request);
  }
  // A missing kind defaults to a plain item.
  std::string item_kind = kind.value_or("item");
  if (item_kind != "item" && item_kind != "weapon") return refuse(422, Message::cthulhu7_item_kind_invalid, request);

  json info = json::object();
  std::string skill;
  if (item_kind == "weapon") {
    // Weapon info is read only for weapons; a plain item keeps an empty info object.
    const json* sent_info = reader.object(item, "info", "item.info");
    if (!reader.ok()) return reader.failure();
    auto sent_skill = reader.string(sent_info, "skill", "item.info.skill");
    auto damage = reader.string(sent_info, "damage", "item.info.damage");
    auto distance = reader.optional_string(sent_info, "distance", "item.info.distance");
    if (!reader.ok()) return reader.failure();
    bool with_bonus = false;
    // A missing or null with_damage_bonus means false. Any other non-boolean is a 400.
    if (const json* flag = systems::find_member(*sent_info, "with_damage_bonus"); flag && !flag->is_null()) {
      if (!flag->is_boolean()) return refuse(400, Message::member_wrong_type, request, "item.info.with_damage_bonus");
      with_bonus = flag->get<bool>();
    }
    std::string dice(text::trim_ascii(*damage));
    if (!systems::cthulhu7::is_dice_pattern(dice)) return refuse(422, Message::cthulhu7_damage_invalid, request);
    auto attacks = attack_count(systems::find_member(*sent_info, "attacks"));
    // Example: attacks "2" gives 2, while "0", "11" or "x" are refused with 422.
    if (!attacks || *attacks < 1 || *attacks > 10) return refuse(422, Message::cthulhu7_attacks_invalid, request);
    // Distance is optional and trimmed; text over the limit is a 422 naming distance.
    std::string range(text::trim_ascii(distance.value_or("")));
    if (text::code_point_count(range).value_or(k_max_distance + 1) > k_max_distance) {
      return refuse(422, Message::text_too_long, request, "distance");
    }
    skill = *sent_skill;
    info = {{"skill", skill},         {"damage", dice}, {"with_damage_bonus", with_bonus},
            {"distance", range},      {"attacks", *attacks}};
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  // This route serves only Call of Cthulhu characters; any other is answered as not found.
  if (scope->provider != "cthulhu7") return not_found(request);
  if (item_kind == "weapon") {
    // The skill must appear in the character's record. A missing row is checked against an empty
    // record and so is refused.
    auto row = store::find_character(*db, scope->owner.id);
    json record = row ? record_of(*row) : json::object();
    if (!has_skill(record, skill)) return refuse(422, Message::cthulhu7_skill_unknown, request);
  }
  store::OwnedItem owned;
  // Every custom item shares this item id and starts with zero weight and price.
  owned.item_id = "cthulhu7-custom";
  owned.name = std::string(trimmed);
  owned.kind = item_kind;
  owned.info = info.dump();
  owned.data = json{{"weight", 0}, {"price", 0}}.dump();
  // states maps a location to a count: one in the hands for a weapon, or one in the backpack for
  // an item.
  owned.states = json{{item_kind == "weapon" ? "hands" : "backpack", 1}}.dump();
  owned.custom = true;
  store::insert_owned_item(*db, scope->owner, owned);
  // The character is refreshed after the insert, inside the same transaction, and the transaction
  // is committed after that.
  refresh_character(*db, scope->owner.id);
  tx.commit();
  return http::json_reply(201, json::object());
}

}  // namespace

void register_cthulhu7_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/cthulhu7/characters/{id}/items/load.json",
             [&context](http::Request& r) { return load_item(context, r); });
}

}  // namespace tomewright::api
