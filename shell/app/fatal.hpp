#pragma once

#include <string_view>

namespace tomewright::app {

// For states the process cannot continue from: writes one diagnostic line to
// standard error and aborts, so the end is visibly abnormal (signal, core).
[[noreturn]] void fatal(std::string_view text, std::string_view detail = {});

}  // namespace tomewright::app
