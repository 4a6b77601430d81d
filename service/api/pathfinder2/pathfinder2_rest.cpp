// A Pathfinder 2 character's night of rest.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "api/authentication.h"
#include "api/character_view.h"
#include "api/json_body.h"
#include "api/pathfinder2/pathfinder2_routes.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "systems/record_reading.h"
#include "systems/rest_refresh.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using systems::array_member;
using systems::find_member;
using systems::int_member;
using systems::object_member;
using systems::string_member;

int constitution_modifier(const json& record) {
  const json modified = object_member(record, "modified_abilities");
  if (const json* value = find_member(modified, "con"); value && value->is_number()) return systems::int_value(*value);
  int score = int_member(object_member(record, "abilities"), "con", 10);
  return static_cast<int>(std::floor((score - 10) / 2.0));
}

// Hit points come back from the record's own numbers: what a client sends
// about Constitution or the maximum is never trusted.
void regain_hit_points(json& record) {
  int level = std::clamp(int_member(record, "level", 1), 1, 20);
  json health = object_member(record, "health");
  int max = std::max(0, int_member(health, "max", 0));
  int current = std::clamp(int_member(health, "current", max), 0, max);
  health["current"] = std::min(max, current + std::max(1, constitution_modifier(record)) * level);
  record["health"] = health;
}

// Daily preparations: every slot, focus point and daily use comes back.
void refresh_daily_uses(json& record) {
  record["spent_spell_slots"] = json::object();
  record["spent_archetype_spell_slots"] = json::object();
  json spells = array_member(record, "character_spells");
  for (json& spell : spells) {
    json value = object_member(spell, "value");
    for (auto& [rank, entry] : value.items()) {
      if (entry.is_object()) entry["used_count"] = 0;
    }
    if (spell.is_object()) spell["value"] = value;
  }
  if (record.contains("character_spells")) record["character_spells"] = spells;

  // Every limited feature of this system refreshes with the day's preparations.
  systems::refresh_feature_uses(record, [](const json& feature) -> std::optional<int> {
    if (!feature["used_count"].is_number()) return std::nullopt;
    return 0;
  });
}

// POST /frontend/pathfinder2/characters/{id}/rest.json: the body's members
// are read only for their shape; the rest is computed from the record.
http::Response rest(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  if (!request.body.empty()) {
    auto body = parse_object_body(request);
    if (!body) return body.error();
  }
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  regain_hit_points(character->record);
  refresh_daily_uses(character->record);
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, {{"character", character_json(character->row, request)}});
}

}  // namespace

void register_pathfinder2_rest_routes(http::Router& router, Context& context) {
  add_provider_route(router, context, "POST", "pathfinder2", "/characters/{id}/rest.json", rest);
}

}  // namespace tomewright::api
