#pragma once

#include <ostream>

#include "app/options.h"

namespace tomewright::app {

// The one-shot commands (--list-reports, --load-homebrew): they open the data
// directory, do their work and return the process exit code.
int run_command(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace tomewright::app
