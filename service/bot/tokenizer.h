#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bot/bot_error.h"
#include "result.h"

namespace tomewright::bot {

struct Token {
  std::string text;
  bool quoted = false;  // written between double quotes: never a command word or option
};

// Splits a command at blanks. A double quote may only open and close a whole
// argument; there is no escaping, because the sheets strip quotes from every
// name they put into a command.
Result<std::vector<Token>, BotError> tokenize(std::string_view text);

}  // namespace tomewright::bot
