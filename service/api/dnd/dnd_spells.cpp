// The spell catalogue and a D&D character's spells.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/character_creation.h"
#include "api/dnd/dnd_character.h"
#include "api/dnd/dnd_routes.h"
#include "api/json_body.h"
#include "crypto/record_ids.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/dnd/dnd_catalogue.h"
#include "systems/dnd/dnd_spell_view.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace dnd = systems::dnd;
using systems::find_member;
using systems::string_member;

// "dnd5" maps to the 2014 edition; any other provider value maps to dnd2024.
dnd::Edition edition_of(const http::Request& request) {
  return request.params.at("provider") == "dnd5" ? dnd::Edition::dnd5 : dnd::Edition::dnd2024;
}

// Homebrew spells are addressed as "homebrew-<key>", so one can never stand in
// for a catalogue spell that a character already knows under the same key.
constexpr std::string_view k_homebrew_prefix = "homebrew-";

// The D&D 2024 homebrew spells of a user, by the id they are learned under.
json homebrew_spells(store::Database& db, std::int64_t user_id, dnd::Edition edition) {
  // dnd5 characters get an empty object. Each spell is copied under its prefixed id, e.g. key
  // "frost" becomes "homebrew-frost", with its slug overwritten to match and a "homebrew" flag
  // set.
  json out = json::object();
  if (edition != dnd::Edition::dnd2024) return out;
  json spells = user_homebrew(db, user_id)["dnd2024"]["spells"];
  for (auto& [key, spell] : spells.items()) {
    std::string id = std::string(k_homebrew_prefix) + key;
    json entry = spell;
    entry["slug"] = id;
    entry["homebrew"] = true;
    out[id] = std::move(entry);
  }
  return out;
}

// The catalogue is searched first, so a catalogue spell wins over a homebrew id. A homebrew result
// points into the given object and must not outlive it.
const json* find_any_spell(const json& homebrew, std::string_view id) {
  if (const json* spell = dnd::find_spell(id)) return spell;
  auto it = homebrew.find(std::string(id));
  return it == homebrew.end() ? nullptr : &*it;
}

// The highest spell level the character has a slot of, pact slots included.
int highest_slot_level(const json& record) {
  // Starts at the pact slot level and raises it for each slot level whose count is positive. Keys
  // are parsed as integers, and a key that fails to parse stays 0. Pact level 2 with slots
  // {"1":4,"3":2,"4":0} gives 3.
  int highest = systems::int_member(systems::object_member(record, "pact_slots"), "level", 0);
  const json slots = systems::object_member(record, "spells_slots");
  for (const auto& [level, count] : slots.items()) {
    int spell_level = 0;
    std::from_chars(level.data(), level.data() + level.size(), spell_level);
    if (systems::int_value(count, 0) > 0) highest = std::max(highest, spell_level);
  }
  return highest;
}

// A spell above every slot is a warlock's Mystic Arcanum: one per arcanum level.
std::optional<Message> arcanum_refusal(const json& record, const json& homebrew, int level,
                                       std::string_view prepared_by) {
  // A spell at or below the highest slot needs no arcanum. Above it, only a warlock pick whose
  // level is a key of "mystic_arcanum" may pass, and then only if no warlock spell of that level
  // is already stored. With slots up to 5, a level-6 warlock spell and an arcanum key "6", the
  // first such spell passes and a second is refused.
  if (level <= highest_slot_level(record)) return std::nullopt;
  if (prepared_by != "warlock" || !systems::object_member(record, "mystic_arcanum").contains(std::to_string(level))) {
    return Message::dnd_spell_level_too_high;
  }
  for (const json& stored : systems::array_member(record, "character_spells")) {
    if (string_member(stored, "prepared_by") != "warlock") continue;
    const json* known = find_any_spell(homebrew, string_member(stored, "spell_id"));
    if (known && systems::int_member(*known, "level", 0) == level) return Message::dnd_arcanum_taken;
  }
  return std::nullopt;
}

// GET /frontend/{provider}/spells.json?max_level=N[&homebrew=true]
http::Response catalogue(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  // Defaults to 9 when the parameter is missing or empty. from_chars must consume the whole text,
  // so "3x" and "-1" are both 400s.
  int max_level = 9;
  if (auto text = query_value(request, "max_level"); text && !text->empty()) {
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), max_level);
    if (error != std::errc() || end != text->data() + text->size() || max_level < 0) {
      return refuse(400, Message::member_wrong_type, request, "max_level");
    }
  }
  json spells = json::array();
  std::string_view locale = i18n::locale_code(request.locale);
  // "true" or "1" switches the reply to homebrew spells only, with no catalogue spells; for dnd5
  // the list is empty.
  if (auto homebrew = query_value(request, "homebrew"); homebrew && (*homebrew == "true" || *homebrew == "1")) {
    auto db = context.store.acquire();
    json homebrew_list = homebrew_spells(*db, user->id, edition_of(request));
    for (const auto& [id, spell] : homebrew_list.items()) {
      if (systems::int_member(spell, "level", 0) > max_level) continue;
      spells.push_back(dnd::catalogue_spell_json(edition_of(request), spell, locale));
      spells.back()["homebrew"] = true;
    }
    return http::json_reply(200, {{"spells", std::move(spells)}});
  }
  for (const json& spell : dnd::spell_list()) {
    if (systems::int_member(spell, "level", 0) > max_level) continue;
    spells.push_back(dnd::catalogue_spell_json(edition_of(request), spell, locale));
  }
  return http::json_reply(200, {{"spells", std::move(spells)}});
}

// GET /frontend/{provider}/spells/{spell}.json: the description as markup.
http::Response description(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  // The homebrew searched is the requesting user's own.
  json homebrew = homebrew_spells(*db, user->id, edition_of(request));
  const json* spell = find_any_spell(homebrew, request.params.at("spell"));
  if (!spell) return refuse(404, Message::dnd_spell_unknown, request);
  // The localized markdown description is turned into HTML before it is sent.
  std::string text = systems::localized_text(systems::object_member(*spell, "description"),
                                             i18n::locale_code(request.locale));
  std::string html = markup::markdown_to_html(text);
  return http::json_reply(200, {{"description", html}});
}

json stored_spells(const json& record) { return systems::array_member(record, "character_spells"); }

// A character's homebrew spells are its owner's, whoever looks at it.
json shown_spells(store::Database& db, const DndCharacter& character, std::string_view locale) {
  // Uses the owner's homebrew, not the viewer's. Stored spells whose id no longer resolves are
  // left out of the reply.
  json homebrew = homebrew_spells(db, character.row.user_id, character.edition);
  json out = json::array();
  for (const json& stored : stored_spells(character.record)) {
    const json* spell = find_any_spell(homebrew, string_member(stored, "spell_id"));
    if (spell) out.push_back(dnd::character_spell_json(character.edition, stored, *spell, locale));
  }
  return out;
}

// GET /frontend/{provider}/characters/{id}/spells.json
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = load_dnd_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  return http::json_reply(200, {{"spells", shown_spells(*db, *character, i18n::locale_code(request.locale))}});
}

// POST /frontend/{provider}/characters/{id}/spells.json {spell_id, target_spell_class, spell_ability}
http::Response learn(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto spell_id = reader.string(&*body, "spell_id", "spell_id");
  auto target = reader.optional_string(&*body, "target_spell_class", "target_spell_class");
  auto ability = reader.optional_string(&*body, "spell_ability", "spell_ability");
  if (!reader.ok()) return reader.failure();
  // When given, the ability must be one of int, wis or cha.
  if (ability && *ability != "int" && *ability != "wis" && *ability != "cha") {
    return refuse(400, Message::member_wrong_type, request, "spell_ability");
  }
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = load_dnd_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  // The character owner's homebrew, matching what shown_spells resolves.
  json homebrew = homebrew_spells(*db, character->row.user_id, character->edition);
  const json* spell = find_any_spell(homebrew, *spell_id);
  if (!spell) return refuse(404, Message::dnd_spell_unknown, request);
  json& record = character->record;
  // No class ("undefined") and "static" learn as no class in particular.
  std::string prepared_by = target && *target != "static" && *target != "undefined" ? *target : "";
  // A named class must be a key of the record's "spell_classes", e.g. "wizard" is refused unless
  // the record has that key.
  if (!prepared_by.empty() && !systems::object_member(record, "spell_classes").contains(prepared_by)) {
    return refuse(422, Message::dnd_spell_class_unknown, request);
  }
  int level = systems::int_member(*spell, "level", 0);
  // This cap is checked before the arcanum rule, so even an arcanum spell must not exceed
  // "available_spell_level".
  if (level > systems::int_member(record, "available_spell_level", 0)) {
    return refuse(422, Message::dnd_spell_level_too_high, request);
  }
  if (auto refusal = arcanum_refusal(record, homebrew, level, prepared_by)) return refuse(422, *refusal, request);
  json spells = stored_spells(record);
  // A spell already stored under the same id, or already a key of "static_spells", is refused as
  // known.
  for (const json& stored : spells) {
    if (string_member(stored, "spell_id") == *spell_id) return refuse(422, Message::dnd_spell_known, request);
  }
  if (systems::object_member(record, "static_spells").contains(*spell_id)) {
    return refuse(422, Message::dnd_spell_known, request);
  }
  // Cantrips are always at hand; other spells start unprepared.
  json stored = {{"id", crypto::generate_record_id()},
                 {"spell_id", *spell_id},
                 {"ready_to_use", systems::int_member(*spell, "level", 0) == 0},
                 {"prepared_by", prepared_by.empty() ? json(nullptr) : json(prepared_by)},
                 {"notes", ""},
                 {"spell_ability", ability ? json(*ability) : json(nullptr)}};
  // The new entry gets a freshly generated record id; it is appended to a copy, the copy is
  // written back to the record, and then it is saved.
  spells.push_back(stored);
  record["character_spells"] = std::move(spells);
  if (auto failure = save_dnd_character(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(201, {{"spell", dnd::character_spell_json(character->edition, stored, *spell,
                                                                     i18n::locale_code(request.locale))}});
}

// Caps the notes at 2000 bytes, since std::string size counts bytes.
constexpr std::size_t k_max_notes = 2000;

// PATCH /frontend/{provider}/characters/{id}/spells/{spell}.json {ready_to_use | notes}
// (addressed by the character spell's own id).
http::Response change(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  // The fields may come bare or inside a "spell" object.
  const json* fields = find_member(*body, "spell");
  // A "spell" member that is not an object is ignored, and the fields are read from the body
  // itself.
  if (!fields || !fields->is_object()) fields = &*body;
  const json* ready = find_member(*fields, "ready_to_use");
  const json* notes = find_member(*fields, "notes");
  // At least one of the two fields is required; with neither, the refusal names "ready_to_use".
  if (!ready && !notes) return refuse(400, Message::member_missing, request, "ready_to_use");
  if (ready && !ready->is_boolean()) return refuse(400, Message::member_wrong_type, request, "ready_to_use");
  if (notes && (!notes->is_string() || notes->get_ref<const std::string&>().size() > k_max_notes)) {
    return refuse(400, Message::member_wrong_type, request, "notes");
  }
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = load_dnd_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json spells = stored_spells(character->record);
  const std::string& id = request.params.at("spell");
  // Matched on the stored entry's own "id", unlike forget, which matches on "spell_id".
  auto it = std::find_if(spells.begin(), spells.end(), [&](const json& s) { return string_member(s, "id") == id; });
  if (it == spells.end()) return not_found(request);
  if (ready) (*it)["ready_to_use"] = *ready;
  if (notes) (*it)["notes"] = *notes;
  character->record["character_spells"] = std::move(spells);
  if (auto failure = save_dnd_character(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

// DELETE /frontend/{provider}/characters/{id}/spells/{spell}.json, by catalogue id.
http::Response forget(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = load_dnd_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json spells = stored_spells(character->record);
  const std::string& spell_id = request.params.at("spell");
  json kept = json::array();
  // Removes every stored entry with that catalogue id; if none matched, the sizes are equal and
  // the reply is 404.
  for (const json& s : spells) {
    if (string_member(s, "spell_id") != spell_id) kept.push_back(s);
  }
  if (kept.size() == spells.size()) return not_found(request);
  character->record["character_spells"] = std::move(kept);
  if (auto failure = save_dnd_character(*db, *character, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_dnd_spell_routes(http::Router& router, Context& context) {
  for (const char* provider : k_dnd_providers) {
    // Each of the six spell routes is registered under every D&D provider.
    add_provider_route(router, context, "GET", provider, "/spells.json", catalogue);
    add_provider_route(router, context, "GET", provider, "/spells/{spell}.json", description);
    add_provider_route(router, context, "GET", provider, "/characters/{id}/spells.json", list);
    add_provider_route(router, context, "POST", provider, "/characters/{id}/spells.json", learn);
    add_provider_route(router, context, "PATCH", provider, "/characters/{id}/spells/{spell}.json", change);
    add_provider_route(router, context, "DELETE", provider, "/characters/{id}/spells/{spell}.json", forget);
  }
}

}  // namespace tomewright::api
