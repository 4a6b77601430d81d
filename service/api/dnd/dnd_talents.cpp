// D&D 2024 feats chosen through the talents endpoints (dnd5 characters have none).
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/dnd/dnd_character.h"
#include "api/dnd/dnd_routes.h"
#include "api/talent_choice.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/dnd/dnd_catalogue.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace dnd = systems::dnd;
using systems::array_member;
using systems::int_member;
using systems::object_member;
using systems::string_member;

// Feats offered on the leveling tab: fighting styles have their own tab.
bool offered(const json& feat) { return string_member(feat, "origin_value") != "fighting"; }

// Builds one feat entry for the talents list. "selected" is true when the record's count for the
// slug is positive; the conditions and info are cut down to their ability lists, and the
// description is sent as HTML.
json talent_json(const json& feat, const json& selected, i18n::Locale locale) {
  std::string slug = string_member(feat, "slug");
  std::string_view code = i18n::locale_code(locale);
  return {{"id", slug},
          {"slug", slug},
          {"title", systems::localized_text(object_member(feat, "name"), code)},
          {"origin_value", string_member(feat, "origin_value")},
          {"multiple", feat.value("multiple", false)},
          {"selected", int_member(selected, slug, 0) > 0},
          {"conditions", {{"ability", array_member(object_member(feat, "conditions"), "ability")}}},
          {"info", {{"rewrite", {{"ability_boosts", array_member(object_member(object_member(feat, "info"), "rewrite"),
                                                                  "ability_boosts")}}}}},
          {"description", markup::markdown_to_html(systems::localized_text(object_member(feat, "description"), code))}};
}

// Counts regular picks only: the sum of all selected counts minus the additional ones.
// {"alert":1,"tough":2} with 1 additional gives 2.
int spent_feats(const json& record) {
  int sum = 0;
  // Held by name: items() of a temporary would outlive it.
  const json selected = object_member(record, "selected_talents");
  for (const auto& [key, count] : selected.items()) sum += systems::int_value(count, 0);
  return sum - int_member(record, "selected_additional_talents", 0);
}

http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = load_dnd_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  json talents = json::array();
  // dnd5 characters always get an empty list; fighting styles are never listed.
  if (character->edition == dnd::Edition::dnd2024) {
    json selected = object_member(character->record, "selected_talents");
    for (const json& feat : dnd::feat_list()) {
      if (offered(feat)) talents.push_back(talent_json(feat, selected, request.locale));
    }
  }
  return http::json_reply(200, {{"talents", std::move(talents)}});
}

// Epic boons wait for level 19 and general feats for level 4; a feat that
// asks for an ability needs one of them at 13 or more.
bool meets_requirements(const json& feat, const json& record) {
  // A missing level counts as 1. Any one listed ability at 13 or more is enough, and non-string
  // entries are ignored. A level-3 character is refused a general feat.
  std::string origin = string_member(feat, "origin_value");
  int level = int_member(record, "level", 1);
  if (origin == "general" && level < 4) return false;
  if (origin == "epic" && level < 19) return false;
  json abilities = array_member(object_member(feat, "conditions"), "ability");
  if (abilities.empty()) return true;
  json scores = object_member(record, "abilities");
  for (const json& ability : abilities) {
    if (ability.is_string() && int_member(scores, ability.get<std::string>(), 0) >= 13) return true;
  }
  return false;
}

http::Response choose(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto choice = read_talent_choice(request);
  if (!choice) return choice.error();
  const bool additional = choice->additional;

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = load_dnd_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  const json* feat = dnd::find_feat(choice->id);
  // dnd5 characters, unknown ids and fighting styles are all refused as unknown, with 404.
  if (character->edition != dnd::Edition::dnd2024 || !feat || !offered(*feat)) {
    return refuse(404, Message::dnd_talent_unknown, request);
  }
  json& record = character->record;
  json selected = object_member(record, "selected_talents");
  std::string slug = string_member(*feat, "slug");
  // A feat may be picked again only when it is marked "multiple".
  if (int_member(selected, slug, 0) > 0 && !feat->value("multiple", false)) {
    return refuse(422, Message::dnd_talent_taken, request);
  }
  // Additional picks skip the budget. Regular picks need "available_talents" above the spent
  // count: 3 available with 3 spent is refused.
  if (!additional && int_member(record, "available_talents", 0) <= spent_feats(record)) {
    return refuse(422, Message::dnd_talent_unavailable, request);
  }
  // Checked after availability, so a pick that is both unavailable and unmet is reported as
  // unavailable.
  if (!meets_requirements(*feat, record)) return refuse(422, Message::dnd_talent_requirement, request);

  selected[slug] = int_member(selected, slug, 0) + 1;
  record["selected_talents"] = std::move(selected);
  // An additional pick is counted in both places, so spent_feats cancels it out of the regular
  // budget.
  if (additional) record["selected_additional_talents"] = int_member(record, "selected_additional_talents", 0) + 1;
  int points = int_member(object_member(*feat, "info"), "ability_points", 0);
  if (points > 0) {
    // The granted points add up across feats, but the boost list is replaced by the latest feat's
    // list.
    record["granted_ability_points"] = int_member(record, "granted_ability_points", 0) + points;
    record["leveling_ability_boosts_list"] =
        array_member(object_member(object_member(*feat, "info"), "rewrite"), "ability_boosts");
  }
  if (auto failure = save_dnd_character(*db, *character, *user, request)) return *failure;
  // Refreshes the character before the commit, inside the same transaction.
  refresh_character(*db, character->row.id);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_dnd_talent_routes(http::Router& router, Context& context) {
  for (const char* provider : k_dnd_providers) {
    add_provider_route(router, context, "GET", provider, "/characters/{id}/talents.json", list);
    add_provider_route(router, context, "POST", provider, "/characters/{id}/talents.json", choose);
  }
}

}  // namespace tomewright::api
