#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/context.h"
#include "bot/random_source.h"
#include "http/router.h"
#include "i18n/messages.h"

// A Daggerheart character's rests and the projects worked on during them.
namespace tomewright::api::daggerheart {

enum class RestKind { short_rest, long_rest, session };

// What the player chose for a rest, already checked for its shape.
struct RestChoice {
  RestKind kind = RestKind::short_rest;
  // Downtime move → how many of the two moves chose it.
  std::map<std::string, int, std::less<>> moves;
  std::optional<std::string> project_id;
  std::optional<int> manual_roll;
  std::optional<int> dc;
};

// The six downtime moves, in the order a rest applies them.
inline constexpr const char* k_downtime_moves[] = {"clear_health", "clear_stress", "clear_armor_slots",
                                                   "gain_hope",    "gain_double_hope", "project"};

// Applies the rest to the record with dice from `dice` and returns the rolls
// that were made (only the entries that happened), or why the choice is
// refused (the record is then unchanged).
struct RestResult {
  nlohmann::json rolls = nlohmann::json::object();
  std::optional<i18n::Message> refusal;
};
RestResult apply_rest(nlohmann::json& record, const RestChoice& choice, bot::RandomSource& dice);

// The rest types of feature refreshes and custom resources a rest resets.
std::vector<std::string_view> feature_refreshes(RestKind kind);
std::vector<std::string_view> resource_resets(RestKind kind);

// A stored project as the client reads it, with its description rendered.
nlohmann::json project_json(const nlohmann::json& stored);

void register_project_routes(http::Router& router, Context& context);

}  // namespace tomewright::api::daggerheart
