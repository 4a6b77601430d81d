// Notes of a character or a campaign: Markdown source kept, HTML made on
// every read.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/json_body.h"
#include "api/owner_access.h"
#include "api/sheet_block_routes.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "store/notes.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// Both limits are counted in code points.
constexpr std::size_t k_max_title = 200;
constexpr std::size_t k_max_value = 50'000;

using ScopeFn = Result<OwnerScope, http::Response> (*)(store::Database&, const http::Request&, const store::User&);

// A campaign's notes are the game master's: players read them, only the
// owner writes. A character's scope is its player's own already.
Result<OwnerScope, http::Response> writable_scope(store::Database& db, const http::Request& request,
                                                  const store::User& user, ScopeFn scope_of) {
  using R = Result<OwnerScope, http::Response>;
  // Errors from scope_of, such as a missing owner or no access, pass through unchanged.
  auto scope = scope_of(db, request, user);
  if (!scope) return scope;
  // Only campaign scopes are narrowed; a character scope is returned as it came.
  if (scope->owner.kind == store::Owner::Kind::campaign && !scope->game_master) {
    return R::fail(http::errors_reply(403, Message::campaign_owner_only, request.locale));
  }
  return scope;
}

json note_json(const store::NoteRow& note) {
  // The Markdown source is returned as stored next to HTML that is rendered afresh on each call.
  return {{"id", note.id}, {"title", note.title}, {"value", note.value},
          {"markdown_value", markup::markdown_to_html(note.value)}};
}

// The `note` member: title and value, both texts (an empty title is allowed).
Result<store::NoteRow, http::Response> read_note(const http::Request& request) {
  using R = Result<store::NoteRow, http::Response>;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  MemberReader reader(request.locale);
  const json* note = reader.object(&*body, "note", "note");
  // An absent or null title or value becomes an empty string below.
  auto title = note ? reader.optional_string(note, "title", "note.title") : std::nullopt;
  auto value = note ? reader.optional_string(note, "value", "note.value") : std::nullopt;
  if (!reader.ok()) return R::fail(reader.failure());
  // The id is 0 until the insert returns one or the path supplies it.
  store::NoteRow row{0, title.value_or(""), value.value_or("")};
  for (auto [text, limit, name] : {std::tuple{&row.title, k_max_title, "title"},
                                   std::tuple{&row.value, k_max_value, "value"}}) {
    // A text whose code points cannot be counted counts as over its limit, and the message names
    // the field.
    if (text::code_point_count(*text).value_or(limit + 1) > limit) {
      return R::fail(http::errors_reply(422, {i18n::message_text(Message::text_too_long, request.locale, name)}));
    }
  }
  return R::ok(std::move(row));
}

void register_scope(http::Router& router, Context& context, const std::string& base, ScopeFn scope_of) {
  // Reading uses scope_of directly rather than writable_scope, so campaign players can list notes.
  router.add("GET", base + "/notes.json", [&context, scope_of](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    auto db = context.store.acquire();
    auto scope = scope_of(*db, request, *user);
    if (!scope) return scope.error();
    json notes = json::array();
    for (const auto& note : store::list_notes(*db, scope->owner)) notes.push_back(note_json(note));
    return http::json_reply(200, {{"notes", std::move(notes)}});
  });

  router.add("POST", base + "/notes.json", [&context, scope_of](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    // The body is checked before a connection is taken, so malformed requests do not hold a
    // database connection.
    auto note = read_note(request);
    if (!note) return note.error();
    auto db = context.store.acquire();
    auto scope = writable_scope(*db, request, *user, scope_of);
    if (!scope) return scope.error();
    // The reply carries the id the store assigned to the new note.
    note->id = store::insert_note(*db, scope->owner, *note);
    return http::json_reply(201, {{"note", note_json(*note)}});
  });

  router.add("PATCH", base + "/notes/{note}.json", [&context, scope_of](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    auto note_id = id_param(request, "note");
    if (!note_id) return not_found(request);
    auto note = read_note(request);
    if (!note) return note.error();
    note->id = *note_id;
    auto db = context.store.acquire();
    auto scope = writable_scope(*db, request, *user, scope_of);
    if (!scope) return scope.error();
    // When update_note reports false, nothing was changed under this owner, and the reply is a
    // 404.
    if (!store::update_note(*db, scope->owner, *note)) return not_found(request);
    // The reply is built from the request's values, not re-read from the store.
    return http::json_reply(200, {{"note", note_json(*note)}});
  });

  router.add("DELETE", base + "/notes/{note}.json", [&context, scope_of](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    auto note_id = id_param(request, "note");
    if (!note_id) return not_found(request);
    auto db = context.store.acquire();
    auto scope = writable_scope(*db, request, *user, scope_of);
    if (!scope) return scope.error();
    // As with update, a note not deleted under this owner answers 404.
    if (!store::delete_note(*db, scope->owner, *note_id)) return not_found(request);
    return http::json_reply(200, json::object());
  });
}

}  // namespace

void register_note_routes(http::Router& router, Context& context) {
  // Note paths carry no provider segment, unlike item paths.
  register_scope(router, context, "/frontend/characters/{id}", character_scope);
  register_scope(router, context, "/frontend/campaigns/{id}", campaign_scope);
}

}  // namespace tomewright::api
