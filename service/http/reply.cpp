#include "http/reply.h"

#include <nlohmann/json.hpp>

namespace tomewright::http {

Response json_reply(unsigned status, const nlohmann::json& body) {
  Response response;
  response.status = status;
  response.headers.set("Content-Type", k_json_content_type);
  // Replace rather than throw on invalid UTF-8: a reply must always go out.
  response.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return response;
}

Response errors_reply(unsigned status, std::vector<std::string> messages) {
  return json_reply(status, nlohmann::json{{"errors_list", std::move(messages)}});
}

Response errors_reply(unsigned status, i18n::Message message, i18n::Locale locale, std::string_view name) {
  return errors_reply(status, {i18n::message_text(message, locale, name)});
}

}  // namespace tomewright::http
