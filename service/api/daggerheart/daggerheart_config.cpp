// Daggerheart tables the sheet reads as they are: the beastform catalogue and
// the loot tables rolled on the equipment tab.
#include <nlohmann/json.hpp>

#include <string>

#include "api/authentication.h"
#include "api/daggerheart/daggerheart_routes.h"
#include "api/item_records.h"
#include "api/json_body.h"
#include "api/refusal.h"
#include "bot/random_source.h"
#include "catalogues/data_files.h"
#include "catalogues/item_catalogue.h"
#include "http/reply.h"
#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/record_reading.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace dh = systems::daggerheart;
using systems::find_member;
using systems::int_member;
using systems::string_member;

constexpr int k_loot_die = 12;
constexpr int k_max_loot_dice = 5;

// Only the three locales the sheet knows; the data carries a few variant
// wordings besides them.
json localized(const json& text) {
  json out = json::object();
  if (text.is_string()) return {{"en", text}};
  if (!text.is_object()) return out;
  for (const char* locale : {"en", "ru", "es"}) {
    if (auto it = text.find(locale); it != text.end() && it->is_string()) out[locale] = *it;
  }
  return out;
}

json beastform_json(const json& form) {
  json out = {{"name", localized(systems::object_member(form, "name"))}, {"tier", int_member(form, "tier", 1)}};
  if (const json* examples = find_member(form, "examples"); examples && examples->is_object()) {
    out["examples"] = localized(*examples);
  }
  if (const json* advantages = find_member(form, "advantages"); advantages && advantages->is_array()) {
    out["advantages"] = *advantages;
  }
  json features = json::object();
  const json source = systems::object_member(form, "features");
  for (const auto& [key, text] : source.items()) features[key] = localized(text);
  out["features"] = std::move(features);
  return out;
}

// GET /frontend/daggerheart/config/beastforms.json
http::Response beastforms(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  static const json reply = [] {
    json forms = json::object();
    for (const auto& [key, form] : dh::beastform_catalogue().items()) forms[key] = beastform_json(form);
    json advantages = json::object();
    json source = catalogues::load_data_member("daggerheart/beastforms.json", "advantages", json::object());
    for (const auto& [key, text] : source.items()) advantages[key] = localized(text);
    return json{{"beastforms", std::move(forms)}, {"advantages", std::move(advantages)}};
  }();
  return http::json_reply(200, reply);
}

const json& loot_rows(std::string_view type) {
  static const json items = catalogues::load_data_member("daggerheart/loot.json", "entries", json::array());
  static const json consumables =
      catalogues::load_data_member("daggerheart/consumables.json", "entries", json::array());
  return type == "item" ? items : consumables;
}

std::optional<int> dice_count(std::optional<std::string_view> text) {
  if (!text || text->size() != 1 || (*text)[0] < '1' || (*text)[0] > '0' + k_max_loot_dice) return std::nullopt;
  return (*text)[0] - '0';
}

// POST /frontend/daggerheart/loots.json?type=item|consumables&dices=N: N d12
// summed pick the table's row; the reply is that row's catalogue item, ready
// for the equipment panel to add.
http::Response loot(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  // The body carries nothing, but it must still be the empty object it claims to be.
  auto body = parse_object_body(request);
  if (!body) return body.error();
  auto type = query_value(request, "type");
  if (!type || (*type != "item" && *type != "consumables")) return refuse(422, Message::dh_loot_type_invalid, request);
  auto dice = dice_count(query_value(request, "dices"));
  if (!dice) return refuse(422, Message::dh_loot_dice_invalid, request);

  json rolls = json::array();
  int total = 0;
  for (int i = 0; i < *dice; ++i) {
    int rolled = bot::roll_die(bot::system_random(), k_loot_die);
    rolls.push_back(rolled);
    total += rolled;
  }
  for (const json& row : loot_rows(*type)) {
    if (int_member(row, "roll", 0) != total) continue;
    const auto* item = catalogues::find_catalogue_item("daggerheart-" + string_member(row, "slug"));
    if (!item) break;
    json out = catalogue_item_json(*item, request.locale);
    // Older catalogue rows carry no description of their own; the table's is as good.
    out["description"] = catalogues::localized_text(
        item->description.is_null() ? systems::object_member(row, "description") : item->description, request.locale);
    return http::json_reply(200, {{"item", std::move(out)}, {"roll", total}, {"rolls", std::move(rolls)}});
  }
  // Every sum of up to five dice has its row, and every row its catalogue item.
  return refuse(500, Message::internal_error, request);
}

}  // namespace

void register_daggerheart_config_routes(http::Router& router, Context& context) {
  const char* provider = "daggerheart";
  add_provider_route(router, context, "GET", provider, "/config/beastforms.json", beastforms);
  add_provider_route(router, context, "POST", provider, "/loots.json", loot);
}

}  // namespace tomewright::api
