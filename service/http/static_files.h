#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "http/message.h"
#include "result.h"

namespace tomewright::http {

// Serves the client build: any path names a file under the root, a path that
// names none falls back to index.html (the client routes itself), and nothing
// outside the root is ever read.
class StaticFiles {
public:
  // The root must be an existing directory; it is resolved once, here.
  static Result<StaticFiles, std::string> open(const std::filesystem::path& root);

  struct Refused {};
  struct Fallback {};
  // A file inside the root, the start page, or a refusal (traversal, NUL,
  // backslash, bad escape, a link leading out of the root).
  std::variant<std::filesystem::path, Fallback, Refused> resolve(std::string_view encoded_path) const;

  // GET and HEAD only; the caller routes other methods elsewhere.
  Response serve(const Request& request) const;

private:
  explicit StaticFiles(std::filesystem::path root) : m_root(std::move(root)) {}
  bool inside_root(const std::filesystem::path& canonical) const;

  std::filesystem::path m_root;  // canonical
};

}  // namespace tomewright::http
