/*
 * Helpers shared by game-system endpoints: loading the path's character for its provider, storing
 * an edited record and then recomputing it, removing entries from the record's lists, and reading
 * typed body members. BodyCheck adds one message per bad member to m_errors. A handler can
 * therefore read every member, then test ok() and return failure() as a single 422.
 */
#include "api/system_routes.h"

#include <algorithm>
#include <string>

#include "api/routes.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "systems/record_reading.h"

namespace tomewright::api {

Result<LoadedCharacter, http::Response> path_character(store::Database& db, const http::Request& request,
                                                       const store::User& user, Access access) {
  return system_character(db, request, user, access, request.params.at("provider"));
}

std::optional<http::Response> store_and_recompute(store::Database& db, LoadedCharacter& character,
                                                  const store::User& user, const http::Request& request) {
  if (auto failure = store_record(db, character.row, character.record, user, request)) return failure;
  // refresh_character works from the stored row, so `character` is read back afterwards to hold
  // the recomputed record.
  refresh_character(db, character.row.id);
  // If the row cannot be found again, `character` keeps the record as it was before the recompute.
  if (auto row = store::find_character(db, character.row.id)) {
    character.row = std::move(*row);
    character.record = record_of(character.row);
  }
  return std::nullopt;
}

bool remove_list_entry(nlohmann::json& record, std::string_view member, std::string_view id) {
  nlohmann::json entries = systems::array_member(record, member);
  nlohmann::json kept = nlohmann::json::array();
  for (const nlohmann::json& entry : entries) {
    // Every entry with a matching id is dropped, not just the first.
    if (systems::string_member(entry, "id") != id) kept.push_back(entry);
  }
  // Equal sizes mean nothing matched, so the record is left as it was.
  if (kept.size() == entries.size()) return false;
  record[std::string(member)] = std::move(kept);
  return true;
}

bool flag_member(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) return false;
  auto it = object.find(name);
  // Only a JSON true counts; the string "true" or the number 1 reads as false.
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

const nlohmann::json* BodyCheck::present(const nlohmann::json& holder, std::string_view name, std::string_view path,
                                         bool required) {
  // A holder that is not an object, a missing member and an explicit null all count as absent; an
  // error is recorded only for a required member.
  auto it = holder.is_object() ? holder.find(name) : holder.end();
  if (!holder.is_object() || it == holder.end() || it->is_null()) {
    if (required) missing(path);
    return nullptr;
  }
  return &*it;
}

std::optional<std::string> BodyCheck::text(const nlohmann::json& holder, std::string_view name, std::string_view path,
                                           bool required) {
  const nlohmann::json* value = present(holder, name, path, required);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    wrong(path);
    return std::nullopt;
  }
  return value->get<std::string>();
}

std::optional<int> BodyCheck::number(const nlohmann::json& holder, std::string_view name, std::string_view path,
                                     int low, int high, bool required) {
  const nlohmann::json* value = present(holder, name, path, required);
  if (!value) return std::nullopt;
  // Unsigned JSON numbers are compared only against high, with a negative high treated as 0;
  // signed integers are compared against both bounds, and floats fail both tests.
  bool fits = value->is_number_unsigned() ? value->get<unsigned long long>() <= static_cast<unsigned long long>(std::max(high, 0))
                                          : value->is_number_integer() && value->get<long long>() >= low &&
                                                value->get<long long>() <= high;
  // The second test catches an unsigned value below a positive low: for example, 0 with low 1 and
  // high 5 passes `fits`, but 0 < 1 makes it wrong.
  if (!fits || value->get<long long>() < low) {
    wrong(path);
    return std::nullopt;
  }
  return value->get<int>();
}

std::optional<bool> BodyCheck::flag(const nlohmann::json& holder, std::string_view name, std::string_view path) {
  // A flag is never required, so a missing one is simply nothing.
  const nlohmann::json* value = present(holder, name, path, false);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) {
    wrong(path);
    return std::nullopt;
  }
  return value->get<bool>();
}

void BodyCheck::missing(std::string_view path) {
  m_errors.push_back(i18n::message_text(i18n::Message::member_missing, m_request.locale, path));
}

void BodyCheck::wrong(std::string_view path) {
  m_errors.push_back(i18n::message_text(i18n::Message::member_wrong_type, m_request.locale, path));
}

// With no errors recorded, the reply is still a 422, with an empty list.
http::Response BodyCheck::failure() const { return http::errors_reply(422, m_errors); }

}  // namespace tomewright::api
