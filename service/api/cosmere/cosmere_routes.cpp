// The Cosmere sheet's own endpoints: rest and the talent trees.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "api/authentication.h"
#include "api/character_access.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "api/sheet_inputs.h"
#include "api/character_view.h"
#include "bot/random_source.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/cosmere/cosmere_talents.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"
#include "systems/system.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
using systems::array_member;
using systems::int_member;
using systems::object_member;
using systems::string_member;

// Longest feat_id accepted, in bytes. Empty or longer ids are refused before any database work.
constexpr std::size_t k_max_talent_id = 100;

// name fills the member placeholder of the message, for example rest.make_rolls for a wrong type.
http::Response error(unsigned status, Message message, const http::Request& request, std::string_view name = {}) {
  return http::errors_reply(status, {i18n::message_text(message, request.locale, name)});
}

// Only Cosmere characters have these endpoints: any other is not found.
Result<LoadedCharacter, http::Response> load(store::Database& db, const http::Request& request,
                                             const store::User& user, Access access) {
  return system_character(db, request, user, access, "cosmere");
}

// Recomputes with the sheet inputs and stores; a 422 when the record grew too large.
std::optional<http::Response> save(store::Database& db, LoadedCharacter& loaded, const store::User& user,
                                   const http::Request& request) {
  // Inputs are attached before recompute so derived values include them. store_record returns a
  // response only when saving failed.
  attach_sheet_inputs(db, loaded.row.id, loaded.record);
  if (const auto* system = systems::find_system("cosmere")) system->recompute(loaded.record);
  return store_record(db, loaded.row, loaded.record, user, request);
}

// POST /frontend/cosmere/characters/{id}/rest.json {rest: {value, make_rolls}}.
// The maxima come from the record: a client's figures are never trusted.
http::Response rest(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* rest = reader.object(&*body, "rest", "rest");
  std::optional<std::string> value = reader.string(rest, "value", "rest.value");
  if (!reader.ok()) return reader.failure();
  // value is set because reader.ok() passed. Only "short" and "long" rests exist.
  if (*value != "short" && *value != "long") return error(422, Message::cosmere_rest_unknown, request);
  bool make_rolls = false;
  // A missing or null make_rolls means false. Any other non-boolean is a 400 naming
  // rest.make_rolls.
  if (const json* rolls = systems::find_member(*rest, "make_rolls"); rolls && !rolls->is_null()) {
    if (!rolls->is_boolean()) return error(400, Message::member_wrong_type, request, "rest.make_rolls");
    make_rolls = rolls->get<bool>();
  }

  auto db = context.store.acquire();
  // The transaction spans loading, changing and saving. Every early return leaves it uncommitted.
  store::Transaction tx(*db);
  auto loaded = load(*db, request, *user, Access::write);
  if (!loaded) return loaded.error();
  json& record = loaded->record;
  const int health_max = int_member(record, "health_max");
  const int focus_max = int_member(record, "focus_max");
  // recovery stays null unless a short rest rolls. It is returned beside the character so the
  // client can show the roll.
  json recovery = nullptr;
  // A long rest restores both values to their maxima. A short rest without rolls changes nothing
  // but is still saved, which also recomputes the record.
  if (*value == "long") {
    record["health"] = health_max;
    record["focus"] = focus_max;
  } else if (make_rolls) {
    // The die falls back to 4 and is clamped to 2..100 before rolling.
    const int die = std::clamp(int_member(record, "recovery_die", 4), 2, 100);
    const int rolled = bot::roll_die(bot::system_random(), die);
    recovery = rolled;
    // The roll mends health first; what health cannot take goes to focus.
    int health = std::clamp(int_member(record, "health"), 0, health_max);
    // Current values are first clamped to 0..max. Example: health_max 10, health 7, focus_max 5,
    // focus 4, roll 6. Then healed is 3, health becomes 10, and focus becomes min(5, 4+6-3) = 5.
    int healed = std::min(rolled, health_max - health);
    record["health"] = health + healed;
    int focus = std::clamp(int_member(record, "focus"), 0, focus_max);
    record["focus"] = std::min(focus_max, focus + rolled - healed);
  }
  // On failure the response is returned and the transaction is not committed.
  if (auto failure = save(*db, *loaded, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, {{"character", character_json(loaded->row, request)}, {"recovery", recovery}});
}

// Builds one talent node and its feats recursively. Title and description are localized for the
// request, and the description is rendered from Markdown to HTML. selected is true when the id is
// among the held talents, and feats appears only when the node has children.
json node_json(const json& node, const std::vector<std::string>& held, std::string_view locale) {
  std::string id = string_member(node, "id");
  json out = {{"id", id},
              {"title", systems::localized_text(object_member(node, "title"), locale)},
              {"description",
               markup::markdown_to_html(systems::localized_text(object_member(node, "description"), locale))},
              {"selected", std::find(held.begin(), held.end(), id) != held.end()}};
  json children = json::array();
  for (const json& child : array_member(node, "feats")) children.push_back(node_json(child, held, locale));
  if (!children.empty()) out["feats"] = std::move(children);
  return out;
}

// GET /frontend/cosmere/characters/{id}/talents.json: every tree by group and
// key, with the character's held talents ticked.
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto loaded = load(*db, request, *user, Access::read);
  if (!loaded) return loaded.error();
  std::vector<std::string> held = systems::cosmere::held_talents(loaded->record);
  std::string_view locale = i18n::locale_code(request.locale);
  json feats = json::object();
  // Each group maps tree keys to root nodes, and the reply nests them as feats[group][key].
  const json& trees = systems::cosmere::talent_catalogue()["trees"];
  for (const char* group : {"ancestry", "heroic", "radiant", "surge"}) {
    json out = json::object();
    const json given = object_member(trees, group);
    for (const auto& [key, root] : given.items()) out[key] = node_json(root, held, locale);
    feats[group] = std::move(out);
  }
  return http::json_reply(200, {{"feats", std::move(feats)}, {"selected_talents_count", held.size()}});
}

// POST /frontend/cosmere/characters/{id}/talents.json {feat_id}.
http::Response take(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  std::optional<std::string> id = reader.string(&*body, "feat_id", "feat_id");
  if (!reader.ok()) return reader.failure();
  // Only the length is checked here. Whether the talent exists and may be taken is decided by
  // refuse_taking against the loaded record.
  if (id->empty() || id->size() > k_max_talent_id) return error(422, Message::cosmere_talent_unknown, request);

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto loaded = load(*db, request, *user, Access::write);
  if (!loaded) return loaded.error();
  if (auto refusal = systems::cosmere::refuse_taking(loaded->record, *id)) return error(422, *refusal, request);
  json held = array_member(loaded->record, "selected_talents");
  // The id is appended only after refuse_taking allowed it, and the whole list is written back.
  held.push_back(*id);
  loaded->record["selected_talents"] = held;
  if (auto failure = save(*db, *loaded, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

// DELETE /frontend/cosmere/characters/{id}/talents/{talent}.json.
http::Response give_up(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  // The talent id comes from the path. refuse_giving_up decides against the record whether it may
  // go.
  const std::string& id = request.params.at("talent");
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto loaded = load(*db, request, *user, Access::write);
  if (!loaded) return loaded.error();
  if (auto refusal = systems::cosmere::refuse_giving_up(loaded->record, id)) return error(422, *refusal, request);
  json held = json::array();
  // Every entry equal to the id is dropped; entries of other types never equal it and are kept.
  for (const json& entry : array_member(loaded->record, "selected_talents")) {
    if (entry != id) held.push_back(entry);
  }
  loaded->record["selected_talents"] = held;
  if (auto failure = save(*db, *loaded, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_cosmere_routes(http::Router& router, Context& context) {
  // Each callback captures context by reference, so context must outlive the router.
  auto bind = [&](const char* method, const char* path, http::Response (*handler)(Context&, http::Request&)) {
    router.add(method, path, [&context, handler](http::Request& request) { return handler(context, request); });
  };
  bind("POST", "/frontend/cosmere/characters/{id}/rest.json", rest);
  bind("GET", "/frontend/cosmere/characters/{id}/talents.json", list);
  bind("POST", "/frontend/cosmere/characters/{id}/talents.json", take);
  bind("DELETE", "/frontend/cosmere/characters/{id}/talents/{talent}.json", give_up);
}

}  // namespace tomewright::api
