#pragma once

#include <string>

#include "bot/roll_broadcaster.h"
#include "i18n/locale.h"

namespace tomewright::cable {

// The campaign feed's line for one roll: who rolled what, the dice, the total
// and the verdict, as markup with newlines between its lines. Every text that
// came from a user (the name, the command) is escaped.
std::string roll_message(const bot::RollEvent& roll, i18n::Locale locale);

// For markup built from outside text.
std::string escape_markup(std::string_view text);

}  // namespace tomewright::cable
