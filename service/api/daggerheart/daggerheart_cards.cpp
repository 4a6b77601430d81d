// The Daggerheart domain card catalogue and a character's cards, kept in the
// record's `domain_cards` (see systems/daggerheart/daggerheart_cards.h). The
// service's homebrew holds no domain cards, so the catalogue is the built-in
// one; a homebrew domain opens no cards until it has some.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "api/authentication.h"
#include "api/daggerheart/daggerheart_routes.h"
#include "api/json_body.h"
#include "api/refusal.h"
#include "api/system_routes.h"
#include "crypto/record_ids.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/daggerheart/daggerheart_cards.h"
#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace dh = systems::daggerheart;
using systems::array_member;
using systems::find_member;
using systems::int_member;
using systems::object_member;
using systems::string_member;

// Limit for a card's notes, counted in code points. A note whose count cannot be taken counts as
// over it.
constexpr std::size_t k_max_note = 1000;

// Takes the per-locale object stored under `name` and picks the text for the request locale
// through systems::localized_text.
std::string localized(const json& holder, std::string_view name, std::string_view locale) {
  return systems::localized_text(object_member(holder, name), locale);
}

// Reads conditions.level with a default of 1 and clamps it to [1, k_max_level]. A card with level
// 0 or none counts as level 1, and a level above the maximum counts as the maximum.
int card_level(const json& card) {
  return std::clamp(int_member(object_member(card, "conditions"), "level", 1), 1, dh::k_max_level);
}

// Always gives `type`, which comes out empty if it is missing. `recall` is copied only when it is
// an integer.
json card_info(const json& card) {
  const json info = object_member(card, "info");
  json out = {{"type", string_member(info, "type")}};
  if (const json* recall = find_member(info, "recall"); recall && recall->is_number_integer()) out["recall"] = *recall;
  return out;
}

// The reply's `id` is the numeric card number derived from the slug. take expects this number as
// spell_id.
json catalogue_card_json(const json& card, std::string_view locale) {
  std::string slug = string_member(card, "slug");
  return {{"id", dh::card_number(slug)},
          {"slug", slug},
          {"title", localized(card, "title", locale)},
          {"description", markup::markdown_to_html(localized(card, "description", locale))},
          {"origin_value", string_member(card, "origin_value")},
          {"conditions", {{"level", card_level(card)}}},
          {"info", card_info(card)}};
}

// A stored card whose slug left the catalogue still shows (by its slug) so
// that it can be removed and stops counting against the limit.
json character_card_json(const json& stored, std::string_view locale) {
  // These defaults stand when the slug is no longer in the catalogue: the slug doubles as the
  // title, and the level is 1.
  std::string slug = string_member(stored, "slug");
  json out = {{"id", string_member(stored, "id")},
              {"slug", slug},
              {"title", slug},
              {"description", ""},
              {"origin_value", ""},
              {"level", 1},
              {"ready_to_use", flag_member(stored, "ready_to_use")},
              {"notes", string_member(stored, "notes")},
              {"info", json::object()}};
  // When the catalogue still has the slug, its localized texts, level and info replace the
  // defaults. ready_to_use and notes always come from the stored entry.
  if (const json* card = dh::find_domain_card(slug)) {
    out["title"] = localized(*card, "title", locale);
    out["description"] = markup::markdown_to_html(localized(*card, "description", locale));
    out["origin_value"] = string_member(*card, "origin_value");
    out["level"] = card_level(*card);
    out["info"] = card_info(*card);
  }
  return out;
}

// GET /frontend/daggerheart/spells.json?max_level=N
http::Response catalogue(Context& context, http::Request& request) {
  // Lists catalogue cards up to max_level. Without the query parameter the full range up to
  // dh::k_max_level is used.
  auto user = authenticate(context, request);
  if (!user) return user.error();
  int max_level = dh::k_max_level;
  if (auto text = query_value(request, "max_level")) {
    // Only a parameter made entirely of digits with a value in 1..k_max_level is accepted. "3x",
    // "", "0" or anything above the maximum gets a 422.
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), max_level);
    if (text->empty() || error != std::errc() || end != text->data() + text->size() || max_level < 1 ||
        max_level > dh::k_max_level) {
      return refuse(422, Message::dh_cards_max_level_invalid, request);
    }
  }
  std::string_view locale = i18n::locale_code(request.locale);
  json spells = json::array();
  for (const json& card : dh::domain_card_catalogue()) {
    // Filters by the clamped level, so a card with no level counts as level 1 and shows for every
    // max_level.
    if (card_level(card) <= max_level) spells.push_back(catalogue_card_json(card, locale));
  }
  return http::json_reply(200, {{"spells", std::move(spells)}});
}

// GET /frontend/daggerheart/characters/{id}/spells.json
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  // Read access is enough here. The cards are returned in stored order, which is newest first.
  auto character = path_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  std::string_view locale = i18n::locale_code(request.locale);
  json spells = json::array();
  for (const json& stored : array_member(character->record, dh::k_domain_cards)) {
    spells.push_back(character_card_json(stored, locale));
  }
  return http::json_reply(200, {{"spells", std::move(spells)}});
}

// POST /frontend/daggerheart/characters/{id}/spells.json {spell_id}
http::Response take(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  // spell_id is required and must be an integer from 1 up to INT_MAX.
  auto number = check.number(*body, "spell_id", "spell_id", 1, std::numeric_limits<int>::max(), true);
  if (!check.ok()) return check.failure();

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  // The card number is resolved only after write access is confirmed. An unknown number gets a
  // 422, not a 404.
  const json* card = dh::find_card_by_number(*number);
  if (!card) return refuse(422, Message::dh_rules_card_unknown, request);
  json& record = character->record;
  // dh::card_refusal decides whether the rules let this character take the card, and its message
  // is passed on as given.
  if (auto refusal = dh::card_refusal(record, *card)) return refuse(422, *refusal, request);
  // The entry gets a fresh record id, so the same card taken twice gives two entries. Whether it
  // starts in the loadout comes from dh::joins_loadout(record).
  json stored = {{"id", crypto::generate_record_id()},
                 {"slug", string_member(*card, "slug")},
                 {"ready_to_use", dh::joins_loadout(record)},
                 {"notes", ""}};
  // Newest first, as the sheet shows a card it has just added.
  json cards = array_member(record, dh::k_domain_cards);
  // Works on a copy of the array and writes it back, so a missing or non-array member becomes a
  // one-entry array.
  cards.insert(cards.begin(), stored);
  record[dh::k_domain_cards] = std::move(cards);
  // If saving or recomputing fails, that response is returned and the transaction is never
  // committed.
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  tx.commit();
  // The reply is built from the entry as stored, before the recompute, so it shows the entry's own
  // id for later PATCH and DELETE calls.
  return http::json_reply(201, {{"spell", character_card_json(stored, i18n::locale_code(request.locale))}});
}

// PATCH /frontend/daggerheart/characters/{id}/spells/{card}.json
//   {character_spell: {ready_to_use?, notes?}}
http::Response change(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  // If character_spell is absent it counts as missing. If it is present but not an object, null
  // included, it counts as wrong.
  const json* fields = find_member(*body, "character_spell");
  if (!fields || !fields->is_object()) {
    fields ? check.wrong("character_spell") : check.missing("character_spell");
    return check.failure();
  }
  // Both members are optional. Leaving one out keeps its stored value, and an empty object changes
  // nothing.
  auto ready = check.flag(*fields, "ready_to_use", "character_spell.ready_to_use");
  auto notes = check.text(*fields, "notes", "character_spell.notes");
  if (!check.ok()) return check.failure();
  if (notes && text::code_point_count(*notes).value_or(k_max_note + 1) > k_max_note) {
    return refuse(422, Message::dh_cards_notes_too_long, request);
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json& record = character->record;
  // The card is edited in a copy of the array, and the copy replaces the record member afterwards.
  json cards = array_member(record, dh::k_domain_cards);
  const std::string& id = request.params.at("card");
  // The {card} path part matches the entry's record id, not the catalogue slug or card number.
  auto it = std::find_if(cards.begin(), cards.end(), [&](const json& c) { return string_member(c, "id") == id; });
  if (it == cards.end()) return not_found(request);
  if (ready) {
    // The loadout rule is checked against the requested flag before it is written. A refusal
    // leaves the record untouched.
    if (auto refusal = dh::loadout_refusal(record, *it, *ready)) return refuse(422, *refusal, request);
    (*it)["ready_to_use"] = *ready;
  }
  if (notes) (*it)["notes"] = *notes;
  // The entry is copied before the array is moved into the record, because the iterator points
  // into that array.
  json changed = *it;
  record[dh::k_domain_cards] = std::move(cards);
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, {{"spell", character_card_json(changed, i18n::locale_code(request.locale))}});
}

// DELETE /frontend/daggerheart/characters/{id}/spells/{card}.json
http::Response drop(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  // remove_list_entry is false when no entry has that id, which answers 404.
  if (!remove_list_entry(character->record, dh::k_domain_cards, request.params.at("card"))) return not_found(request);
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

// Every route is registered under the daggerheart provider prefix through add_provider_route.
void register_daggerheart_card_routes(http::Router& router, Context& context) {
  const char* provider = "daggerheart";
  add_provider_route(router, context, "GET", provider, "/spells.json", catalogue);
  add_provider_route(router, context, "GET", provider, "/characters/{id}/spells.json", list);
  add_provider_route(router, context, "POST", provider, "/characters/{id}/spells.json", take);
  add_provider_route(router, context, "PATCH", provider, "/characters/{id}/spells/{card}.json", change);
  add_provider_route(router, context, "DELETE", provider, "/characters/{id}/spells/{card}.json", drop);
}

}  // namespace tomewright::api
