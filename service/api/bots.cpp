// The dice bot's endpoint: commands in, one result per command out.
#include "api/bots.h"

#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/character_access.h"
#include "api/json_body.h"
#include "bot/batch.h"
#include "bot/bot_error.h"
#include "bot/limits.h"
#include "bot/random_source.h"
#include "bot/roll_broadcaster.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "systems/system.h"

namespace tomewright::api {

using nlohmann::json;

// A missing "values" gives 400, and a non-array gives 400 with a different message. More than
// k_max_values entries gives 422, checked before any copy.
Result<std::vector<std::string>, http::Response> read_bot_values(const http::Request& request) {
  using R = Result<std::vector<std::string>, http::Response>;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  auto values = body->find("values");
  if (values == body->end()) {
    return R::fail(http::errors_reply(400, {i18n::message_text(i18n::Message::member_missing, request.locale, "values")}));
  }
  if (!values->is_array()) {
    return R::fail(
        http::errors_reply(400, {i18n::message_text(i18n::Message::member_wrong_type, request.locale, "values")}));
  }
  // Counted before anything is copied.
  if (values->size() > bot::k_max_values) {
    return R::fail(http::errors_reply(
        422, {bot::describe({i18n::Message::bot_too_many_values, {}, 0, static_cast<long>(bot::k_max_values)},
                            request.locale)}));
  }
  std::vector<std::string> texts;
  std::vector<std::string> errors;
  // Every non-string element adds its own error naming its index, such as "values[2]", so a single
  // reply lists them all.
  for (std::size_t i = 0; i < values->size(); ++i) {
    const json& value = (*values)[i];
    if (!value.is_string()) {
      errors.push_back(i18n::message_text(i18n::Message::member_wrong_type, request.locale,
                                          "values[" + std::to_string(i) + "]"));
      continue;
    }
    texts.push_back(value.get<std::string>());
  }
  // Strings are returned in their original order, and only when no element failed.
  if (!errors.empty()) return R::fail(http::errors_reply(400, std::move(errors)));
  return R::ok(std::move(texts));
}

// Rolling needs write access to the character.
void register_bot_routes(http::Router& router, Context& context, bot::RollBroadcaster& rolls) {
  router.add("POST", "/frontend/bots/characters/{id}.json", [&context, &rolls](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    // The immediately called lambda ends the connection's scope, returning it to the pool before
    // parsing and rolling.
    auto row = [&] {
      auto db = context.store.acquire();
      return owned_character(*db, request, *user, Access::write);
    }();
    if (!row) return row.error();
    const std::string& id = row->id;

    auto values = read_bot_values(request);
    if (!values) return values.error();
    // A record that does not parse is treated as an empty object, so commands still run without
    // character values.
    json record = json::parse(row->record, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) record = json::object();
    const bot::CharacterContext subject{row->provider, &record, systems::find_system(row->provider)};
    auto prepared = bot::prepare_commands(*values, subject, request.locale);
    if (!prepared) return http::errors_reply(422, prepared.error());

    json results = bot::roll_commands(*prepared, bot::system_random());
    // A missing or non-string name becomes an empty string in the broadcasts.
    const auto name_member = record.find("name");
    const std::string name =
        name_member != record.end() && name_member->is_string() ? name_member->get<std::string>() : std::string();
    // `results` runs parallel to `prepared`. Only commands without a refusal are published, but
    // the reply returns every result.
    for (std::size_t i = 0; i < prepared->size(); ++i) {
      if (!(*prepared)[i].refusal) rolls.publish({id, name, (*prepared)[i].text, results[i]["result"]});
    }
    return http::json_reply(200, {{"result", std::move(results)}});
  });
}

}  // namespace tomewright::api
