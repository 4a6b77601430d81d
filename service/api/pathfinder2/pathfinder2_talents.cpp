// Pathfinder 2 feats chosen on the leveling tab, kept in the record's
// `selected_feats`: {id, feat_id, type, level}. Every choice is checked here
// against the slot rules, whatever the sheet offered.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include <sodium.h>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/json_body.h"
#include "api/pathfinder2/pathfinder2_routes.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/pathfinder2/pathfinder2_catalogue.h"
#include "systems/pathfinder2/pathfinder2_feat_slots.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace pf2 = systems::pathfinder2;
using systems::array_member;
using systems::find_member;
using systems::int_member;
using systems::object_member;
using systems::string_member;

// Picks the locale's text out of the named member, which holds one text per language.
std::string localized(const json& holder, std::string_view name, std::string_view locale) {
  return systems::localized_text(object_member(holder, name), locale);
}

// Shapes one catalogue feat into a single fixed form. The level condition defaults to 1, and the
// description goes from markdown to HTML.
json catalogue_feat_json(const json& feat, std::string_view locale) {
  const json conditions = object_member(feat, "conditions");
  json shown_conditions = {{"level", int_member(conditions, "level", 1)}};
  for (const char* name : {"selected_feature", "exclude_class"}) {
    const json* value = find_member(conditions, name);
    // A condition that is absent, not a string or empty is sent as null, so the client always sees
    // both keys.
    shown_conditions[name] = value && value->is_string() && !value->get_ref<const std::string&>().empty() ? *value
                                                                                                          : json(nullptr);
  }
  json tags = json::array();
  // Non-string origin values are dropped rather than passed on.
  for (const json& tag : array_member(feat, "origin_values")) {
    if (tag.is_string()) tags.push_back(tag);
  }
  return {{"id", string_member(feat, "id")},
          {"title", localized(feat, "title", locale)},
          {"description", markup::markdown_to_html(localized(feat, "description", locale))},
          {"origin_values", std::move(tags)},
          {"info", {{"multiple", flag_member(object_member(feat, "info"), "multiple")}}},
          {"conditions", std::move(shown_conditions)}};
}

// Lists the record's choices, each with its feat's id and localized title.
json chosen_feats_json(const json& record, std::string_view locale) {
  json out = json::array();
  for (const json& chosen : array_member(record, "selected_feats")) {
    const json* feat = pf2::find_feat(string_member(chosen, "feat_id"));
    // A choice whose feat_id no longer matches a catalogue feat is skipped, so the reply can hold
    // fewer entries than `selected_feats`.
    if (!feat) continue;
    out.push_back({{"id", string_member(chosen, "id")},
                   {"type", string_member(chosen, "type")},
                   {"level", int_member(chosen, "level", 1)},
                   {"feat", {{"id", string_member(*feat, "id")}, {"title", localized(*feat, "title", locale)}}}});
  }
  return out;
}

// GET /frontend/pathfinder2/characters/{id}/talents.json
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = path_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  std::string_view locale = i18n::locale_code(request.locale);
  json tags = json::object();
  for (const auto& [key, label] : pf2::feat_tags().items()) {
    // Labels that are objects of per-language texts are localized; any other label is passed on
    // unchanged.
    tags[key] = label.is_object() ? json(systems::localized_text(label, locale)) : label;
  }
  json feats = json::array();
  for (const json& feat : pf2::feat_list()) feats.push_back(catalogue_feat_json(feat, locale));
  return http::json_reply(200, {{"tags", std::move(tags)},
                                {"feats", std::move(feats)},
                                {"character_feats", chosen_feats_json(character->record, locale)}});
}

// Decimal text, random so that ids say nothing about order or count.
std::string new_choice_id(const json& chosen) {
  // Draws again until the id is unused among this record's choices.
  for (;;) {
    std::uint64_t number = 0;
    randombytes_buf(&number, sizeof number);
    // The modulo and +1 keep the id in 1..1'000'000'000'000; a draw of exactly 1'000'000'000'000
    // gives "1".
    std::string id = std::to_string(number % 1'000'000'000'000ULL + 1);
    bool taken = std::any_of(chosen.begin(), chosen.end(), [&](const json& c) { return string_member(c, "id") == id; });
    if (!taken) return id;
  }
}

// POST /frontend/pathfinder2/characters/{id}/talents.json {feat: {id, type, level}}
http::Response choose(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  // BodyCheck gathers every field failure, so one reply can report them all.
  BodyCheck check(request);
  const json* fields = find_member(*body, "feat");
  if (!fields || !fields->is_object()) {
    // A present but non-object `feat` is reported as wrong, an absent one as missing.
    fields ? check.wrong("feat") : check.missing("feat");
    return check.failure();
  }
  auto feat_id = check.text(*fields, "id", "feat.id", true);
  auto type = check.text(*fields, "type", "feat.type", true);
  auto level = check.number(*fields, "level", "feat.level", 1, 20, true);
  if (!check.ok()) return check.failure();
  // The slot type and catalogue lookup are checked before any store connection is taken.
  if (!pf2::is_feat_slot_type(*type)) return refuse(422, Message::pf2_rules_feat_slot_unknown, request);
  const json* feat = pf2::find_feat(*feat_id);
  if (!feat) return refuse(422, Message::pf2_feat_unknown, request);

  auto db = context.store.acquire();
  // The transaction opens before the record is read for writing. Every early return after this
  // point skips the commit.
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json& record = character->record;
  // The rules are checked against the record before the new choice is appended, so the choice
  // never counts against itself.
  if (auto refusal = pf2::feat_refusal(record, *feat, *type, *level)) return refuse(422, *refusal, request);
  // Copying, appending and writing back also works when `selected_feats` was absent.
  json chosen = array_member(record, "selected_feats");
  chosen.push_back({{"id", new_choice_id(chosen)}, {"feat_id", *feat_id}, {"type", *type}, {"level", *level}});
  record["selected_feats"] = std::move(chosen);
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  tx.commit();
  // The reply is built from the record after the store-and-recompute step, not from the request.
  return http::json_reply(200, {{"character_feats", chosen_feats_json(character->record, i18n::locale_code(request.locale))}});
}

// DELETE /frontend/pathfinder2/characters/{id}/talents/{talent}.json
http::Response remove(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  const std::string& id = request.params.at("talent");
  // An id that matches no entry gives 404, and nothing is stored.
  if (!remove_list_entry(character->record, "selected_feats", id)) return not_found(request);
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_pathfinder2_talent_routes(http::Router& router, Context& context) {
  const char* provider = "pathfinder2";
  add_provider_route(router, context, "GET", provider, "/characters/{id}/talents.json", list);
  add_provider_route(router, context, "POST", provider, "/characters/{id}/talents.json", choose);
  add_provider_route(router, context, "DELETE", provider, "/characters/{id}/talents/{talent}.json", remove);
}

}  // namespace tomewright::api
