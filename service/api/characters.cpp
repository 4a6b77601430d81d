// The characters list, fetch, creation, deletion and reset.
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "api/authentication.h"
#include "api/character_access.h"
#include "api/character_creation.h"
#include "api/homebrew_document.h"
#include "api/character_view.h"
#include "api/json_body.h"
#include "api/sheet_inputs.h"
#include "api/routes.h"
#include "crypto/record_ids.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/homebrews.h"
#include "systems/form_refusal.h"
#include "systems/system.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// The list holds only the authenticated user's rows, each as a system summary.
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  json characters = json::array();
  for (const auto& row : store::list_characters(*db, user->id)) {
    characters.push_back(character_summary_json(row, request));
  }
  return http::json_reply(200, {{"characters", std::move(characters)}});
}

http::Response fetch(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  // owned_character resolves the {id} parameter for this user with read access; its error response
  // is returned as it is.
  auto row = owned_character(*db, request, *user, Access::read);
  if (!row) return row.error();
  return http::json_reply(200, {{"character", character_json(*row, request)}});
}

http::Response remove(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto row = owned_character(*db, request, *user, Access::write);
  if (!row) return row.error();
  // The avatar goes with it (ON DELETE CASCADE), in the same statement.
  if (!store::delete_character(*db, row->id, user->id)) return not_found(request);
  return http::json_reply(200, json::object());
}

http::Response reset(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  // Loading, resetting and writing the record all happen under one transaction. Every early return
  // below leaves it uncommitted.
  store::Transaction tx(*db);
  auto row = owned_character(*db, request, *user, Access::write);
  if (!row) return row.error();
  const systems::GameSystem* system = systems::find_system(row->provider);
  // Here the provider comes from the stored character, not from the URL, and an unregistered one
  // is answered with 422.
  if (!system) return http::errors_reply(422, Message::provider_unknown, request.locale);
  json record = json::parse(row->record, nullptr, false);
  // A malformed stored record is reset starting from an empty object instead of failing the
  // request.
  if (!record.is_object()) record = json::object();
  system->reset(record);
  // With error_handler_t::replace, invalid UTF-8 in strings is replaced instead of throwing, so a
  // bad byte cannot abort the save. row->record is updated too, so the reply below shows the reset
  // record.
  row->record = record.dump(-1, ' ', false, json::error_handler_t::replace);
  store::update_character_record(*db, row->id, user->id, row->record);
  tx.commit();
  return http::json_reply(200, {{"character", character_json(*row, request)}});
}

http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  // The provider comes from the route pattern. An unregistered one is 404, as for an unknown path.
  const systems::GameSystem* system = systems::find_system(request.params.at("provider"));
  if (!system) return http::errors_reply(404, Message::provider_unknown, request.locale);
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  // The reader records a failure instead of returning, so ok() is checked once before form is
  // dereferenced.
  const json* form = reader.object(&*body, "character", "character");
  if (!reader.ok()) return reader.failure();

  json homebrew;
  {
    auto db = context.store.acquire();
    homebrew = user_homebrew(*db, user->id);
  }
  json record;
  // A system refuses a form by throwing invalid_argument, which becomes a 422. Any other exception
  // propagates.
  try {
    record = system->create_for_user(*form, i18n::locale_code(request.locale), homebrew);
  } catch (const std::invalid_argument& refusal) {
    return creation_refused(refusal, request);
  }
  return store_new_character(context, request, *user, *system, record);
}

}  // namespace

// If no homebrew is stored, or normalize_homebrew rejects the stored one, the user gets the empty
// homebrew.
json user_homebrew(store::Database& db, std::int64_t user_id) {
  auto stored = store::find_homebrew(db, user_id);
  if (!stored) return empty_homebrew();
  auto normalized = normalize_homebrew(json::parse(*stored, nullptr, false));
  return normalized ? *normalized : empty_homebrew();
}

http::Response creation_refused(const std::invalid_argument& refusal, const http::Request& request) {
  // A FormRefused names both the message and the member to report. Any other invalid_argument is
  // reported as an invalid character name.
  if (const auto* refused = dynamic_cast<const systems::FormRefused*>(&refusal)) {
    return http::errors_reply(422, {i18n::message_text(refused->message(), request.locale, refused->member())});
  }
  return http::errors_reply(422, Message::character_name_invalid, request.locale);
}

http::Response store_new_character(Context& context, const http::Request& request, const store::User& user,
                                   const systems::GameSystem& system, const json& record) {
  store::CharacterRow row;
  row.id = crypto::generate_record_id();
  row.user_id = user.id;
  row.provider = std::string(system.provider());
  auto db = context.store.acquire();
  // A new character has no items or bonuses yet, but its record carries the
  // same members from the start as after any later update.
  json complete = record;
  // Sheet inputs are attached under the new id before insertion, so the size check below counts
  // them.
  attach_sheet_inputs(*db, row.id, complete);
  row.record = complete.dump(-1, ' ', false, json::error_handler_t::replace);
  // The limit applies to the final serialized text; nothing is inserted when it is exceeded.
  if (row.record.size() > k_max_record_bytes) {
    return http::errors_reply(422, Message::character_too_large, request.locale);
  }
  store::insert_character(*db, row);
  // 201 with the same full view that a fetch of this character returns.
  return http::json_reply(201, {{"character", character_json(row, request)}});
}

void register_character_routes(http::Router& router, Context& context) {
  // Each route callback captures context by reference, so context must outlive the router.
  auto bind = [&context](http::Response (*handler)(Context&, http::Request&)) {
    return [&context, handler](http::Request& request) { return handler(context, request); };
  };
  router.add("GET", "/frontend/characters.json", bind(list));
  router.add("GET", "/frontend/characters/{id}.json", bind(fetch));
  router.add("DELETE", "/frontend/characters/{id}.json", bind(remove));
  router.add("POST", "/frontend/characters/{id}/reset.json", bind(reset));
  router.add("POST", "/frontend/{provider}/characters.json", bind(create));
  register_character_update_route(router, context);
  register_character_import_route(router, context);
  register_dc20_ancestry_routes(router, context);
}

}  // namespace tomewright::api
