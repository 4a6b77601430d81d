/*
 * Reads a talent pick from a JSON object body. `talent_id` must be present as a string, and
 * `additional`, when present and not null, must be a boolean that otherwise defaults to false. The
 * first problem found returns a 400 naming that member. A body that is not an object fails with
 * parse_object_body's own reply.
 */
#include "api/talent_choice.h"

#include <nlohmann/json.hpp>

#include "api/json_body.h"
#include "http/reply.h"
#include "i18n/messages.h"
#include "systems/record_reading.h"

namespace tomewright::api {

Result<TalentChoice, http::Response> read_talent_choice(const http::Request& request) {
  using R = Result<TalentChoice, http::Response>;
  auto refuse = [&](i18n::Message message, std::string_view name) {
    return R::fail(http::errors_reply(400, {i18n::message_text(message, request.locale, name)}));
  };
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  const nlohmann::json* id = systems::find_member(*body, "talent_id");
  if (!id) return refuse(i18n::Message::member_missing, "talent_id");
  if (!id->is_string()) return refuse(i18n::Message::member_wrong_type, "talent_id");
  TalentChoice choice{.id = id->get<std::string>()};
  if (const nlohmann::json* flag = systems::find_member(*body, "additional"); flag && !flag->is_null()) {
    if (!flag->is_boolean()) return refuse(i18n::Message::member_wrong_type, "additional");
    choice.additional = flag->get<bool>();
  }
  return R::ok(std::move(choice));
}

}  // namespace tomewright::api
