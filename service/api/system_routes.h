#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/character_access.h"
#include "api/context.h"
#include "api/provider_routes.h"
#include "http/router.h"
#include "i18n/messages.h"

// What a game system's own endpoints share: the path's character, storing
// with a recompute, and typed reading of request bodies.
namespace tomewright::api {

// The path's character, which must belong to the path's system.
Result<LoadedCharacter, http::Response> path_character(store::Database& db, const http::Request& request,
                                                       const store::User& user, Access access);

// Stores the record, then lets its system recompute what follows from it
// (the update path does the same), all inside the caller's transaction.
std::optional<http::Response> store_and_recompute(store::Database& db, LoadedCharacter& character,
                                                  const store::User& user, const http::Request& request);

// Typed members of a request body; every missing or mistyped member is
// reported at once, and the reply is a 422 naming them.
class BodyCheck {
public:
  explicit BodyCheck(const http::Request& request) : m_request(request) {}

  // Absent and null read as nothing; `path` names the member in messages.
  std::optional<std::string> text(const nlohmann::json& holder, std::string_view name, std::string_view path,
                                  bool required = false);
  std::optional<int> number(const nlohmann::json& holder, std::string_view name, std::string_view path, int low,
                            int high, bool required = false);
  std::optional<bool> flag(const nlohmann::json& holder, std::string_view name, std::string_view path);
  void missing(std::string_view path);
  void wrong(std::string_view path);

  bool ok() const { return m_errors.empty(); }
  http::Response failure() const;

private:
  const nlohmann::json* present(const nlohmann::json& holder, std::string_view name, std::string_view path,
                                bool required);
  const http::Request& m_request;
  std::vector<std::string> m_errors;
};

// Drops the entry whose `id` is `id` from the record's list `member`; false,
// and the record untouched, when no entry has it.
bool remove_list_entry(nlohmann::json& record, std::string_view member, std::string_view id);

// A stored member that is exactly true: records are edited by head-only
// updates, so a flag may hold anything.
bool flag_member(const nlohmann::json& object, std::string_view name);

}  // namespace tomewright::api
