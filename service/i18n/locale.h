#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tomewright::i18n {

// The locales every user-visible text of the service exists in.
enum class Locale { en, ru, es };

std::string_view locale_code(Locale locale);

// "en", "ru" or "es" exactly (what the users table stores).
std::optional<Locale> parse_locale_code(std::string_view code);

// Picks the first of our locales the client asks for, honouring q-values:
// "es-ES,es;q=0.9,en;q=0.8" gives es. Nothing usable gives nullopt.
std::optional<Locale> locale_from_accept_language(std::string_view header);

}  // namespace tomewright::i18n
