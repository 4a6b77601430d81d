/*
 * Locates the service's data and client reference folders and reads JSON files from them.
 * located() picks the environment variable first, then the installed folder found from the running
 * executable, then the compiled-in source-tree path. load_json and load_data_member turn missing
 * or malformed files into nothing or into a fallback.
 */
#include "catalogues/data_files.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tomewright::catalogues {
namespace {

// An installed copy (a package, or any root it was unpacked into) keeps its tables
// in ../share/tomewright-service/ beside the executable; a build in the source tree
// has none there and reads the tree itself.
std::filesystem::path beside_executable(const char* folder) {
  std::error_code error;
  // On Linux, /proc/self/exe links to the running executable. If it cannot be read, no installed
  // copy is looked for.
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Example: /opt/tw/bin/service gives /opt/tw/share/tomewright-service/<folder>.
  std::filesystem::path installed = executable.parent_path().parent_path() / "share" / "tomewright-service" / folder;
  return std::filesystem::is_directory(installed, error) ? installed : std::filesystem::path();
}

std::filesystem::path located(const char* variable, const char* installed_folder, const char* source_tree) {
  const char* value = std::getenv(variable);
  // An empty variable counts as unset.
  if (value && *value) return value;
  std::filesystem::path installed = beside_executable(installed_folder);
  return installed.empty() ? std::filesystem::path(source_tree) : installed;
}

}  // namespace

std::filesystem::path data_root() {
  return located("TOMEWRIGHT_SERVICE_DATA_DIR", "data", TOMEWRIGHT_DEFAULT_DATA_DIR);
}

std::filesystem::path client_reference_root() {
  return located("TOMEWRIGHT_CLIENT_REFERENCE_DIR", "reference", TOMEWRIGHT_DEFAULT_CLIENT_REFERENCE_DIR);
}

std::optional<nlohmann::json> load_json(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // The text is parsed without exceptions, so a parse failure yields a discarded value.
  auto document = nlohmann::json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) {
    std::cerr << "tomewright-service: " << file.string() << " is not valid JSON; ignored\n";
    return std::nullopt;
  }
  return document;
}

nlohmann::json load_data_member(const std::string& relative, const char* member, nlohmann::json fallback) {
  auto loaded = load_json(data_root() / relative);
  if (!loaded || !loaded->is_object()) return fallback;
  auto found = loaded->find(member);
  // Example: with an empty array as the fallback, a member that is an object is ignored and the
  // empty array is returned.
  if (found == loaded->end() || found->type() != fallback.type()) return fallback;
  return std::move(*found);
}

}  // namespace tomewright::catalogues
