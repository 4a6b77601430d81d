/*
 * Serves files from one directory tree. resolve percent-decodes a request path, refuses segments
 * or bytes that could leave or confuse the path, canonicalizes the result and checks it stays
 * under the canonical root. Paths naming no file fall back to the start page, and refused ones get
 * a 404. serve reads the chosen file whole and sets cache headers by whether it is the start page
 * or under the fingerprinted prefix.
 */
#include "http/static_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "http/media_types.h"
#include "http/reply.h"
#include "http/url.h"

namespace tomewright::http {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view k_start_page = "index.html";
// Fingerprinted file names: a changed file gets a new name, so these can be
// kept forever; the start page must always be revalidated to pick them up.
constexpr std::string_view k_fingerprinted_prefix = "/assets/";

// A file that cannot be opened or fails mid-read counts as absent.
std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace

Result<StaticFiles, std::string> StaticFiles::open(const fs::path& root) {
  std::error_code ec;
  fs::path canonical = fs::canonical(root, ec);
  if (ec) return Result<StaticFiles, std::string>::fail(root.string() + ": " + ec.message());
  if (!fs::is_directory(canonical, ec)) {
    return Result<StaticFiles, std::string>::fail(root.string() + ": not a directory");
  }
  return Result<StaticFiles, std::string>::ok(StaticFiles(std::move(canonical)));
}

bool StaticFiles::inside_root(const fs::path& canonical) const {
  // Compares path components, not characters: /srv/www contains /srv/www/a.js but not
  // /srv/www2/a.js, which a string prefix test would accept.
  auto [root_end, ignored] = std::mismatch(m_root.begin(), m_root.end(), canonical.begin(), canonical.end());
  return root_end == m_root.end();
}

std::variant<fs::path, StaticFiles::Fallback, StaticFiles::Refused> StaticFiles::resolve(
    std::string_view encoded_path) const {
  auto decoded = percent_decode(encoded_path, false);
  if (!decoded) return Refused{};
  // NUL and backslash are refused outright rather than handed to the filesystem.
  if (decoded->find('\0') != std::string::npos || decoded->find('\\') != std::string::npos) return Refused{};

  fs::path candidate = m_root;
  bool any = false;
  std::string_view rest = *decoded;
  while (!rest.empty()) {
    auto slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    // Empty segments from doubled or trailing slashes are skipped; dot segments refuse the
    // request, so ".." never reaches the filesystem.
    if (segment.empty()) continue;
    if (segment == "." || segment == "..") return Refused{};
    candidate /= fs::path(std::string(segment));
    any = true;
  }
  if (!any) return Fallback{};

  std::error_code ec;
  fs::path real = fs::canonical(candidate, ec);
  // Any other path that does not resolve, such as /characters/7, gets the start page.
  if (ec) {
    // A dangling link is not a missing page: someone put it there.
    if (fs::is_symlink(fs::symlink_status(candidate, ec))) return Refused{};
    return Fallback{};
  }
  // canonical follows symbolic links, so one pointing outside the root is refused here.
  if (!inside_root(real)) return Refused{};
  // A directory or other non-regular file also gets the start page.
  if (!fs::is_regular_file(real, ec)) return Fallback{};
  return real;
}

Response StaticFiles::serve(const Request& request) const {
  auto resolved = resolve(request.path);
  if (std::holds_alternative<Refused>(resolved)) return errors_reply(404, i18n::Message::not_found, request.locale);

  fs::path file;
  bool start_page = std::holds_alternative<Fallback>(resolved);
  if (start_page) {
    std::error_code ec;
    // The start page gets the same containment check, since index.html could itself be a link
    // leading out of the root.
    file = fs::canonical(m_root / k_start_page, ec);
    if (ec || !inside_root(file) || !fs::is_regular_file(file, ec)) {
      return errors_reply(404, i18n::Message::not_found, request.locale);
    }
  } else {
    file = std::get<fs::path>(resolved);
    // Asking for /index.html directly still counts as the start page for caching.
    start_page = file == m_root / k_start_page;
  }

  auto data = read_file(file);
  if (!data) return errors_reply(404, i18n::Message::not_found, request.locale);

  Response response;
  response.headers.set("Content-Type", std::string(media_type_for(file.filename().string())));
  if (start_page) {
    response.headers.set("Cache-Control", "no-cache");
  } else if (request.path.starts_with(k_fingerprinted_prefix)) {
    // One year, 31,536,000 seconds.
    response.headers.set("Cache-Control", "public, max-age=31536000, immutable");
  }
  response.body = std::move(*data);
  return response;
}

}  // namespace tomewright::http
