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
  json::parser_callback_t limit_depth = [&](int d, json::parse_event_t event, json&) {
    if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) {
      depth = static_cast<std::size_t>(d);
      if (depth > k_max_depth) too_deep = true;
    }
    return !too_deep;
  };
  json body = json::parse(request.body, limit_depth, /*allow_exceptions=*/false);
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
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string()) {
    wrong_type(path);
    return std::nullopt;
  }
  return value->get<std::string>();
}

http::Response MemberReader::failure() const { return http::errors_reply(400, m_errors); }

}  // namespace tomewright::api
