// What a character does with one item: consume it (its bonuses become the
// character's) or upgrade it into a new item of the user's homebrew.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/item_records.h"
#include "api/json_body.h"
#include "api/json_member.h"
#include "api/sheet_block_routes.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "store/bonuses.h"
#include "store/connection_pool.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr std::size_t k_max_name = 100;

// Takes the name member of item_json's output in this locale, so bonus comments and messages use
// the name a reader sees.
std::string shown_name(const store::OwnedItem& item, i18n::Locale locale) {
  return item_json(item, locale, true)["name"].get<std::string>();
}

// Writes one bonus row for the character. comment falls back to the given name when the bonus has
// no text comment. value and dynamic_value are stored as JSON text, and become "{}" when they are
// missing or are not objects.
void store_bonus(store::Database& db, const std::string& character_id, const json& bonus, const std::string& fallback) {
  store::BonusRow row;
  row.character_id = character_id;
  row.comment = bonus.contains("comment") && bonus["comment"].is_string() ? bonus["comment"].get<std::string>()
                                                                           : fallback;
  row.value = bonus.contains("value") && bonus["value"].is_object() ? bonus["value"].dump() : "{}";
  row.dynamic_value =
      bonus.contains("dynamic_value") && bonus["dynamic_value"].is_object() ? bonus["dynamic_value"].dump() : "{}";
  store::insert_bonus(db, row);
}

// "from_state" naming one of the character's states.
Result<std::string, http::Response> read_state(const json& holder, const char* member, const http::Request& request) {
  using R = Result<std::string, http::Response>;
  MemberReader reader(request.locale);
  auto state = reader.string(&holder, member, member);
  if (!reader.ok()) return R::fail(reader.failure());
  // The allowed states are those owner_states gives for a character owner with an empty id. The
  // sent name must match one of them exactly.
  auto states = owner_states({store::Owner::Kind::character, ""});
  if (std::find(states.begin(), states.end(), *state) == states.end()) {
    // Only the first 40 bytes of the rejected name are placed in the message.
    return R::fail(refuse(422, Message::item_state_invalid, request, state->substr(0, 40)));
  }
  return R::ok(*state);
}

// Consuming takes one copy from the given state and turns each of the item's bonuses into a bonus
// of the character, all in one transaction.
http::Response consume_item(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  auto state = read_state(*body, "from_state", request);
  if (!state) return state.error();
  auto item_id = id_param(request, "item");
  if (!item_id) return not_found(request);
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  auto item = store::find_owned_item(*db, scope->owner, *item_id);
  if (!item) return not_found(request);
  json info = parse_object(item->info);
  // Only items of kind consumables or potion whose info has consume set to true can be consumed.
  bool consumable = (item->kind == "consumables" || item->kind == "potion") && member_or_null(info, "consume") == true;
  if (!consumable) return refuse(422, Message::item_not_consumable, request);
  // The name is read before the copies change.
  std::string name = shown_name(*item, request.locale);
  // take_copies returns false when the state holds too few copies. The refusal comes before any
  // bonus is written.
  if (!take_copies(*db, *item, *state, 1)) return refuse(422, Message::item_not_enough, request);
  json bonuses = json::parse(item->bonuses, nullptr, false);
  // Bonuses that do not parse or are not an array leave the item consumed with no bonus added.
  // Entries that are not objects are skipped.
  if (bonuses.is_array()) {
    for (const json& bonus : bonuses) {
      if (bonus.is_object()) store_bonus(*db, scope->owner.id, bonus, name);
    }
  }
  refresh_character(*db, scope->owner.id);
  tx.commit();
  return http::json_reply(200, {{"result", i18n::message_text(Message::item_consumed, request.locale, name)}});
}

// Spends one copy of an item to apply a single one of its bonuses, chosen by the bonus id in the
// route.
http::Response consume_bonus(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  auto state = read_state(*body, "from_state", request);
  if (!state) return state.error();
  const json& sent_item = member_or_null(*body, "character_item_id");
  std::int64_t item_id = 0;
  // The item id may come as a number or as text. atoll reads leading digits, so "12abc" gives 12
  // and "abc" gives 0.
  if (sent_item.is_number_integer()) {
    item_id = sent_item.get<std::int64_t>();
  } else if (sent_item.is_string()) {
    item_id = std::atoll(sent_item.get_ref<const std::string&>().c_str());
  } else {
    return refuse(400, Message::member_missing, request, "character_item_id");
  }
  const std::string& bonus_id = request.params.at("bonus");
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  auto item = store::find_owned_item(*db, scope->owner, item_id);
  if (!item) return not_found(request);
  json bonuses = json::parse(item->bonuses, nullptr, false);
  const json* bonus = nullptr;
  if (bonuses.is_array()) {
    for (const json& entry : bonuses) {
      // A bonus matches when its id equals the route text, or when a numeric id's decimal form
      // does. The last match wins.
      if (entry.is_object() && entry.contains("id") &&
          (entry["id"] == bonus_id || (entry["id"].is_number() && std::to_string(entry["id"].get<std::int64_t>()) == bonus_id))) {
        bonus = &entry;
      }
    }
  }
  if (!bonus) return not_found(request);
  std::string name = shown_name(*item, request.locale);
  if (!take_copies(*db, *item, *state, 1)) return refuse(422, Message::item_not_enough, request);
  store_bonus(*db, scope->owner.id, *bonus, name);
  refresh_character(*db, scope->owner.id);
  tx.commit();
  return http::json_reply(200, json::object());
}

// Any kind containing "weapon" counts as a weapon, while armor must match exactly.
bool kind_is_weapon_or_armor(const std::string& kind) { return kind.find("weapon") != std::string::npos || kind == "armor"; }

// Upgrading makes a new homebrew item from one copy of the old one. Daggerheart attaches upgrade
// parts to it, and dnd2024 moves one of the character's bonuses onto it. The old copy then leaves
// its record, and the new item joins the same state.
http::Response upgrade_item(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* upgrade = reader.object(&*body, "upgrade", "upgrade");
  auto new_name = upgrade ? reader.string(upgrade, "name", "upgrade.name") : std::nullopt;
  if (!reader.ok()) return reader.failure();
  auto state = read_state(*upgrade, "state", request);
  if (!state) return state.error();
  std::string_view name = text::trim_ascii(*new_name);
  if (!text::is_acceptable_name(name, k_max_name)) {
    return refuse(422, Message::item_name_invalid, request);
  }
  auto item_id = id_param(request, "item");
  if (!item_id) return not_found(request);

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  auto item = store::find_owned_item(*db, scope->owner, *item_id);
  if (!item) return not_found(request);
  // The chosen state must hold at least one copy before any part or bonus is used.
  if (state_count(parse_object(item->states), *state) < 1) return refuse(422, Message::item_not_enough, request);

  json info = parse_object(item->info);
  // The new item keeps the old kind and data under the new name.
  store::HomebrewItemRow made{0, user->id, scope->provider, std::string(name), "", item->kind, "", item->data, "[]"};
  if (scope->provider == "daggerheart") {
    if (!kind_is_weapon_or_armor(item->kind)) return refuse(422, Message::item_not_upgradable, request);
    const json& chosen = member_or_null(*upgrade, "upgrades");
    if (!chosen.is_object() || chosen.empty()) return refuse(422, Message::upgrade_missing, request);
    json features = info["features"].is_array() ? info["features"] : json::array();
    json applied = json::object();
    for (const auto& [type, upgrade_id] : chosen.items()) {
      // Armor takes only an armor_stone slot; a weapon takes charm, stone or gem. Keys are unique
      // in an object, so each slot is filled at most once.
      bool fits = item->kind == "armor" ? type == "armor_stone" : (type == "charm" || type == "stone" || type == "gem");
      if (!fits || !upgrade_id.is_string()) return refuse(422, Message::upgrade_missing, request);
      // The part is looked up by catalogue id among the owner's items. It must be of kind upgrade,
      // with an info type equal to the slot.
      auto part = store::find_owned_item_by_catalogue_id(*db, scope->owner, upgrade_id.get<std::string>());
      if (!part || part->kind != "upgrade" || member_or_null(parse_object(part->info), "type") != type) {
        return refuse(422, Message::upgrade_missing, request);
      }
      json part_info = parse_object(part->info);
      if (part_info.contains("feature")) features.push_back(part_info["feature"]);
      // Slots are visited in key order, so when a weapon gets both a charm and a stone that both
      // carry a trait, the stone's trait is kept.
      if (part_info.contains("trait")) info["trait"] = part_info["trait"];
      applied[type] = upgrade_id;
      // One copy of the upgrade goes into the item, from wherever it lies.
      json part_states = parse_object(part->states);
      bool taken = false;
      // The first state in owner_states order that holds a copy gives it. The loop stops after
      // that one attempt.
      for (auto part_state : owner_states(scope->owner)) {
        if (state_count(part_states, part_state) > 0) {
          taken = take_copies(*db, *part, part_state, 1);
          break;
        }
      }
      // If any part is missing, the whole upgrade is refused before tx.commit(), so parts taken
      // earlier are not committed.
      if (!taken) return refuse(422, Message::item_not_enough, request);
    }
    info["features"] = std::move(features);
    info["upgrades"] = std::move(applied);
  } else if (scope->provider == "dnd2024") {
    bool upgradable = item->kind == "weapon" || item->kind == "armor" || item->kind == "shield" || item->kind == "item";
    if (!upgradable) return refuse(422, Message::item_not_upgradable, request);
    const json& bonus_id = member_or_null(*upgrade, "bonus_id");
    if (!bonus_id.is_number_integer()) return refuse(422, Message::upgrade_missing, request);
    // The bonus must belong to this character.
    auto bonus = store::find_bonus(*db, scope->owner.id, bonus_id.get<std::int64_t>());
    if (!bonus) return refuse(422, Message::upgrade_missing, request);
    // The bonus now comes with the item: it applies while the item is in use.
    info["bonus"] = {{"comment", bonus->comment},
                     {"value", parse_object(bonus->value)},
                     {"dynamic_value", parse_object(bonus->dynamic_value)}};
    // The bonus is disabled, not deleted, so it now applies only through the item.
    store::set_bonus_enabled(*db, scope->owner.id, bonus->id, false);
  } else {
    return not_found(request);
  }
  made.info = info.dump();
  // The insert gives the id that is needed to find the new catalogue entry.
  made.id = store::insert_homebrew_item(*db, made);
  // The upgraded copy leaves the old record and becomes a record of its own.
  take_copies(*db, *item, *state, 1);
  auto upgraded = owned_item_from_catalogue(*db, homebrew_item_id(made.id), scope->provider, user->id);
  // The new record lands in the same state the old copy left.
  add_copies(*db, scope->owner, *upgraded, *state, 1);
  refresh_character(*db, scope->owner.id);
  tx.commit();
  // Replies with the new catalogue row.
  return http::json_reply(200, {{"item", homebrew_item_json(made)}});
}

}  // namespace

void register_item_action_routes(http::Router& router, Context& context) {
  const std::string base = "/frontend/{provider}/characters/{id}";
  router.add("POST", base + "/items/{item}/consume.json", [&context](http::Request& r) { return consume_item(context, r); });
  router.add("POST", base + "/bonuses/{bonus}/consume.json",
             [&context](http::Request& r) { return consume_bonus(context, r); });
  router.add("POST", base + "/items/{item}/upgrade.json", [&context](http::Request& r) { return upgrade_item(context, r); });
}

}  // namespace tomewright::api
