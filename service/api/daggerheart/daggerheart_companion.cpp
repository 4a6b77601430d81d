// A beastbound character's companion, kept in the record's `companion`. Its
// id comes from the companions table: the companion's bonuses are reached
// through it, and it always leads back to this master (the record's own copy
// of the id is only for reading the record by hand).
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "api/authentication.h"
#include "api/character_view.h"
#include "api/daggerheart/daggerheart_routes.h"
#include "api/companion_change.h"
#include "api/json_body.h"
#include "api/refusal.h"
#include "http/multipart.h"
#include "http/reply.h"
#include "media/avatar_image.h"
#include "store/bonuses.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "systems/daggerheart/daggerheart_companion.h"
#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/record_reading.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace dh = systems::daggerheart;
using systems::find_member;

// Longest companion name accepted after ASCII trimming.
constexpr std::size_t k_max_name = 100;
// Bounds for stress_marked in the request. The stored value is later clamped to 0..stress_max.
constexpr int k_max_stress = 1000;
// Slot key under which the companion's avatar is stored and addressed.
constexpr const char* k_slot = "companion";
// The client keeps the id as a JavaScript number; 2^53 - 1 stays exact there.
constexpr std::uint64_t k_max_companion_id = (std::uint64_t{1} << 53) - 1;
// Number of tries at a free random id before giving up.
constexpr int k_id_attempts = 16;

// A `companion` member that is absent or not an object both count as no companion.
const json* stored_companion(const json& record) {
  const json* stored = find_member(record, "companion");
  return stored && stored->is_object() ? stored : nullptr;
}

// The master's level, with 1 when the record has none.
int master_level(const json& record) { return systems::int_member(record, "level", 1); }

// The character's companion id, drawn at random the first time: ids are not
// counted up, so one tells nothing about how many companions there are.
std::int64_t companion_id_of(store::Database& db, const std::string& character_id) {
  // Each try looks for an existing id first, so an id that appears between tries is returned. A
  // false insert, for example on a collision, leads to the next try.
  for (int attempt = 0; attempt < k_id_attempts; ++attempt) {
    if (auto id = store::find_companion_id(db, character_id)) return *id;
    std::uint64_t random = 0;
    randombytes_buf(&random, sizeof random);
    // random % (2^53 - 1) falls in 0..2^53 - 2, so the id lies in 1..2^53 - 1 and is never 0.
    auto id = static_cast<std::int64_t>(1 + random % k_max_companion_id);
    if (store::insert_companion_id(db, character_id, id)) return id;
  }
  // After 16 failed tries this throws, and the request does not complete normally.
  throw store::StoreError(0, "no free companion id");
}

// Disabled bonus rows are skipped. A value or dynamic_value that does not parse to an object is
// sent as an empty object.
json active_bonuses(store::Database& db, std::int64_t companion_id) {
  json bonuses = json::array();
  for (const auto& row : store::list_companion_bonuses(db, companion_id)) {
    if (!row.enabled) continue;
    json value = json::parse(row.value, nullptr, false);
    json dynamic = json::parse(row.dynamic_value, nullptr, false);
    bonuses.push_back({{"id", row.id},
                       {"value", value.is_object() ? value : json::object()},
                       {"dynamic_value", dynamic.is_object() ? dynamic : json::object()}});
  }
  return bonuses;
}

json companion_json(store::Database& db, const LoadedCharacter& character, const json& stored,
                    const http::Request& request) {
  // Looks up the id, or creates it on first use, so even a GET through show may insert an id row.
  std::int64_t id = companion_id_of(db, character.row.id);
  json view = dh::companion_view(stored, master_level(character.record), active_bonuses(db, id));
  view["id"] = id;
  const json& avatar = view["avatar"];
  // A non-empty stored avatar path is made absolute for this request. An empty one is left as it
  // is.
  if (avatar.is_string() && !avatar.get_ref<const std::string&>().empty()) {
    view["avatar"] = absolute_address(avatar.get<std::string>(), request);
  }
  return view;
}

// The sheet tells "no companion yet" from a failure by the `errors` member.
http::Response no_companion(const http::Request& request) {
  std::string text = i18n::message_text(Message::dh_companion_missing, request.locale);
  // Both error members carry the same localized text.
  return http::json_reply(404, {{"errors", json::array({text})}, {"errors_list", json::array({text})}});
}

// Trims before checking, so "  Rex " is judged, and later stored, as "Rex".
bool acceptable_name(const std::string& name) { return text::is_acceptable_name(text::trim_ascii(name), k_max_name); }

// GET /frontend/daggerheart/characters/{id}/companions.json
http::Response show(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = path_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  const json* stored = stored_companion(character->record);
  if (!stored) return no_companion(request);
  return http::json_reply(200, {{"companion", companion_json(*db, *character, *stored, request)}});
}

// POST /frontend/daggerheart/characters/{id}/companions.json {name}
http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  // name is required and must be text. It is checked before a connection is taken.
  auto name = check.text(*body, "name", "name", true);
  if (!check.ok()) return check.failure();
  if (!acceptable_name(*name)) return refuse(422, Message::dh_companion_name_invalid, request);

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  // Only a record flagged can_have_companion may create one.
  if (!flag_member(character->record, "can_have_companion")) {
    return refuse(422, Message::dh_companion_not_allowed, request);
  }
  // Only one companion is allowed per character. A second POST gets a 422; changes go through
  // PATCH.
  if (stored_companion(character->record)) return refuse(422, Message::dh_companion_exists, request);
  json stored = dh::new_companion(text::trim_ascii(*name));
  stored["id"] = companion_id_of(*db, character->row.id);
  character->record["companion"] = stored;
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  // The record is read again after the recompute in case it rewrote the companion. The entry just
  // built is the fallback.
  const json* saved = stored_companion(character->record);
  json reply = companion_json(*db, *character, saved ? *saved : stored, request);
  tx.commit();
  return http::json_reply(201, {{"companion", std::move(reply)}});
}

// Reads a JSON body in which every member of `companion` is optional. Only the members given, once
// checked, go into change.data.
CompanionChangeResult read_json_change(const http::Request& request) {
  using R = CompanionChangeResult;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  BodyCheck check(request);
  const json* data = find_member(*body, "companion");
  // A `companion` member that is null counts as missing, not as wrong.
  if (!data || data->is_null()) check.missing("companion");
  else if (!data->is_object()) check.wrong("companion");
  if (!check.ok()) return R::fail(check.failure());
  CompanionChange change;
  if (auto name = check.text(*data, "name", "companion.name")) change.data["name"] = *name;
  // Values in ±1000 are accepted here. The stored value is clamped to the current stress_max
  // later.
  if (auto marked = check.number(*data, "stress_marked", "companion.stress_marked", -k_max_stress, k_max_stress)) {
    change.data["stress_marked"] = *marked;
  }
  if (auto die = check.text(*data, "damage", "companion.damage")) {
    // The die and the distance must each be one of the values accepted by dh::is_companion_die and
    // dh::is_companion_distance.
    if (dh::is_companion_die(*die)) change.data["damage"] = *die;
    else check.wrong("companion.damage");
  }
  if (auto distance = check.text(*data, "distance", "companion.distance")) {
    if (dh::is_companion_distance(*distance)) change.data["distance"] = *distance;
    else check.wrong("companion.distance");
  }
  if (const json* experience = find_member(*data, "experience"); experience && !experience->is_null()) {
    if (experience->is_array()) change.data["experience"] = *experience;
    else check.wrong("companion.experience");
  }
  if (const json* leveling = find_member(*data, "leveling"); leveling && !leveling->is_null()) {
    // leveling must be an object whose every value is an integer. An empty object passes.
    bool fine = leveling->is_object() && std::all_of(leveling->begin(), leveling->end(), [](const json& value) {
                  return value.is_number_integer();
                });
    if (fine) change.data["leveling"] = *leveling;
    else check.wrong("companion.leveling");
  }
  if (!check.ok()) return R::fail(check.failure());
  // Experience entries must pass dh::companion_experience_ok before the rebuild below reads their
  // id, exp_name and exp_level.
  if (json* experience = find_member(change.data, "experience") ? &change.data["experience"] : nullptr) {
    if (!dh::companion_experience_ok(*experience)) {
      return R::fail(refuse(422, Message::dh_companion_experience_invalid, request));
    }
    // Only what an entry is made of is kept.
    json entries = json::array();
    for (const json& entry : *experience) {
      // Each entry is rebuilt from those three members. Any extra members are dropped, and
      // exp_name is trimmed.
      entries.push_back({{"id", entry["id"].get<int>()},
                         {"exp_name", std::string(text::trim_ascii(entry["exp_name"].get<std::string>()))},
                         {"exp_level", entry["exp_level"].get<int>()}});
    }
    *experience = std::move(entries);
  }
  return R::ok(std::move(change));
}

// PATCH /frontend/daggerheart/characters/{id}/companions.json: JSON
// {companion: {...}} or a multipart form with `name` and/or `file`.
http::Response update(Context& context, http::Request& request) {
  // Takes either JSON or a multipart form with `name` and/or `file`, applies the given members,
  // and replies with the recomputed view.
  auto user = authenticate(context, request);
  if (!user) return user.error();
  {
    // Whose character it is comes first: nobody makes us decode an upload
    // for someone else's.
    auto db = context.store.acquire();
    // This first connection is released at the closing brace, before the body is read. The check
    // is repeated in the transaction below.
    auto character = path_character(*db, request, *user, Access::write);
    if (!character) return character.error();
  }
  // Parses the JSON or multipart form. In a form, `name` is the only allowed text field, and the
  // parsed avatar is returned separately.
  auto change = read_companion_change(request, {"name"}, read_json_change);
  if (!change) return change.error();
  const json& data = change->data;
  // A name from either form is checked here, before any database write.
  if (const json* name = find_member(data, "name"); name && !acceptable_name(name->get<std::string>())) {
    return refuse(422, Message::dh_companion_name_invalid, request);
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  const json* found = stored_companion(character->record);
  if (!found) return no_companion(request);
  std::int64_t id = companion_id_of(*db, character->row.id);
  // Start from the members as they read, so an odd stored member left by an
  // old record cannot block every later change.
  json stored = *found;
  // companion_view normalises each member. Its values overwrite the stored ones, so a later change
  // starts from well-formed data.
  json shown = dh::companion_view(stored, master_level(character->record), active_bonuses(*db, id));
  for (const char* member : {"name", "avatar", "stress_marked", "damage", "distance", "experience", "leveling"}) {
    stored[member] = shown[member];
  }
  for (const char* member : {"damage", "distance", "experience", "leveling"}) {
    // damage, distance, experience and leveling are copied as given. They were already checked by
    // read_json_change.
    if (const json* value = find_member(data, member)) stored[member] = *value;
  }
  if (const json* name = find_member(data, "name")) {
    stored["name"] = std::string(text::trim_ascii(name->get<std::string>()));
  }
  // Training and the attack steps are checked only when they change: a
  // master who lost a level may still rename the companion or mark its stress.
  bool rules_changed = find_member(data, "leveling") || find_member(data, "damage") || find_member(data, "distance");
  // When the check fails, the refusal's member name is passed on so the client can point at the
  // field.
  if (rules_changed) {
    if (auto refusal = dh::companion_refusal(stored, master_level(character->record))) {
      return refuse(422, refusal->message, request, refusal->name);
    }
  }
  if (const json* marked = find_member(data, "stress_marked")) {
    // stress_max comes from the entry after this request's other changes, so new leveling already
    // counts. With stress_max 4, a marked value of 7 is stored as 4, and -2 as 0.
    int stress_max = dh::companion_view(stored, master_level(character->record), active_bonuses(*db, id))["stress_max"];
    stored["stress_marked"] = std::clamp(marked->get<int>(), 0, stress_max);
  }
  if (const auto& avatar = change->avatar) {
    // The store returns a version, and the avatar path includes it, so each upload gets a new
    // path.
    std::int64_t version =
        store::put_companion_avatar(*db, character->row.id, k_slot, avatar->media_type, avatar->bytes);
    stored["avatar"] = companion_avatar_path(character->row.id, k_slot, version);
  }
  // The table id is written back, so the record's copy cannot drift from the companions table.
  stored["id"] = id;
  character->record["companion"] = stored;
  // A failed save or recompute returns before commit, and the avatar write is left uncommitted
  // with everything else.
  if (auto failure = store_and_recompute(*db, *character, *user, request)) return *failure;
  const json* saved = stored_companion(character->record);
  json reply = companion_json(*db, *character, saved ? *saved : stored, request);
  tx.commit();
  return http::json_reply(200, {{"companion", std::move(reply)}});
}

}  // namespace

// GET, POST and PATCH share one path under the daggerheart provider prefix. There is no DELETE
// route.
void register_daggerheart_companion_routes(http::Router& router, Context& context) {
  const char* tail = "/characters/{id}/companions.json";
  add_provider_route(router, context, "GET", "daggerheart", tail, show);
  add_provider_route(router, context, "POST", "daggerheart", tail, create);
  add_provider_route(router, context, "PATCH", "daggerheart", tail, update);
}

}  // namespace tomewright::api
