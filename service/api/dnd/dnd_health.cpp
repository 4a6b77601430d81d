// Hit points and rests of D&D characters.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/character_view.h"
#include "api/dnd/dnd_character.h"
#include "api/dnd/dnd_routes.h"
#include "api/json_body.h"
#include "api/rest_resources.h"
#include "api/sheet_inputs.h"
#include "bot/random_source.h"
#include "http/reply.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "systems/dnd/dnd_health.h"
#include "systems/record_reading.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace dnd = systems::dnd;

// Bounds the hit point change to ±1,000,000; anything beyond is refused as a wrong type.
constexpr long long k_max_amount = 1'000'000;

// POST /frontend/dnd5/characters/{id}/health.json {value, only?}: both editions
// are addressed under dnd5.
http::Response health(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  const json* value = systems::find_member(*body, "value");
  if (!value) return refuse(400, Message::member_missing, request, "value");
  // The type test runs first, so get<long long> is only reached for integers.
  if (!value->is_number_integer() || value->get<long long>() < -k_max_amount ||
      value->get<long long>() > k_max_amount) {
    return refuse(400, Message::member_wrong_type, request, "value");
  }
  const json* only = systems::find_member(*body, "only");
  // "only" may be absent, null or a string; any other type is a 400.
  if (only && !only->is_null() && !only->is_string()) return refuse(400, Message::member_wrong_type, request, "only");

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = load_dnd_character(*db, request, *user, Access::write, true);
  if (!character) return character.error();
  // A false result is refused as a dead character, before anything is saved or committed.
  if (!dnd::apply_hit_points(character->record, value->get<long long>())) {
    return refuse(422, Message::dnd_character_dead, request);
  }
  if (auto failure = save_dnd_character(*db, *character, *user, request)) return *failure;
  tx.commit();

  json full = character_json(character->row, request);
  // Without a string "only", the whole character is returned.
  if (!only || !only->is_string()) return http::json_reply(200, {{"character", std::move(full)}});
  // "health,death_saving_throws": the members the caller wants back.
  json partial = json::object();
  std::string list = only->get<std::string>();
  std::size_t start = 0;
  // Splits on commas. The loop condition start <= size lets a trailing comma yield one more empty
  // name, so "health," gives "health" and "". Names are not trimmed, so " health" matches nothing.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Unknown names are skipped silently; the contains check comes first, so reading full[name]
    // never adds a member.
    if (full.contains(name)) partial[name] = full[name];
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return http::json_reply(200, {{"character", std::move(partial)}});
}

// POST /frontend/{provider}/characters/{id}/rest.json {value, options, make_rolls}.
http::Response rest(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  const json* value = systems::find_member(*body, "value");
  if (!value) return refuse(400, Message::member_missing, request, "value");
  if (!value->is_string()) return refuse(400, Message::member_wrong_type, request, "value");
  dnd::RestKind kind;
  // Only the exact strings "short_rest" and "long_rest" are accepted; any other string is a 422.
  if (*value == "short_rest") {
    kind = dnd::RestKind::short_rest;
  } else if (*value == "long_rest") {
    kind = dnd::RestKind::long_rest;
  } else {
    return refuse(422, Message::dnd_rest_unknown, request);
  }
  dnd::HitDiceChoice spend;
  if (const json* options = systems::find_member(*body, "options"); options && !options->is_null()) {
    if (!options->is_object()) return refuse(400, Message::member_wrong_type, request, "options");
    // Only the keys d6, d8, d10 and d12 are read; other keys in "options" are ignored.
    for (int size : {6, 8, 10, 12}) {
      std::string key = "d" + std::to_string(size);
      const json* count = systems::find_member(*options, key);
      if (!count || count->is_null()) continue;
      // Each count must be an integer from 0 to 100: {"d8": 2} sets spend[8] to 2, while {"d8":
      // 101} is refused naming "options.d8".
      if (!count->is_number_integer() || count->get<long long>() < 0 || count->get<long long>() > 100) {
        return refuse(400, Message::member_wrong_type, request, "options." + key);
      }
      spend[size] = count->get<int>();
    }
  }
  bool make_rolls = false;
  if (const json* rolls = systems::find_member(*body, "make_rolls"); rolls && !rolls->is_null()) {
    if (!rolls->is_boolean()) return refuse(400, Message::member_wrong_type, request, "make_rolls");
    make_rolls = rolls->get<bool>();
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = load_dnd_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  // Rest does not bring the dead back (nor lower a deadly exhaustion).
  if (dnd::is_dead(character->record)) return refuse(422, Message::dnd_character_dead, request);
  // The roller draws from the system random source; apply_rest gets it only when make_rolls is
  // true, and a null pointer otherwise.
  dnd::DieRoller roller = [](int faces) { return bot::roll_die(bot::system_random(), faces); };
  dnd::apply_rest(character->record, character->edition, kind, spend, make_rolls ? &roller : nullptr);
  // Custom resources keep their counters in their own rows; a long rest counts as a short one too.
  bool counters = reset_custom_resources(*db, character->row.id,
                                         kind == dnd::RestKind::long_rest ? std::vector<std::string_view>{"short", "long"}
                                                                          : std::vector<std::string_view>{"short"});
  if (auto failure = save_dnd_character(*db, *character, *user, request)) return *failure;
  // The row is reloaded only when counters were reset and the refresh succeeded; otherwise the
  // reply uses the row held since loading.
  if (counters && refresh_character(*db, character->row.id)) {
    if (auto row = store::find_character(*db, character->row.id)) character->row = std::move(*row);
  }
  tx.commit();
  return http::json_reply(200, {{"character", character_json(character->row, request)}});
}

}  // namespace

void register_dnd_health_routes(http::Router& router, Context& context) {
  // Health is routed under dnd5 alone, while rest is routed under each D&D provider.
  add_provider_route(router, context, "POST", "dnd5", "/characters/{id}/health.json", health);
  for (const char* provider : k_dnd_providers) {
    add_provider_route(router, context, "POST", provider, "/characters/{id}/rest.json", rest);
  }
}

}  // namespace tomewright::api
