#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http/message.h"
#include "result.h"

namespace tomewright::api {

// The body must be a JSON object; anything else is a 400 with a message.
Result<nlohmann::json, http::Response> parse_object_body(const http::Request& request);

// Reads typed members of a request body and keeps one message per missing or
// mistyped member, so a client learns about all of them at once. A member of a
// parent that was itself missing is skipped (its parent was reported).
class MemberReader {
public:
  explicit MemberReader(i18n::Locale locale) : m_locale(locale) {}

  // `path` names the member in messages, e.g. "user.username".
  const nlohmann::json* object(const nlohmann::json* parent, std::string_view name, std::string_view path);
  std::optional<std::string> string(const nlohmann::json* parent, std::string_view name, std::string_view path);
  // Absent and null both read as nullopt.
  std::optional<std::string> optional_string(const nlohmann::json* parent, std::string_view name,
                                             std::string_view path);

  bool ok() const { return m_errors.empty(); }
  http::Response failure() const;

private:
  const nlohmann::json* member(const nlohmann::json* parent, std::string_view name, std::string_view path,
                               bool required);
  void wrong_type(std::string_view path);

  i18n::Locale m_locale;
  std::vector<std::string> m_errors;
};

}  // namespace tomewright::api
