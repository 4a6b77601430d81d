// A Daggerheart character's rests: two downtime moves, the recovery dice the
// service rolls, feature uses and custom resources coming back, and the
// long rest's work on a project.
#include "api/daggerheart/daggerheart_rest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "api/authentication.h"
#include "api/daggerheart/daggerheart_routes.h"
#include "api/json_body.h"
#include "api/refusal.h"
#include "api/rest_resources.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "systems/record_reading.h"
#include "systems/rest_refresh.h"

namespace tomewright::api {
namespace daggerheart {
namespace {

using nlohmann::json;
using i18n::Message;
using systems::find_member;
using systems::int_member;
using systems::string_member;

constexpr int k_moves_per_rest = 2;
constexpr int k_max_progress = 100'000;
constexpr int k_max_manual_roll = 1000;
constexpr int k_max_dc = 100;

int moves_of(const RestChoice& choice, std::string_view move) {
  auto it = choice.moves.find(move);
  return it == choice.moves.end() ? 0 : it->second;
}

// The marked track each clearing move works on.
const char* track_of(std::string_view move) {
  if (move == "clear_health") return "health_marked";
  if (move == "clear_stress") return "stress_marked";
  return "spent_armor_slots";
}

std::optional<Message> refusal_of(const json& record, const RestChoice& choice) {
  int total = 0;
  for (const auto& [move, count] : choice.moves) total += std::max(0, count);
  if (total > k_moves_per_rest) return Message::dh_rest_moves_exceeded;
  if (choice.kind == RestKind::session && total > 0) return Message::dh_rest_session_moves;
  if (moves_of(choice, "project") == 0) return std::nullopt;
  if (choice.kind != RestKind::long_rest) return Message::dh_rest_project_long_only;
  const json* projects = find_member(record, "projects");
  bool owned = choice.project_id && !choice.project_id->empty() && projects && projects->is_array() &&
               std::any_of(projects->begin(), projects->end(),
                           [&](const json& p) { return string_member(p, "id") == *choice.project_id; });
  if (!owned) return Message::dh_rest_project_missing;
  if (!choice.dc && !choice.manual_roll) return Message::dh_rest_project_roll_missing;
  if (choice.manual_roll && *choice.manual_roll < 0) return Message::dh_rest_roll_negative;
  return std::nullopt;
}

// Project progress is left to the table by the rules; here it is kept
// simple. A roll the player made and entered adds its number once. With a
// difficulty, each project move is one duality roll (Hope and Fear d12, no
// trait) and every total that meets the difficulty adds 1. The difficulty
// wins when both are sent.
void work_on_project(json& record, const RestChoice& choice, bot::RandomSource& dice, json& rolls) {
  int gained = 0;
  if (choice.dc) {
    json made = json::array();
    for (int i = 0; i < moves_of(choice, "project"); ++i) {
      int hope = bot::roll_die(dice, 12);
      int fear = bot::roll_die(dice, 12);
      made.push_back({{"hope", hope}, {"fear", fear}, {"total", hope + fear}});
      if (hope + fear >= *choice.dc) ++gained;
    }
    rolls["project"] = std::move(made);
  } else {
    gained = *choice.manual_roll;
  }
  rolls["project_total"] = gained;
  for (json& project : record["projects"]) {
    if (string_member(project, "id") != *choice.project_id) continue;
    project["progress"] = std::clamp(int_member(project, "progress") + gained, 0, k_max_progress);
  }
}

}  // namespace

RestResult apply_rest(json& record, const RestChoice& choice, bot::RandomSource& dice) {
  RestResult result;
  if (auto refusal = refusal_of(record, choice)) {
    result.refusal = refusal;
    return result;
  }
  const int tier = std::clamp(int_member(record, "tier", 1), 1, 4);
  // A short rest's clearing moves are always the service's own recovery
  // rolls, whatever the client's auto-roll box says: the client only shows
  // them. A long rest clears the whole track and rolls nothing.
  for (const char* move : {"clear_health", "clear_stress", "clear_armor_slots"}) {
    int count = moves_of(choice, move);
    if (count == 0) continue;
    const char* track = track_of(move);
    if (choice.kind == RestKind::long_rest) {
      record[track] = 0;
      continue;
    }
    int cleared = count * tier;
    for (int i = 0; i < count; ++i) cleared += bot::roll_die(dice, 4);
    record[track] = std::max(0, int_member(record, track) - cleared);
    result.rolls[move] = {{"roll", std::to_string(count) + "d4+" + std::to_string(count * tier)}, {"total", cleared}};
  }
  int hope = moves_of(choice, "gain_hope") + 2 * moves_of(choice, "gain_double_hope");
  if (hope > 0) {
    int max = std::max(0, int_member(record, "hope_max", 6));
    record["hope_marked"] = std::min(max, int_member(record, "hope_marked") + hope);
  }
  if (moves_of(choice, "project") > 0) work_on_project(record, choice, dice, result.rolls);

  std::vector<std::string_view> refreshes = feature_refreshes(choice.kind);
  systems::refresh_feature_uses(record, [&](const json& feature) -> std::optional<int> {
    std::string refresh = string_member(feature, "limit_refresh");
    if (std::find(refreshes.begin(), refreshes.end(), refresh) == refreshes.end()) return std::nullopt;
    return 0;
  });
  return result;
}

// A longer rest gives back everything a shorter one does; a session's end
// counts as the longest.
std::vector<std::string_view> feature_refreshes(RestKind kind) {
  switch (kind) {
    case RestKind::short_rest: return {"short_rest"};
    case RestKind::long_rest: return {"short_rest", "long_rest"};
    case RestKind::session: return {"short_rest", "long_rest", "session"};
  }
  return {};
}

std::vector<std::string_view> resource_resets(RestKind kind) {
  switch (kind) {
    case RestKind::short_rest: return {"short"};
    case RestKind::long_rest: return {"short", "long"};
    case RestKind::session: return {"short", "long", "session"};
  }
  return {};
}

namespace {

// POST /frontend/daggerheart/characters/{id}/rest.json
// {value, options, make_rolls, project: {id, manual_roll, dc}}.
http::Response rest(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  auto value = check.text(*body, "value", "value", true);
  RestChoice choice;
  const json* options = find_member(*body, "options");
  if (options && !options->is_null() && !options->is_object()) check.wrong("options");
  for (const char* move : k_downtime_moves) {
    if (!options || !options->is_object()) break;
    auto count = check.number(*options, move, std::string("options.") + move, 0, k_moves_per_rest * 10);
    if (count && *count > 0) choice.moves[move] = *count;
  }
  // Accepted for its shape only: see apply_rest.
  check.flag(*body, "make_rolls", "make_rolls");
  const json* project = find_member(*body, "project");
  if (project && !project->is_null() && !project->is_object()) check.wrong("project");
  if (project && project->is_object()) {
    choice.project_id = check.text(*project, "id", "project.id");
    choice.manual_roll = check.number(*project, "manual_roll", "project.manual_roll", -k_max_manual_roll,
                                      k_max_manual_roll);
    choice.dc = check.number(*project, "dc", "project.dc", 1, k_max_dc);
  }
  if (!check.ok()) return check.failure();
  if (*value == "short") {
    choice.kind = RestKind::short_rest;
  } else if (*value == "long") {
    choice.kind = RestKind::long_rest;
  } else if (*value == "session") {
    choice.kind = RestKind::session;
  } else {
    return refuse(422, Message::dh_rest_kind_invalid, request);
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  RestResult result = apply_rest(character->record, choice, bot::system_random());
  if (result.refusal) return refuse(422, *result.refusal, request);
  reset_custom_resources(*db, character->row.id, resource_resets(choice.kind));
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, {{"rolls", std::move(result.rolls)}});
}

}  // namespace
}  // namespace daggerheart

void register_daggerheart_rest_routes(http::Router& router, Context& context) {
  add_provider_route(router, context, "POST", "daggerheart", "/characters/{id}/rest.json", daggerheart::rest);
  daggerheart::register_project_routes(router, context);
}

}  // namespace tomewright::api
