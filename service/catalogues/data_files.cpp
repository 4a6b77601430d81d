#include "catalogues/data_files.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tomewright::catalogues {
namespace {

std::filesystem::path from_environment(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path(fallback);
}

}  // namespace

std::filesystem::path data_root() {
  return from_environment("TOMEWRIGHT_SERVICE_DATA_DIR", TOMEWRIGHT_DEFAULT_DATA_DIR);
}

std::filesystem::path client_reference_root() {
  return from_environment("TOMEWRIGHT_CLIENT_REFERENCE_DIR", TOMEWRIGHT_DEFAULT_CLIENT_REFERENCE_DIR);
}

std::optional<nlohmann::json> load_json(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  auto document = nlohmann::json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) {
    std::cerr << "tomewright-service: " << file.string() << " is not valid JSON; ignored\n";
    return std::nullopt;
  }
  return document;
}

}  // namespace tomewright::catalogues
