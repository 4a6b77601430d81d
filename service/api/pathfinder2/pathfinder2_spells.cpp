// The Pathfinder 2 spell catalogue and a character's spells, kept in the
// record's `character_spells`: {id, spell_id, kind, prepared_by,
// ready_to_use, value: {"<rank>": {selected_count, used_count}}, signature,
// limit}. The sheet reads `signature` inside `value`; it is stored apart so
// that every key of the stored `value` is a rank.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <string>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/json_body.h"
#include "api/pathfinder2/pathfinder2_routes.h"
#include "crypto/record_ids.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/pathfinder2/pathfinder2_catalogue.h"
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

constexpr int k_max_rank = 10;
constexpr int k_max_copies = 20;
// The four kinds a character spell may have. `learn` refuses any other.
constexpr const char* k_kinds[] = {"default", "additional", "focus", "innate"};

std::string localized(const json& holder, std::string_view name, std::string_view locale) {
  return systems::localized_text(object_member(holder, name), locale);
}

std::string html(const json& holder, std::string_view name, std::string_view locale) {
  return markup::markdown_to_html(localized(holder, name, locale));
}

// A spell with no `info.level` counts as rank 0, that is, a cantrip. Ranks are clamped to 0..10.
int spell_rank(const json& spell) { return std::clamp(int_member(object_member(spell, "info"), "level", 0), 0, k_max_rank); }

json catalogue_spell_json(const json& spell, std::string_view locale) {
  json out = {{"id", string_member(spell, "id")},
              {"title", localized(spell, "title", locale)},
              {"origin_value", array_member(spell, "origin_value")},
              {"price", object_member(spell, "price")},
              {"description", html(spell, "description", locale)}};
  // `original_title` and `focus_for` appear in the output only when non-empty.
  if (std::string original = string_member(spell, "original_title"); !original.empty()) out["original_title"] = original;
  if (std::string focus = string_member(spell, "focus_for"); !focus.empty()) out["focus_for"] = focus;
  json traits = json::array();
  // A trait may be a localized object or a plain string. Any other shape is dropped.
  for (const json& trait : array_member(spell, "origin_values")) {
    if (trait.is_object()) traits.push_back(systems::localized_text(trait, locale));
    if (trait.is_string()) traits.push_back(trait);
  }
  out["origin_values"] = traits;
  const json info = object_member(spell, "info");
  json enhancements = json::array();
  for (const json& enhancement : array_member(info, "enhancements")) {
    enhancements.push_back({{"name", localized(enhancement, "name", locale)},
                            {"description", html(enhancement, "description", locale)},
                            {"time", string_member(enhancement, "time")},
                            {"concentrate", flag_member(enhancement, "concentrate")}});
  }
  out["info"] = {{"level", spell_rank(spell)},
                 {"range", string_member(info, "range")},
                 {"duration", string_member(info, "duration")},
                 {"defense", string_member(info, "defense")},
                 {"sustained", flag_member(info, "sustained")},
                 {"enhancements", std::move(enhancements)}};
  return out;
}

// "0" … "10" only: a rank key is never anything a client made up.
std::optional<int> rank_key(std::string_view key) {
  int rank = 0;
  // At most two characters, and the value must lie in 0..10. For example, "3" gives 3, while "11",
  // "-1", "x" and "" are refused.
  if (key.empty() || key.size() > 2) return std::nullopt;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), rank);
  if (error != std::errc() || end != key.data() + key.size() || rank < 0 || rank > k_max_rank) return std::nullopt;
  return rank;
}

// Rebuilds a `value` object from its rank keys only, so a stored `signature` or any other key is
// dropped. Counts are clamped: {"2": {selected_count 25, used_count 30}} becomes {"2": {20, 20}}.
json clean_value(const json& value) {
  json out = json::object();
  for (const auto& [key, entry] : value.items()) {
    if (!rank_key(key) || !entry.is_object()) continue;
    int selected = std::clamp(int_member(entry, "selected_count", 0), 0, k_max_copies);
    out[key] = {{"selected_count", selected},
                {"used_count", std::clamp(int_member(entry, "used_count", 0), 0, selected)}};
  }
  return out;
}

json character_spell_json(const json& stored, const json& spell, std::string_view locale) {
  json value = clean_value(object_member(stored, "value"));
  // `signature` is stored beside `value` but shown inside it, after `clean_value` has removed
  // non-rank keys.
  value["signature"] = flag_member(stored, "signature");
  const json* prepared_by = find_member(stored, "prepared_by");
  const json* limit = find_member(stored, "limit");
  return {{"id", string_member(stored, "id")},
          {"kind", string_member(stored, "kind")},
          {"prepared_by", prepared_by && prepared_by->is_string() ? *prepared_by : json(nullptr)},
          {"ready_to_use", flag_member(stored, "ready_to_use")},
          {"value", std::move(value)},
          {"limit", limit && limit->is_number_integer() ? *limit : json(nullptr)},
          {"spell", catalogue_spell_json(spell, locale)}};
}

// The spell-info record of the main class (no class) or an archetype class.
std::optional<json> spell_info(const json& record, const std::string& prepared_by) {
  // An empty `prepared_by` selects the main class's `spells_info`; otherwise the archetype entry
  // of that name. The object is returned as a copy.
  const json* info = prepared_by.empty() ? find_member(record, "spells_info")
                                         : find_member(object_member(record, "archetype_spells"), prepared_by);
  if (!info || !info->is_object()) return std::nullopt;
  return *info;
}

// Innate spells need no spellcasting class; their rank follows the
// character's level as a cantrip's does.
int highest_rank(const json& record, const std::optional<json>& info, std::string_view kind) {
  int rank = info ? std::clamp(int_member(*info, "max_spell_level", 0), 0, k_max_rank) : 0;
  // For innate spells the rank is raised to half the character's level rounded up, capped at 10.
  // For example, level 7 gives (7+1)/2 = 4, even with no spell info.
  if (kind == "innate") rank = std::max(rank, std::min(k_max_rank, (std::clamp(int_member(record, "level", 1), 1, 20) + 1) / 2));
  return rank;
}

int slots_at(const json& info, int rank) {
  // Rank 0 reads `cantrip_slots`; any other rank reads `spells_slots` keyed by the rank as text.
  if (rank == 0) return int_member(info, "cantrip_slots", 0);
  return int_member(object_member(info, "spells_slots"), std::to_string(rank), 0);
}

// Prepared copies of the class's default spells at `rank`, with `changed`
// counted at its new value.
int prepared_at(const json& spells, const std::string& prepared_by, int rank, const json& changed) {
  int total = 0;
  std::string key = std::to_string(rank);
  for (const json& stored : spells) {
    // The entry whose id matches `changed` is counted with its new values. For example, if two
    // other default spells hold one copy each at rank 2 and `changed` now holds two there, the
    // total is 4.
    const json& counted = string_member(stored, "id") == string_member(changed, "id") ? changed : stored;
    if (string_member(counted, "kind") != "default" || string_member(counted, "prepared_by") != prepared_by) continue;
    total += int_member(object_member(object_member(counted, "value"), key), "selected_count", 0);
  }
  return total;
}

// GET /frontend/pathfinder2/spells.json?max_level=N
http::Response catalogue(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  int max_level = k_max_rank;
  if (auto text = query_value(request, "max_level")) {
    // An absent `max_level` means every rank up to 10. A present one must be a whole number in
    // 0..10, or the request is refused.
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), max_level);
    if (text->empty() || error != std::errc() || end != text->data() + text->size() || max_level < 0 ||
        max_level > k_max_rank) {
      return refuse(422, Message::pf2_max_level_invalid, request);
    }
  }
  std::string_view locale = i18n::locale_code(request.locale);
  json spells = json::array();
  for (const json& spell : pf2::spell_list()) {
    if (spell_rank(spell) <= max_level) spells.push_back(catalogue_spell_json(spell, locale));
  }
  return http::json_reply(200, {{"spells", std::move(spells)}});
}

json shown_spells(const json& record, std::string_view locale) {
  json out = json::array();
  for (const json& stored : array_member(record, "character_spells")) {
    // Stored spells whose `spell_id` is no longer in the catalogue are left out of the list, not
    // reported.
    if (const json* spell = pf2::find_spell(string_member(stored, "spell_id"))) {
      out.push_back(character_spell_json(stored, *spell, locale));
    }
  }
  return out;
}

http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = path_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  return http::json_reply(200, {{"spells", shown_spells(character->record, i18n::locale_code(request.locale))}});
}

// POST /frontend/pathfinder2/characters/{id}/spells.json
//   {spell_id, spell: {level, kind, prepared_by}}
http::Response learn(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  auto spell_id = check.text(*body, "spell_id", "spell_id", true);
  // A static empty object gives `fields` something to point to when `spell` is absent or null, so
  // the reads below can run unchanged.
  static const json k_empty = json::object();
  const json* fields = find_member(*body, "spell");
  // Only a non-null, non-object `spell` is an error. Absent or null means all defaults: kind
  // "default", no archetype, level from the spell.
  if (fields && !fields->is_object() && !fields->is_null()) check.wrong("spell");
  if (!fields || !fields->is_object()) fields = &k_empty;
  auto level = check.number(*fields, "level", "spell.level", 0, k_max_rank);
  std::string kind = check.text(*fields, "kind", "spell.kind").value_or("default");
  std::string prepared_by = check.text(*fields, "prepared_by", "spell.prepared_by").value_or("");
  if (!check.ok()) return check.failure();
  if (std::find(std::begin(k_kinds), std::end(k_kinds), kind) == std::end(k_kinds)) {
    return refuse(422, Message::pf2_spell_kind_invalid, request);
  }
  const json* spell = pf2::find_spell(*spell_id);
  if (!spell) return refuse(422, Message::pf2_spell_unknown, request);

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json& record = character->record;
  // A non-empty `prepared_by` must name an existing entry of the record's `archetype_spells`.
  if (!prepared_by.empty() && !object_member(record, "archetype_spells").contains(prepared_by)) {
    return refuse(422, Message::pf2_spell_class_unknown, request);
  }
  auto info = spell_info(record, prepared_by);
  // Without spell info, only innate spells can be learned.
  if (!info && kind != "innate") return refuse(422, Message::pf2_spell_no_casting, request);
  std::string focus_for = string_member(*spell, "focus_for");
  std::string caster_class = prepared_by.empty() ? string_member(record, "main_class") : prepared_by;
  // A focus spell must belong to the casting class (the main class, or the archetype named), and a
  // focus spell cannot be learned as any other kind.
  if (kind == "focus" && focus_for != caster_class) return refuse(422, Message::pf2_spell_not_focus, request);
  if (kind != "focus" && !focus_for.empty()) return refuse(422, Message::pf2_spell_focus_book, request);
  int own = spell_rank(*spell);
  // Focus spells and cantrips heighten by themselves: they live at their own rank.
  int rank = kind == "focus" || own == 0 ? own : level.value_or(own);
  // The rank may not be below the spell's own rank or above the highest rank available. For
  // example, own rank 3, asked 5, highest 4 is refused. A cantrip is learned only at rank 0.
  if (rank < own || (own > 0 && rank > highest_rank(record, info, kind)) || (own == 0 && rank != 0)) {
    return refuse(422, Message::pf2_spell_rank_invalid, request);
  }
  json spells = array_member(record, "character_spells");
  // Duplicates are matched on spell, kind and class together, so the same spell may be known again
  // under another kind or archetype.
  for (const json& stored : spells) {
    if (string_member(stored, "spell_id") == *spell_id && string_member(stored, "kind") == kind &&
        string_member(stored, "prepared_by") == prepared_by) {
      return refuse(422, Message::pf2_spell_known, request);
    }
  }
  // A prepared caster's book holds spells it has yet to prepare; anyone
  // else knows a spell ready to cast at the rank it was learned at.
  bool prepared_book = info && flag_member(*info, "prepare") && (kind == "default" || kind == "additional");
  json value = json::object();
  // A prepared book entry starts with an empty `value` and not ready to use. Anything else gets
  // one copy at the learned rank.
  if (!prepared_book) value[std::to_string(rank)] = {{"selected_count", 1}, {"used_count", 0}};
  // The entry gets its own generated id. The PATCH and DELETE routes address it by that id, not by
  // `spell_id`.
  json stored = {{"id", crypto::generate_record_id()},
                 {"spell_id", *spell_id},
                 {"kind", kind},
                 {"prepared_by", prepared_by.empty() ? json(nullptr) : json(prepared_by)},
                 {"ready_to_use", !prepared_book},
                 {"value", value},
                 {"signature", false},
                 {"limit", nullptr}};
  spells.push_back(stored);
  record["character_spells"] = std::move(spells);
  if (auto failure = store_record(*db, character->row, record, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(201, {{"spell", character_spell_json(stored, *spell, i18n::locale_code(request.locale))}});
}

// PATCH /frontend/pathfinder2/characters/{id}/spells/{spell}.json
//   {spell: {ready_to_use?, level?, selected_count?, used_count?, signature?}}
http::Response change(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  const json* fields = find_member(*body, "spell");
  if (!fields || !fields->is_object()) {
    // A missing or non-object `spell` ends the request at once, since every field below is read
    // from it.
    fields ? check.wrong("spell") : check.missing("spell");
    return check.failure();
  }
  auto level = check.number(*fields, "level", "spell.level", 0, k_max_rank);
  auto selected = check.number(*fields, "selected_count", "spell.selected_count", 0, k_max_copies);
  // Used counts past the copies are clamped rather than refused: a quick
  // double click must not cost the player an error.
  auto used = check.number(*fields, "used_count", "spell.used_count", -1000, 1000);
  auto ready = check.flag(*fields, "ready_to_use", "spell.ready_to_use");
  auto signature = check.flag(*fields, "signature", "spell.signature");
  // Counts live under a rank key, so `selected_count` or `used_count` without `level` is refused.
  if ((selected || used) && !level) check.missing("spell.level");
  if (!check.ok()) return check.failure();

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json& record = character->record;
  json spells = array_member(record, "character_spells");
  const std::string& id = request.params.at("spell");
  // The path's `{spell}` is the character spell's own id, not a catalogue id.
  auto it = std::find_if(spells.begin(), spells.end(), [&](const json& s) { return string_member(s, "id") == id; });
  if (it == spells.end()) return not_found(request);
  const json* spell = pf2::find_spell(string_member(*it, "spell_id"));
  // An entry whose catalogue spell is gone is answered as not found.
  if (!spell) return not_found(request);
  json changed = *it;
  std::string kind = string_member(changed, "kind");
  std::string prepared_by = string_member(changed, "prepared_by");
  auto info = spell_info(record, prepared_by);

  // Setting `signature` needs the record's `can_have_signature_spells` flag. Refusals return
  // before anything is stored, even after the earlier members of `changed` were set.
  if (signature) {
    if (!flag_member(record, "can_have_signature_spells")) {
      return refuse(422, Message::pf2_spell_signature_unavailable, request);
    }
    changed["signature"] = *signature;
  }
  if (ready) changed["ready_to_use"] = *ready;
  if (level) {
    int own = spell_rank(*spell);
    // These are the same rank rules as in `learn`: no lower than the spell's own rank, cantrips
    // only at rank 0, and no higher than `highest_rank`.
    if (*level < own || (own == 0 && *level != 0) || (own > 0 && *level > highest_rank(record, info, kind))) {
      return refuse(422, Message::pf2_spell_rank_invalid, request);
    }
    json value = clean_value(object_member(changed, "value"));
    std::string key = std::to_string(*level);
    json entry = object_member(value, key);
    // Members not sent keep their stored values, and used is clamped to 0..count. For example, a
    // stored {3, 1} with only `used_count` 5 sent becomes {3, 3}.
    int count = selected ? *selected : int_member(entry, "selected_count", 0);
    int now_used = used ? *used : int_member(entry, "used_count", 0);
    value[key] = {{"selected_count", count}, {"used_count", std::clamp(now_used, 0, count)}};
    changed["value"] = value;
    // Only a prepared caster's default book is bound by the day's slots.
    bool prepared = info && flag_member(*info, "prepare");
    // Only an increase in copies is checked against the day's slots, so lowering a count always
    // passes. For example, with 3 slots at rank 2 and a new total of 4, the change is refused.
    if (selected && kind == "default" && prepared && *selected > int_member(entry, "selected_count", 0) &&
        prepared_at(spells, prepared_by, *level, changed) > slots_at(*info, *level)) {
      return refuse(422, Message::pf2_spell_slots_full, request);
    }
  }
  *it = changed;
  record["character_spells"] = std::move(spells);
  if (auto failure = store_record(*db, character->row, record, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, {{"spell", character_spell_json(changed, *spell, i18n::locale_code(request.locale))}});
}

// DELETE /frontend/pathfinder2/characters/{id}/spells/{spell}.json, by the
// character spell's own id.
http::Response forget(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  // The entry is removed by the path's character spell id; an unknown id is answered as not found.
  if (!remove_list_entry(character->record, "character_spells", request.params.at("spell"))) return not_found(request);
  if (auto failure = store_record(*db, character->row, character->record, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_pathfinder2_spell_routes(http::Router& router, Context& context) {
  const char* provider = "pathfinder2";
  // The catalogue is not tied to a character, while the other four routes act on the character of
  // `{id}`.
  add_provider_route(router, context, "GET", provider, "/spells.json", catalogue);
  add_provider_route(router, context, "GET", provider, "/characters/{id}/spells.json", list);
  add_provider_route(router, context, "POST", provider, "/characters/{id}/spells.json", learn);
  add_provider_route(router, context, "PATCH", provider, "/characters/{id}/spells/{spell}.json", change);
  add_provider_route(router, context, "DELETE", provider, "/characters/{id}/spells/{spell}.json", forget);
}

}  // namespace tomewright::api
