// A character's bonuses: every change recomputes the character, so derived
// values follow at once. A Daggerheart companion's bonuses come through the
// same paths with the companion's id; they are computed when the companion is
// read, so changing them leaves the master as it is.
#include <nlohmann/json.hpp>

#include <functional>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/json_body.h"
#include "api/owner_access.h"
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

// Checked in code points after trimming; an invalid UTF-8 count is treated as over the limit.
constexpr std::size_t k_max_comment = 100;
// Measured in bytes of the formula string, for plain string values and for add/set entries.
constexpr std::size_t k_max_formula = 200;
// Depth starts at 0 and fails only above 3, so objects may nest four levels deep.
constexpr int k_max_depth = 3;
// One counter runs through both value and dynamic_value, so the two together allow at most 100
// keys.
constexpr std::size_t k_max_targets = 100;

// Stored JSON is parsed without exceptions. A parse failure or any non-object shows as {}, so a
// damaged row still lists.
json bonus_json(const store::BonusRow& bonus) {
  json value = json::parse(bonus.value, nullptr, false);
  json dynamic = json::parse(bonus.dynamic_value, nullptr, false);
  return {{"id", bonus.id},
          {"comment", bonus.comment},
          {"enabled", bonus.enabled},
          {"value", value.is_object() ? value : json::object()},
          {"dynamic_value", dynamic.is_object() ? dynamic : json::object()}};
}

// Target → number, variable name or formula entry, with groups nested a few
// levels; counts the leaves.
bool valid_modifiers(const json& object, int depth, std::size_t& leaves) {
  // Each key is counted before its value is examined, so group keys count too: {"a":{"b":1,"c":2}}
  // counts 3. Keys must be 1 to 64 bytes. An object with "type" is always taken as a formula
  // entry, never as a group. Arrays, booleans and null reach the recursive call and fail its
  // object check.
  if (!object.is_object() || depth > k_max_depth) return false;
  for (const auto& [key, value] : object.items()) {
    if (key.empty() || key.size() > 64 || ++leaves > k_max_targets) return false;
    if (value.is_number()) continue;
    if (value.is_string()) {
      if (value.get_ref<const std::string&>().size() > k_max_formula) return false;
      continue;
    }
    if (value.is_object() && value.contains("type")) {
      // Safe to index a const json here because contains("type") was checked above.
      const json& type = value["type"];
      auto formula = value.find("value");
      if (!(type == "add" || type == "set") || formula == value.end() || !formula->is_string() ||
          formula->get_ref<const std::string&>().size() > k_max_formula) {
        return false;
      }
      continue;
    }
    if (!valid_modifiers(value, depth + 1, leaves)) return false;
  }
  return true;
}

// Companion rows are chosen when the path names a companion; otherwise the character's own rows
// are used. The rows are then emitted in reverse order.
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto holder = bonus_holder_scope(*db, request, *user);
  if (!holder) return holder.error();
  // Newest first, as the sheet shows them and puts a new bonus at the top; the rules still
  // apply them oldest first.
  const auto rows = holder->companion_id ? store::list_companion_bonuses(*db, *holder->companion_id)
                                         : store::list_bonuses(*db, holder->scope.owner.id);
  json bonuses = json::array();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) bonuses.push_back(bonus_json(*row));
  return http::json_reply(200, {{"bonuses", std::move(bonuses)}});
}

// The reader collects member errors, and a single failure() replies with all of them. Once
// reader.ok() holds, bonus, comment and value are all present, so the dereferences below are
// sound.
http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* bonus = reader.object(&*body, "bonus", "bonus");
  auto comment = bonus ? reader.string(bonus, "comment", "bonus.comment") : std::nullopt;
  const json* value = bonus ? reader.object(bonus, "value", "bonus.value") : nullptr;
  if (!reader.ok()) return reader.failure();
  json dynamic = json::object();
  // A missing or null dynamic_value becomes {}; any other non-object then fails valid_modifiers.
  if (auto it = bonus->find("dynamic_value"); it != bonus->end() && !it->is_null()) dynamic = *it;
  std::string_view name = text::trim_ascii(*comment);
  if (name.empty() || text::code_point_count(name).value_or(k_max_comment + 1) > k_max_comment) {
    return refuse(422, Message::bonus_comment_invalid, request);
  }
  std::size_t leaves = 0;
  // Both checks share `leaves`, and a failure in either is reported under "bonus.value".
  if (!valid_modifiers(*value, 0, leaves) || !valid_modifiers(dynamic, 0, leaves)) {
    return refuse(422, Message::member_wrong_type, request, "bonus.value");
  }
  // Two empty objects pass the shape checks but carry no modifier, so they are refused here.
  if (leaves == 0) return refuse(422, Message::bonus_empty, request);

  // All validation happens before a connection is taken. The holder is resolved inside the
  // transaction that inserts the row.
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto holder = bonus_holder_scope(*db, request, *user);
  if (!holder) return holder.error();
  // Id 0 is replaced by insert_bonus's result; a new bonus always starts enabled.
  store::BonusRow row{0, holder->scope.owner.id, std::string(name), true, value->dump(), dynamic.dump(),
                      holder->companion_id};
  row.id = store::insert_bonus(*db, row);
  // A companion's bonuses are computed when the companion is read, so only the master's own
  // bonuses trigger a recompute.
  if (!holder->companion_id) refresh_character(*db, holder->scope.owner.id);
  tx.commit();
  return http::json_reply(201, {{"bonus", bonus_json(row)}});
}

// One change to a bonus of the path's character or companion, with the
// master's recompute when the bonus was the master's own; success is {}.
http::Response change_bonus(Context& context, const http::Request& request, const store::User& user,
                            const std::function<bool(store::Database&, const BonusHolder&)>& change) {
  // When `change` reports no matching row, the reply is 404 and the transaction is never
  // committed.
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto holder = bonus_holder_scope(*db, request, user);
  if (!holder) return holder.error();
  if (!change(*db, *holder)) return not_found(request);
  if (!holder->companion_id) refresh_character(*db, holder->scope.owner.id);
  tx.commit();
  return http::json_reply(200, json::object());
}

// The body is checked before the bonus id, so a bad body gets 400 even for an unknown bonus.
// "enabled" must be a JSON boolean.
http::Response toggle(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* bonus = reader.object(&*body, "bonus", "bonus");
  if (!reader.ok()) return reader.failure();
  auto enabled = bonus->find("enabled");
  if (enabled == bonus->end() || !enabled->is_boolean()) {
    return refuse(400, Message::member_wrong_type, request, "bonus.enabled");
  }
  auto bonus_id = id_param(request, "bonus");
  if (!bonus_id) return not_found(request);
  return change_bonus(context, request, *user, [&](store::Database& db, const BonusHolder& holder) {
    return holder.companion_id
               ? store::set_companion_bonus_enabled(db, *holder.companion_id, *bonus_id, enabled->get<bool>())
               : store::set_bonus_enabled(db, holder.scope.owner.id, *bonus_id, enabled->get<bool>());
  });
}

// Unlike toggle, this route reads no body; a missing or invalid bonus id gives 404 before any
// connection is taken.
http::Response remove(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto bonus_id = id_param(request, "bonus");
  if (!bonus_id) return not_found(request);
  return change_bonus(context, request, *user, [&](store::Database& db, const BonusHolder& holder) {
    return holder.companion_id ? store::delete_companion_bonus(db, *holder.companion_id, *bonus_id)
                               : store::delete_bonus(db, holder.scope.owner.id, *bonus_id);
  });
}

}  // namespace

// All four routes share the {provider} and {id} path, which bonus_holder_scope resolves. The
// handlers capture `context` by reference, so it must outlive the router.
void register_bonus_routes(http::Router& router, Context& context) {
  const std::string base = "/frontend/{provider}/characters/{id}/bonuses";
  router.add("GET", base + ".json", [&context](http::Request& r) { return list(context, r); });
  router.add("POST", base + ".json", [&context](http::Request& r) { return create(context, r); });
  router.add("PATCH", base + "/{bonus}.json", [&context](http::Request& r) { return toggle(context, r); });
  router.add("DELETE", base + "/{bonus}.json", [&context](http::Request& r) { return remove(context, r); });
}

}  // namespace tomewright::api
