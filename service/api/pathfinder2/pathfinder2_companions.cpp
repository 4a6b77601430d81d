// A character's companions, kept in the record's `companions` under "pet"
// (pets and familiars) and "animal" (animal companions). Only what the player
// chose is stored; the numbers are derived from the master on every reply.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "api/authentication.h"
#include "api/character_view.h"
#include "api/refusal.h"
#include "api/companion_change.h"
#include "api/json_body.h"
#include "api/pathfinder2/pathfinder2_routes.h"
#include "http/multipart.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "media/avatar_image.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "systems/pathfinder2/pathfinder2_catalogue.h"
#include "systems/pathfinder2/pathfinder2_companion.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace pf2 = systems::pathfinder2;
using pf2::CompanionType;
using systems::array_member;
using systems::find_member;
using systems::object_member;
using systems::string_member;

// Limits on what a client may send. The caption is counted in code points, and health bounds the
// absolute value a change may carry.
constexpr std::size_t k_max_name = 100;
constexpr std::size_t k_max_caption = 2000;
constexpr int k_max_health = 100'000;
constexpr std::size_t k_max_feats = 50;

// `segment` is always set by the route lambda in `register_companion_routes`. "animals" selects
// the animal slot, and every other segment selects the pet slot.
CompanionType type_of(const http::Request& request) {
  return request.params.at("segment") == "animals" ? CompanionType::animal : CompanionType::pet;
}

const char* slot_of(CompanionType type) { return type == CompanionType::animal ? "animal" : "pet"; }

// Returns a pointer into `record`, or null when `companions` or the slot is absent or not an
// object. The pointer is only good until `record` changes, which is why `update` and `upgrade`
// copy it before calling `put_companion`.
const json* stored_companion(const json& record, CompanionType type) {
  const json* companions = find_member(record, "companions");
  if (!companions || !companions->is_object()) return nullptr;
  const json* stored = find_member(*companions, slot_of(type));
  return stored && stored->is_object() ? stored : nullptr;
}

// Rewrites the whole `companions` object: a null `stored` erases the slot, and anything else
// replaces it. Other slots are left as they were.
void put_companion(json& record, CompanionType type, json stored) {
  json companions = object_member(record, "companions");
  if (stored.is_null()) {
    companions.erase(slot_of(type));
  } else {
    companions[slot_of(type)] = std::move(stored);
  }
  record["companions"] = std::move(companions);
}

http::Response companion_reply(unsigned status, const json& record, const json& stored, CompanionType type,
                               const http::Request& request) {
  // The numbers in the view are derived on every call from the master record and the stored
  // choices. A stored relative avatar path is then turned into an absolute address for this
  // request.
  json view = pf2::companion_view(record, stored, type, i18n::locale_code(request.locale));
  if (const json* avatar = find_member(view, "avatar"); avatar && avatar->is_string()) {
    view["avatar"] = absolute_address(avatar->get<std::string>(), request);
  }
  return http::json_reply(status, {{slot_of(type), std::move(view)}});
}

// The sheet tells "no companion yet" from a failure by the `errors` member.
http::Response no_companion(const http::Request& request) {
  std::string text = i18n::message_text(Message::pf2_companion_missing, request.locale);
  return http::json_reply(404, {{"errors", json::array({text})}, {"errors_list", json::array({text})}});
}

bool acceptable_name(const std::string& name) {
  // The name is judged after ASCII trimming, the same trimmed form that gets stored, so
  // surrounding spaces neither fail a name nor count toward its 100-character limit.
  return text::is_acceptable_name(text::trim_ascii(name), k_max_name);
}

bool acceptable_caption(const std::string& caption) {
  // Length is in code points, not bytes. If `code_point_count` gives no count, the caption is
  // refused.
  auto length = text::code_point_count(caption);
  return length && *length <= k_max_caption;
}

bool allowed(const json& record, std::string_view flag) { return flag_member(record, flag); }

// GET /frontend/{provider}/characters/{id}/{companions|animals}.json
http::Response show(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  // Read access is enough to view, while every change below asks for write access.
  auto character = path_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  const json* stored = stored_companion(character->record, type_of(request));
  if (!stored) return no_companion(request);
  return companion_reply(200, character->record, *stored, type_of(request), request);
}

// POST /frontend/{provider}/characters/{id}/{companions|animals}.json {name, caption, kind}
http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  BodyCheck check(request);
  // `name` is required (the last argument); `caption` defaults to empty and `kind` is optional.
  // BodyCheck collects errors, and they are reported together at `check.ok()`.
  auto name = check.text(*body, "name", "name", true);
  auto caption = check.text(*body, "caption", "caption").value_or("");
  auto kind = check.text(*body, "kind", "kind");
  if (!check.ok()) return check.failure();
  if (!acceptable_name(*name)) return refuse(422, Message::pf2_companion_name_invalid, request);
  if (!acceptable_caption(caption)) return refuse(422, Message::pf2_companion_caption_invalid, request);
  CompanionType type = type_of(request);
  // An animal must name a kind found in the animal catalogue. A pet may omit kind, or give "pet"
  // or "familiar".
  if (type == CompanionType::animal && (!kind || !pf2::find_animal(*kind))) {
    return refuse(422, Message::pf2_companion_kind_invalid, request);
  }
  if (type == CompanionType::pet && kind && *kind != "pet" && *kind != "familiar") {
    return refuse(422, Message::pf2_companion_kind_invalid, request);
  }

  // The body is fully validated before a connection or transaction is taken.
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json& record = character->record;
  // Each slot holds at most one companion, so a second create is refused instead of replacing the
  // first.
  if (stored_companion(record, type)) return refuse(422, Message::pf2_companion_exists, request);
  std::string chosen_kind;
  if (type == CompanionType::animal) {
    if (!allowed(record, "can_have_animal")) return refuse(422, Message::pf2_companion_not_allowed, request);
    chosen_kind = *kind;
  } else {
    // With no kind given, a pet becomes a familiar if the record allows one, otherwise a plain
    // pet. For example, with no kind and `can_have_familiar` false, the kind is "pet" and
    // `can_have_pet` must then be set.
    chosen_kind = kind ? *kind : (allowed(record, "can_have_familiar") ? "familiar" : "pet");
    if (!allowed(record, chosen_kind == "familiar" ? "can_have_familiar" : "can_have_pet")) {
      return refuse(422, Message::pf2_companion_not_allowed, request);
    }
  }
  json stored = {{"name", std::string(text::trim_ascii(*name))},
                 {"caption", caption},
                 {"avatar", nullptr},
                 {"kind", chosen_kind},
                 {"health_temp", 0}};
  if (type == CompanionType::animal) {
    // Animals start young (`upgrade` makes them mature), and pets start with no feats. Each type's
    // stored shape differs only in these members.
    stored["age"] = "young";
  } else {
    stored["selected_feats"] = json::array();
  }
  // Maximum health is computed only after kind, age and feats are in place, because it depends on
  // them. A new companion starts at full health.
  stored["health"] = pf2::companion_health_max(record, stored, type);
  put_companion(record, type, stored);
  // A failed save returns before `commit`, so nothing is committed.
  if (auto failure = store_record(*db, character->row, record, *user, request)) return *failure;
  tx.commit();
  return companion_reply(201, record, stored, type, request);
}

// Pet feats the companion may hold: a familiar takes familiar abilities as
// well as those any pet may have.
std::optional<Message> feats_refusal(const json& record, const json& stored, const json& slugs) {
  // The feat check depends on the stored kind: only a familiar may take feats whose origin is
  // "familiar".
  bool familiar = string_member(stored, "kind") == "familiar";
  std::vector<std::string> seen;
  for (const json& slug : slugs) {
    // `get<std::string>` relies on `read_json_change` having checked that every element is a
    // string.
    const json* feat = pf2::find_pet_feat(slug.get<std::string>());
    if (!feat) return Message::pf2_companion_feat_invalid;
    std::string origin = string_member(*feat, "origin");
    if (origin != "pet" && !(familiar && origin == "familiar")) return Message::pf2_companion_feat_invalid;
    // A repeated slug is refused. For example, ["a", "a"] fails on the second "a" even when "a" is
    // a valid feat.
    if (std::find(seen.begin(), seen.end(), slug.get<std::string>()) != seen.end()) {
      return Message::pf2_companion_feat_invalid;
    }
    seen.push_back(slug.get<std::string>());
  }
  // The count is checked after every slug has passed, against a limit derived from the record and
  // the companion as stored before this change.
  if (static_cast<int>(seen.size()) > pf2::companion_ability_limit(record, stored)) {
    return Message::pf2_companion_feats_limit;
  }
  return std::nullopt;
}

CompanionChangeResult read_json_change(const http::Request& request, CompanionType type) {
  using R = CompanionChangeResult;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  BodyCheck check(request);
  std::string slot = slot_of(type);
  const json* holder = find_member(*body, slot);
  const json* data = holder && holder->is_object() ? find_member(*holder, "data") : nullptr;
  // Only the first problem along holder, then data, is reported, so a missing holder does not also
  // produce a `.data` error.
  if (!holder || holder->is_null()) check.missing(slot);
  else if (!holder->is_object()) check.wrong(slot);
  else if (!data || data->is_null()) check.missing(slot + ".data");
  else if (!data->is_object()) check.wrong(slot + ".data");
  check.flag(*body, "only_head", "only_head");
  // Returning here matters: when any check above failed, `data` may be null, and the reads below
  // dereference it.
  if (!check.ok()) return R::fail(check.failure());
  CompanionChange change;
  const std::string prefix = slot + ".data.";
  // Fields are recorded in `change.data` only when present, so a PATCH leaves every absent field
  // untouched.
  if (auto health = check.number(*data, "health", prefix + "health", -k_max_health, k_max_health)) {
    change.data["health"] = *health;
  }
  if (auto temp = check.number(*data, "health_temp", prefix + "health_temp", -k_max_health, k_max_health)) {
    // A negative temporary health is stored as 0; for example, -5 becomes 0.
    change.data["health_temp"] = std::max(0, *temp);
  }
  for (const char* name : {"name", "caption"}) {
    if (auto value = check.text(*data, name, prefix + name)) change.data[name] = *value;
  }
  if (const json* feats = find_member(*data, "selected_feats"); feats && !feats->is_null()) {
    // Only pets carry feats. An animal sending `selected_feats`, or a pet sending a non-array,
    // more than 50 entries or any non-string, is reported as a wrong field.
    bool fine = type == CompanionType::pet && feats->is_array() && feats->size() <= k_max_feats &&
                std::all_of(feats->begin(), feats->end(), [](const json& f) { return f.is_string(); });
    if (fine) {
      change.data["selected_feats"] = *feats;
    } else {
      check.wrong(prefix + "selected_feats");
    }
  }
  if (!check.ok()) return R::fail(check.failure());
  return R::ok(std::move(change));
}

// PATCH /frontend/{provider}/characters/{id}/{companions|animals}.json:
// JSON {pet|animal: {data: {...}}, only_head?} or multipart {name, caption, file}.
http::Response update(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  CompanionType type = type_of(request);
  {
    // Whose character it is comes first: nobody makes us decode an upload
    // for someone else's.
    auto db = context.store.acquire();
    // Ownership is checked before `read_companion_change` parses the body, which may be a
    // multipart upload.
    auto character = path_character(*db, request, *user, Access::write);
    if (!character) return character.error();
  }
  // Multipart bodies supply only `name`, `caption` and an avatar file. JSON bodies go through
  // `read_json_change` for this slot.
  auto change = read_companion_change(request, {"name", "caption"},
                                       [type](const http::Request& r) { return read_json_change(r, type); });
  if (!change) return change.error();
  const json& data = change->data;
  // Name and caption from either body form are validated here, before the transaction.
  if (const json* name = find_member(data, "name"); name && !acceptable_name(name->get<std::string>())) {
    return refuse(422, Message::pf2_companion_name_invalid, request);
  }
  if (const json* caption = find_member(data, "caption"); caption && !acceptable_caption(caption->get<std::string>())) {
    return refuse(422, Message::pf2_companion_caption_invalid, request);
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  // The character is loaded again inside the transaction, so the record that gets changed and
  // stored is the one read under it.
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json& record = character->record;
  const json* found = stored_companion(record, type);
  if (!found) return no_companion(request);
  json stored = *found;
  if (const json* feats = find_member(data, "selected_feats")) {
    // Feats are checked against the stored kind and the current ability limit before anything is
    // assigned.
    if (auto refusal = feats_refusal(record, stored, *feats)) return refuse(422, *refusal, request);
    stored["selected_feats"] = *feats;
  }
  if (const json* name = find_member(data, "name")) stored["name"] = std::string(text::trim_ascii(name->get<std::string>()));
  if (const json* caption = find_member(data, "caption")) stored["caption"] = *caption;
  if (const json* temp = find_member(data, "health_temp")) stored["health_temp"] = *temp;
  if (const json* health = find_member(data, "health")) {
    // Feats are assigned above before maximum health is computed, so the clamp uses the new
    // maximum. For example, with a maximum of 30, a health of 45 is stored as 30 and -3 as 0.
    stored["health"] = std::clamp(health->get<int>(), 0, pf2::companion_health_max(record, stored, type));
  }
  if (const auto& avatar = change->avatar) {
    // The avatar is stored under the character's row id and slot. The returned version becomes
    // part of the stored path.
    std::int64_t version = store::put_companion_avatar(*db, character->row.id, slot_of(type), avatar->media_type, avatar->bytes);
    stored["avatar"] = companion_avatar_path(character->row.id, slot_of(type), version);
  }
  put_companion(record, type, stored);
  if (auto failure = store_record(*db, character->row, record, *user, request)) return *failure;
  tx.commit();
  return companion_reply(200, record, stored, type, request);
}

// DELETE /frontend/{provider}/characters/{id}/{companions|animals}.json
http::Response remove(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  CompanionType type = type_of(request);
  if (!stored_companion(character->record, type)) return no_companion(request);
  // A null value erases the slot through `put_companion`. The slot's stored avatar is deleted in
  // the same transaction.
  put_companion(character->record, type, nullptr);
  store::delete_companion_avatar(*db, character->row.id, slot_of(type));
  if (auto failure = store_record(*db, character->row, character->record, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

// POST /frontend/{provider}/characters/{id}/animals/upgrade.json: young to mature.
http::Response upgrade(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json& record = character->record;
  const json* found = stored_companion(record, CompanionType::animal);
  if (!found) return no_companion(request);
  json stored = *found;
  // Only a young animal can grow, so a second upgrade is refused.
  if (string_member(stored, "age") == "mature") return refuse(422, Message::pf2_companion_mature, request);
  // Growing adds hit points as the new Constitution gives them; damage taken stays taken.
  int before = pf2::companion_health_max(record, stored, CompanionType::animal);
  stored["age"] = "mature";
  int after = pf2::companion_health_max(record, stored, CompanionType::animal);
  // The rise in maximum is added to current health and clamped to 0..after. A missing `health`
  // counts as the old maximum. For example, with before 20, after 26 and health 15, health becomes
  // 21.
  stored["health"] = std::clamp(systems::int_member(stored, "health", before) + (after - before), 0, after);
  put_companion(record, CompanionType::animal, stored);
  if (auto failure = store_record(*db, character->row, record, *user, request)) return *failure;
  tx.commit();
  return companion_reply(200, record, stored, CompanionType::animal, request);
}

// GET /frontend/{provider}/pet_feats.json
http::Response pet_feats(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  std::string_view locale = i18n::locale_code(request.locale);
  json feats = json::array();
  for (const json& feat : pf2::pet_feat_list()) {
    // Titles are localized, and descriptions are also turned from Markdown into HTML for the
    // request's locale.
    feats.push_back({{"slug", string_member(feat, "slug")},
                     {"title", systems::localized_text(object_member(feat, "title"), locale)},
                     {"description", markup::markdown_to_html(systems::localized_text(object_member(feat, "description"), locale))},
                     {"origin", string_member(feat, "origin")}});
  }
  return http::json_reply(200, {{"feats", std::move(feats)}});
}

}  // namespace

void register_companion_routes(http::Router& router, Context& context, std::string_view provider) {
  for (std::string_view segment : {std::string_view("companions"), std::string_view("animals")}) {
    std::string tail = "/characters/{id}/" + std::string(segment) + ".json";
    std::string name(segment);
    // The router keeps these lambdas, so the provider is copied into a string rather than kept as
    // the passed `string_view`. `context` is captured by reference.
    auto add = [&](const char* method, const std::string& path, ProviderHandler handler) {
      router.add(method, "/frontend/" + std::string(provider) + path,
                 [&context, provider = std::string(provider), name, handler](http::Request& request) {
                   // Handlers read `provider` and `segment` from params: `type_of` needs
                   // `segment`, and the scope checks compare against `provider`.
                   request.params["provider"] = provider;
                   request.params["segment"] = name;
                   return handler(context, request);
                 });
    };
    add("GET", tail, show);
    add("POST", tail, create);
    add("PATCH", tail, update);
    add("DELETE", tail, remove);
    // The upgrade route is added only in the "animals" pass, so its `segment` is "animals" and it
    // addresses the animal slot.
    if (segment == "animals") add("POST", "/characters/{id}/animals/upgrade.json", upgrade);
  }
  // The pet feat list is registered once per provider, outside the segment loop.
  add_provider_route(router, context, "GET", provider, "/pet_feats.json", pet_feats);
}

}  // namespace tomewright::api
