#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "i18n/locale.h"

namespace tomewright::api {

// The bot page's answers are HTML fragments the client sanitises and shows.
// Every text placed in them is escaped here first: a command echoes what the
// user typed.

// One rolled command's `result` object as a short answer.
std::string roll_markup(const nlohmann::json& result, i18n::Locale locale);

// The list of commands with an example and a line about each.
std::string help_markup(i18n::Locale locale);

// True for "/help", in any case, with or without trailing words.
bool is_help_command(std::string_view text);

std::string escape_html(std::string_view text);

}  // namespace tomewright::api
