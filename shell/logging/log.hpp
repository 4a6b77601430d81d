#pragma once

#include <string_view>

// Diagnostics on standard error, for the code that has no toolkit to log
// through. Debug lines are off unless TOMEWRIGHT_DEBUG=1 or G_MESSAGES_DEBUG
// names "tomewright" or "all", the switch GLib users already know.
namespace tomewright::logging {

bool debug_enabled();
void debug(std::string_view area, std::string_view text);
void warning(std::string_view area, std::string_view text);

}  // namespace tomewright::logging
