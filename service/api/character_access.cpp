/*
 * Loads the path's character for the API, answering a malformed, missing or foreign id with the
 * same 404, optionally narrows it to one system, parses its stored record leniently and writes an
 * updated record back under a size limit. system_character builds on owned_character and
 * record_of, and store_record serializes the record and checks its size before the database is
 * touched.
 */
#include "api/character_access.h"

#include "crypto/record_ids.h"
#include "http/reply.h"

namespace tomewright::api {

http::Response not_found(const http::Request& request) {
  return http::errors_reply(404, i18n::Message::not_found, request.locale);
}

Result<store::CharacterRow, http::Response> owned_character(store::Database& db, const http::Request& request,
                                                            const store::User& user, Access access) {
  using R = Result<store::CharacterRow, http::Response>;
  auto id = request.params.find("id");
  // An id that fails looks_like_record_id never reaches the store.
  if (id == request.params.end() || !crypto::looks_like_record_id(id->second)) return R::fail(not_found(request));
  auto row = store::find_character(db, id->second);
  if (!row) return R::fail(not_found(request));
  // Administrators pass only for Access::read; writing always requires ownership.
  bool allowed = row->user_id == user.id || (access == Access::read && user.admin);
  if (!allowed) return R::fail(not_found(request));
  return R::ok(std::move(*row));
}

nlohmann::json record_of(const store::CharacterRow& row) {
  // Parsing with exceptions off yields a discarded value for bad text, and any non-object result
  // becomes an empty object.
  auto record = nlohmann::json::parse(row.record, nullptr, false);
  return record.is_object() ? record : nlohmann::json::object();
}

Result<LoadedCharacter, http::Response> system_character(store::Database& db, const http::Request& request,
                                                         const store::User& user, Access access,
                                                         std::string_view provider) {
  using R = Result<LoadedCharacter, http::Response>;
  auto row = owned_character(db, request, user, access);
  if (!row) return R::fail(row.error());
  if (row->provider != provider) return R::fail(not_found(request));
  LoadedCharacter loaded{.row = std::move(*row), .record = {}};
  loaded.record = record_of(loaded.row);
  return R::ok(std::move(loaded));
}

std::optional<http::Response> store_record(store::Database& db, store::CharacterRow& row, const nlohmann::json& record,
                                           const store::User& user, const http::Request& request) {
  // Invalid UTF-8 is replaced instead of throwing. On a 422 the database is untouched, though
  // row.record already holds the new text.
  row.record = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (row.record.size() > k_max_record_bytes) {
    return http::errors_reply(422, i18n::Message::character_too_large, request.locale);
  }
  store::update_character_record(db, row.id, user.id, row.record);
  return std::nullopt;
}

}  // namespace tomewright::api
