/*
 * Answers the page's questions about the system. The platform, family and executable extension are
 * fixed by preprocessor checks at compile time. The processor name, system version and locale are
 * read from uname, /etc/os-release and the environment on each call. call accepts no argument
 * members for any command and replies once: with a JSON string, null for an unknown locale, or an
 * error for an unknown command.
 */
#include "services/os_info.hpp"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "services/arguments.hpp"

namespace tomewright::services {
namespace {

// Maps kernel machine names to one spelling per processor: "amd64" becomes "x86_64" and "i686"
// becomes "x86". Other names pass through unchanged, and a failing uname gives "unknown".
std::string machine_architecture() {
    utsname names{};
    if (::uname(&names) != 0) return "unknown";
    const std::string_view machine = names.machine;
    // The names the other platforms use for the same processors.
    if (machine == "amd64") return "x86_64";
    if (machine == "arm64") return "aarch64";
    if (machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686") return "x86";
    return std::string(machine);
}

// The distribution's version where it says one, otherwise the kernel's.
std::string system_version() {
    std::ifstream release("/etc/os-release");
    std::string line;
    while (std::getline(release, line)) {
        if (line.starts_with("VERSION_ID=")) {
            // 11 is the length of "VERSION_ID=". Matching quotes are removed, so
            // VERSION_ID="22.04" yields 22.04. An empty value keeps scanning and can end at the
            // kernel release.
            std::string value = line.substr(11);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            if (!value.empty()) return value;
        }
    }
    utsname names{};
    return ::uname(&names) == 0 ? std::string(names.release) : std::string("unknown");
}

std::optional<std::string> environment_locale() {
    // The first non-empty variable decides. If it names C or POSIX or holds other characters, the
    // result is null and later variables are not tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return locale_tag_from(value);
    }
    return std::nullopt;
}

}  // namespace

std::string_view os_platform() {
#if defined(__ANDROID__)
    return "android";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "ios";
#else
    return "macos";
#endif
#elif defined(_WIN32)
    return "windows";
#else
    return "linux";
#endif
}

std::string_view os_family() {
#if defined(_WIN32)
    return "windows";
#else
    return "unix";
#endif
}

std::string_view os_exe_extension() {
#if defined(_WIN32)
    return "exe";
#else
    return "";
#endif
}

std::optional<std::string> locale_tag_from(std::string_view posix_locale) {
    // "ru_RU.UTF-8@euro" -> "ru-RU"
    const auto language_and_region = posix_locale.substr(0, posix_locale.find_first_of(".@"));
    if (language_and_region.empty() || language_and_region == "C" || language_and_region == "POSIX") {
        return std::nullopt;
    }
    std::string tag;
    for (const char c : language_and_region) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '_' || c == '-') tag.push_back('-');
        else if (letter) tag.push_back(c);
        else return std::nullopt;
    }
    return tag;
}

void OsInfo::call(std::string_view command, const nlohmann::json& args, Reply reply) {
    if (auto unexpected = unexpected_member(args, {})) {
        reply(fail(*unexpected));
        return;
    }
    if (command == "platform") reply(nlohmann::json(os_platform()));
    else if (command == "os_type") reply(nlohmann::json(os_platform()));
    else if (command == "family") reply(nlohmann::json(os_family()));
    else if (command == "exe_extension") reply(nlohmann::json(os_exe_extension()));
    else if (command == "arch") reply(nlohmann::json(machine_architecture()));
    else if (command == "version") reply(nlohmann::json(system_version()));
    else if (command == "locale") {
        const auto locale = environment_locale();
        reply(locale ? nlohmann::json(*locale) : nlohmann::json(nullptr));
    } else {
        reply(fail("unknown command " + std::string(command)));
    }
}

}  // namespace tomewright::services
