#include "bot/bot_error.h"

#include <string_view>

namespace tomewright::bot {
namespace {

void fill(std::string& text, std::string_view placeholder, std::string_view value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::string describe(const BotError& error, i18n::Locale locale) {
  std::string text(i18n::message_template(error.message, locale));
  // Numbers first: a user's text put in for {{name}} may itself contain "{{min}}".
  fill(text, "{{min}}", std::to_string(error.min));
  fill(text, "{{max}}", std::to_string(error.max));
  fill(text, "{{name}}", error.name);
  return text;
}

}  // namespace tomewright::bot
