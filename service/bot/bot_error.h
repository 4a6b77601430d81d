#pragma once

#include <string>

#include "i18n/locale.h"
#include "i18n/messages.h"

namespace tomewright::bot {

// Why a command was refused, before it is put into the reader's language:
// the message and the values of its placeholders ({{name}}, {{min}}, {{max}}).
struct BotError {
  i18n::Message message;
  std::string name = {};
  long min = 0;
  long max = 0;
};

std::string describe(const BotError& error, i18n::Locale locale);

}  // namespace tomewright::bot
