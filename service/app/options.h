#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "result.h"

namespace tomewright::app {

struct Options {
  std::string host;
  std::uint16_t port = 0;
  std::filesystem::path data_dir;
  std::optional<std::filesystem::path> web_root;
  // Where outside sign-ins are linked (OAuth addresses, Telegram's widget).
  std::optional<std::filesystem::path> account_settings;
  bool demo = false;
  bool fault_injection = false;
  // One-shot commands: they work on the data directory and exit.
  bool list_reports = false;
  std::optional<std::filesystem::path> load_homebrew;
  bool help = false;
};

// argv without the program name. The error text is meant for stderr.
Result<Options, std::string> parse_options(const std::vector<std::string>& args);

extern const char* const k_usage;

}  // namespace tomewright::app
