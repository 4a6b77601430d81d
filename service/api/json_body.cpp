/*
 * Parses request bodies into JSON objects under limits and reads typed members from them while
 * gathering errors. parse_object_body runs the parser with a callback that sets flags for nesting
 * that is too deep and for strings that contain NUL, then maps each outcome to an error reply.
 * MemberReader then pulls required and optional members, adding one localized message per problem,
 * so failure() reports them all together in a single 400.
 */
#include "api/json_body.h"

#include "http/reply.h"
#include "i18n/messages.h"

namespace tomewright::api {

using nlohmann::json;

namespace {
// Deeper nesting than any body of ours is an attack on the parser's stack.
constexpr std::size_t k_max_depth = 64;
}  // namespace

Result<json, http::Response> parse_object_body(const http::Request& request) {
  using R = Result<json, http::Response>;
  std::size_t depth = 0;
  bool too_deep = false;
  // NUL ends a text for C code and anything that reads it later (logs, PDF,
  // the bot), so no stored text may carry one, whatever member it came in.
  bool has_nul = false;
  // Once a flag is set the callback returns false for each later event, so those values are
  // dropped; the flags, not the parsed value, decide the reply.
  json::parser_callback_t limit_depth = [&](int d, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) {
      depth = static_cast<std::size_t>(d);
      // The depth is taken from the parser at each object or array start, and anything past
      // k_max_depth sets the flag.
      if (depth > k_max_depth) too_deep = true;
    } else if ((event == json::parse_event_t::value || event == json::parse_event_t::key) && parsed.is_string() &&
               parsed.get_ref<const std::string&>().find('\0') != std::string::npos) {
      has_nul = true;
    }
    return !too_deep && !has_nul;
  };
  json body = json::parse(request.body, limit_depth, /*allow_exceptions=*/false);
  // The NUL check comes first, so a body with both a NUL and excess depth gets the 422.
  if (has_nul) return R::fail(http::errors_reply(422, i18n::Message::text_has_nul, request.locale));
  // A discarded result means the text was not valid JSON.
  if (too_deep || body.is_discarded()) {
    return R::fail(http::errors_reply(400, i18n::Message::malformed_json, request.locale));
  }
  if (!body.is_object()) {
    return R::fail(http::errors_reply(400, i18n::Message::body_not_object, request.locale));
  }
  return R::ok(std::move(body));
}

const json* MemberReader::member(const json* parent, std::string_view name, std::string_view path,
                                 bool required) {
  if (!parent) return nullptr;
  auto it = parent->find(name);
  if (it == parent->end()) {
    // Only a required member adds a message when it is absent; an optional one just yields
    // nullptr.
    if (required) m_errors.push_back(i18n::message_text(i18n::Message::member_missing, m_locale, path));
    return nullptr;
  }
  return &*it;
}

void MemberReader::wrong_type(std::string_view path) {
  m_errors.push_back(i18n::message_text(i18n::Message::member_wrong_type, m_locale, path));
}

const json* MemberReader::object(const json* parent, std::string_view name, std::string_view path) {
  const json* value = member(parent, name, path, true);
  if (value && !value->is_object()) {
    // A wrongly typed object returns nullptr, so reads of its members are then skipped without
    // further messages.
    wrong_type(path);
    return nullptr;
  }
  return value;
}

std::optional<std::string> MemberReader::string(const json* parent, std::string_view name,
                                                std::string_view path) {
  const json* value = member(parent, name, path, true);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    wrong_type(path);
    return std::nullopt;
  }
  return value->get<std::string>();
}

std::optional<std::string> MemberReader::optional_string(const json* parent, std::string_view name,
                                                         std::string_view path) {
  const json* value = member(parent, name, path, false);
  // An explicit null is treated like an absent member, with no message.
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string()) {
    wrong_type(path);
    return std::nullopt;
  }
  return value->get<std::string>();
}

http::Response MemberReader::failure() const { return http::errors_reply(400, m_errors); }

}  // namespace tomewright::api
