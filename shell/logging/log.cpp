/*
 * Writes tagged diagnostic lines straight to standard error. The debug switch is read from the
 * environment on the first call to debug_enabled and cached for the rest of the process. Debug
 * lines pass through that switch; warnings always print.
 */
#include "logging/log.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tomewright::logging {
namespace {

bool read_debug_switch() {
    // Only the exact value "1" turns debug on here; "true" or "yes" fall through to the GLib
    // variable.
    if (const char* value = std::getenv("TOMEWRIGHT_DEBUG"); value != nullptr && std::string_view(value) == "1") {
        return true;
    }
    const char* domains = std::getenv("G_MESSAGES_DEBUG");
    if (domains == nullptr) {
        return false;
    }
    const std::string_view list(domains);
    // This is a plain substring search, so any value containing "all" or "tomewright" anywhere
    // turns debug on.
    return list.find("tomewright") != std::string_view::npos || list.find("all") != std::string_view::npos;
}

void write_line(std::string_view level, std::string_view area, std::string_view text) {
    std::string line = "tomewright ";
    line += level;
    line += " [";
    line += area;
    line += "] ";
    // One record per line whatever the text holds, so a crafted request path
    // cannot forge log lines.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x80 and above are kept, so UTF-8 text survives; "a\nb" is written as "a?b".
        line.push_back(byte < 0x20 || byte == 0x7f ? '?' : c);
    }
    line.push_back('\n');
    // The whole line goes out in one write call, and its result is ignored.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace

bool debug_enabled() {
    static const bool enabled = read_debug_switch();
    return enabled;
}

void debug(std::string_view area, std::string_view text) {
    if (debug_enabled()) {
        write_line("debug", area, text);
    }
}

void warning(std::string_view area, std::string_view text) { write_line("warning", area, text); }

}  // namespace tomewright::logging
