// The bot page: one command typed by hand, outside any character sheet, and
// its answer as markup.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/bot_page_markup.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "bot/batch.h"
#include "bot/random_source.h"
#include "http/reply.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

http::Response bot_page(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto value = reader.string(&*body, "value", "value");
  if (!reader.ok()) return reader.failure();

  std::string command(text::trim_ascii(*value));
  if (command.empty()) return http::errors_reply(422, i18n::Message::bot_values_empty, request.locale);
  if (is_help_command(command)) return http::json_reply(200, {{"result", help_markup(request.locale)}});

  // No character: every key rolls without a modifier, and the options tell the dice.
  const bot::CharacterContext nobody{};
  auto prepared = bot::prepare_commands({command}, nobody, request.locale);
  if (!prepared) return http::errors_reply(422, prepared.error());
  nlohmann::json results = bot::roll_commands(*prepared, bot::system_random());
  nlohmann::json rolled;
  if (results.is_array() && !results.empty() && results[0].is_object()) rolled = results[0].value("result", rolled);
  return http::json_reply(200, {{"result", roll_markup(rolled, request.locale)}});
}

// The page the bot page's help line links to: the same list as /help, for
// anyone, in the language the browser asks for.
http::Response commands_page(const http::Request& request) {
  http::Response response;
  response.headers.set("Content-Type", "text/html; charset=utf-8");
  response.headers.set("Content-Security-Policy", "default-src 'none'");
  response.body = "<!doctype html><html lang=\"" + std::string(i18n::locale_code(request.locale)) +
                  "\"><meta charset=\"utf-8\"><title>Tomewright</title><body>" + help_markup(request.locale) +
                  "</body></html>";
  return response;
}

}  // namespace

void register_bot_page_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/bots.json", [&context](http::Request& r) { return bot_page(context, r); });
  router.add("GET", "/frontend/bot-commands", [](http::Request& r) { return commands_page(r); });
}

}  // namespace tomewright::api
