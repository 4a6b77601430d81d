#pragma once

#include <string_view>

#include "bot/bot_error.h"
#include "bot/command.h"
#include "result.h"

namespace tomewright::bot {

// Reads one command text: the command word, its arguments, then its options.
// Checks everything that does not depend on the character (option names,
// value types and ranges, dice notation, sizes); the dice family's own rules
// are checked when the command is resolved against a character.
Result<Command, BotError> parse_command(std::string_view text);

}  // namespace tomewright::bot
