#include "app/fatal.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/messages.hpp"

namespace tomewright::app {

[[noreturn]] void fatal(std::string_view text, std::string_view detail) {
    const std::string line = diagnostic_line(text, detail);
    // write(2) rather than iostreams: nothing buffered is lost to the abort.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
    std::abort();
}

}  // namespace tomewright::app
