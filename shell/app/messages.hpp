#pragma once

#include <string>
#include <string_view>

namespace tomewright::app {

enum class Language { english, russian, spanish };

enum class MessageId {
    configuration_failed,
    thread_failed,
    running_failed,
    no_display,
    web_view_failed,
};

// The language of the POSIX locale variables (LC_ALL, then LC_MESSAGES, then
// LANG, the first one set); English unless it is Russian or Spanish.
Language language_from_environment();
Language language_from_locale(std::string_view locale);

std::string_view message_text(MessageId id, Language language);

// One diagnostic line for standard error: "tomewright: <text>[: <detail>]\n",
// with any line breaks in the detail flattened so it stays one line.
std::string diagnostic_line(std::string_view text, std::string_view detail = {});

}  // namespace tomewright::app
