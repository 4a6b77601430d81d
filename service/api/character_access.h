#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "api/context.h"
#include "http/message.h"
#include "result.h"
#include "store/characters.h"
#include "store/database.h"
#include "store/users.h"

namespace tomewright::api {

// A stored record may grow through many small updates; past this it is refused.
inline constexpr std::size_t k_max_record_bytes = 2 * 1024 * 1024;

// The character named by the path's {id}. Someone else's character and a
// missing one get the same 404, so ids cannot be probed. Administrators may
// read (never change) any character: the list's find-by-id needs it.
enum class Access { read, write };
Result<store::CharacterRow, http::Response> owned_character(store::Database& db, const http::Request& request,
                                                            const store::User& user, Access access);

http::Response not_found(const http::Request& request);

// A character loaded for one system's own endpoints: its row and its record
// (an unreadable record reads as empty).
struct LoadedCharacter {
  store::CharacterRow row;
  nlohmann::json record;
};

nlohmann::json record_of(const store::CharacterRow& row);

// As owned_character, and a character of another system is not found either.
Result<LoadedCharacter, http::Response> system_character(store::Database& db, const http::Request& request,
                                                         const store::User& user, Access access,
                                                         std::string_view provider);

// Writes the record back (the caller holds the transaction); a 422 reply when
// the record has grown past the limit.
std::optional<http::Response> store_record(store::Database& db, store::CharacterRow& row, const nlohmann::json& record,
                                           const store::User& user, const http::Request& request);

}  // namespace tomewright::api
