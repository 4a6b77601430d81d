/*
 * Maps a file name to a Content-Type by its extension, looked up case-insensitively in a fixed
 * table, with a generic binary type when nothing matches.
 */
#include "http/media_types.h"

#include <array>
#include <utility>

#include "http/message.h"

namespace tomewright::http {

std::string_view media_type_for(std::string_view file_name) {
  // The count 22 must match the entries: extra entries do not compile, and missing ones would
  // leave empty pairs in the table.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> k_types{{
      {"html", "text/html; charset=utf-8"},
      {"htm", "text/html; charset=utf-8"},
      {"js", "text/javascript; charset=utf-8"},
      {"mjs", "text/javascript; charset=utf-8"},
      {"css", "text/css; charset=utf-8"},
      {"json", "application/json; charset=utf-8"},
      {"map", "application/json; charset=utf-8"},
      {"webmanifest", "application/manifest+json; charset=utf-8"},
      {"txt", "text/plain; charset=utf-8"},
      {"xml", "application/xml; charset=utf-8"},
      {"woff2", "font/woff2"},
      {"woff", "font/woff"},
      {"ttf", "font/ttf"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"webp", "image/webp"},
      {"svg", "image/svg+xml"},
      {"ico", "image/x-icon"},
      {"pdf", "application/pdf"},
      {"wasm", "application/wasm"},
  }};
  // The last dot decides, so "bundle.min.js" is JavaScript and "archive.tar.gz" is looked up as
  // "gz".
  auto dot = file_name.rfind('.');
  // A name without any dot, such as "README", is treated as binary.
  if (dot == std::string_view::npos) return "application/octet-stream";
  std::string_view extension = file_name.substr(dot + 1);
  for (const auto& [ext, type] : k_types) {
    // Case-insensitive, so "LOGO.PNG" is image/png; a name ending in '.' has an empty extension
    // and matches nothing.
    if (iequals(ext, extension)) return type;
  }
  return "application/octet-stream";
}

}  // namespace tomewright::http
