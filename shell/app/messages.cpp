/*
 * Finds the user's language from the locale variables and maps each MessageId to a fixed English,
 * Russian or Spanish text. diagnostic_line wraps such a text, with an optional detail, into one
 * line for standard error. Any language other than Russian or Spanish falls back to English.
 */
#include "app/messages.hpp"

#include <cstdlib>

namespace tomewright::app {

Language language_from_environment() {
    // The first non-empty variable decides, even when it names an unsupported language:
    // LC_ALL="fr_FR" gives English without LANG being looked at.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return language_from_locale(value);
        }
    }
    return Language::english;
}

Language language_from_locale(std::string_view locale) {
    // "ru", "ru_RU.UTF-8", "es_AR@euro": the language is what precedes _ . @
    const auto language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "ru") return Language::russian;
    if (language == "es") return Language::spanish;
    return Language::english;
}

std::string_view message_text(MessageId id, Language language) {
    // The switch covers every Language; en is returned for english and for any value outside the
    // enumerators.
    const auto pick = [language](std::string_view en, std::string_view ru, std::string_view es) {
        switch (language) {
            case Language::russian: return ru;
            case Language::spanish: return es;
            case Language::english: break;
        }
        return en;
    };
    switch (id) {
        case MessageId::configuration_failed:
            return pick("building the generated configuration failed during creation",
                        "не удалось собрать сгенерированную конфигурацию при создании",
                        "la construcción de la configuración generada falló durante la creación");
        case MessageId::thread_failed:
            return pick("unable to create thread with 8MiB stack",
                        "не удалось создать поток со стеком 8 МиБ",
                        "no se pudo crear un hilo con una pila de 8 MiB");
        case MessageId::running_failed:
            return pick("running the application failed",
                        "не удалось запустить приложение",
                        "la ejecución de la aplicación falló");
        case MessageId::no_display:
            return pick("no display is available",
                        "нет доступного дисплея",
                        "no hay ninguna pantalla disponible");
        case MessageId::web_view_failed:
            return pick("the web view could not be created",
                        "не удалось создать веб-представление",
                        "no se pudo crear la vista web");
    }
    // Reached only for a MessageId outside the enumerators; the text is then empty.
    return {};
}

std::string diagnostic_line(std::string_view text, std::string_view detail) {
    std::string line = "tomewright: ";
    line += text;
    if (!detail.empty()) {
        line += ": ";
        for (const char c : detail) {
            // CR and LF in the detail become spaces so each diagnostic stays one line; text itself
            // is appended unchanged.
            line.push_back(c == '\n' || c == '\r' ? ' ' : c);
        }
    }
    line.push_back('\n');
    return line;
}

}  // namespace tomewright::app
