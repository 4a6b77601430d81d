/*
 * Parses multipart/form-data bodies into named parts. multipart_boundary takes the boundary from
 * the Content-Type value; parse_multipart then walks the body from delimiter to delimiter, reading
 * each part's header block through parse_part_headers and header_parameter and copying the bytes
 * up to the next delimiter as its body. Limits on boundary length, part count and header block
 * size bound the work, and any malformed piece fails the whole body with a short message.
 */
#include "http/multipart.h"

#include <algorithm>

#include "http/message.h"

namespace tomewright::http {
namespace {

constexpr std::size_t k_max_parts = 64;
constexpr std::size_t k_max_part_headers = 8 * 1024;
constexpr std::size_t k_max_boundary = 70;  // RFC 2046

// Only spaces and tabs are trimmed, not CR or LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A parameter of a header value: `name=value` or `name="value"` (with \" escapes).
std::optional<std::string> header_parameter(std::string_view value, std::string_view wanted) {
  // Parameters start after the first ';', so the leading token such as "form-data" is never taken
  // for a parameter.
  std::size_t pos = value.find(';');
  while (pos != std::string_view::npos && pos < value.size()) {
    ++pos;
    while (pos < value.size() && (value[pos] == ' ' || value[pos] == '\t')) ++pos;
    std::size_t eq = value.find('=', pos);
    // A parameter without '=' ends the scan, so parameters after it are never found.
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view name = trim(value.substr(pos, eq - pos));
    std::size_t at = eq + 1;
    std::string parsed;
    if (at < value.size() && value[at] == '"') {
      ++at;
      bool closed = false;
      while (at < value.size()) {
        char c = value[at++];
        // A backslash takes the next character literally; a backslash as the very last byte leaves
        // the quote unclosed.
        if (c == '\\' && at < value.size()) {
          parsed.push_back(value[at++]);
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          parsed.push_back(c);
        }
      }
      if (!closed) return std::nullopt;
      // Anything after the closing quote, up to the next ';', is skipped.
      pos = value.find(';', at);
    } else {
      std::size_t end = value.find(';', at);
      // An unquoted value runs to the next ';' and is trimmed: "boundary= abc ;x=1" gives "abc".
      parsed = std::string(trim(value.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
      pos = end;
    }
    // Names compare case-insensitively and the first match wins: in `form-data; name="title";
    // filename="a.txt"`, "filename" gives "a.txt" and "name" gives "title".
    if (iequals(name, wanted)) return parsed;
  }
  return std::nullopt;
}

// Every CRLF-separated line needs a colon; unknown headers are ignored and a later
// Content-Disposition overwrites an earlier one.
bool parse_part_headers(std::string_view block, FormPart& part) {
  bool disposition_seen = false;
  while (!block.empty()) {
    std::size_t end = block.find("\r\n");
    std::string_view line = block.substr(0, end);
    block = end == std::string_view::npos ? std::string_view() : block.substr(end + 2);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    std::string_view name = trim(line.substr(0, colon));
    std::string_view value = trim(line.substr(colon + 1));
    if (iequals(name, "Content-Disposition")) {
      std::string_view kind = trim(value.substr(0, value.find(';')));
      if (!iequals(kind, "form-data")) return false;
      auto field = header_parameter(value, "name");
      // A part must have a non-empty name; filename stays nullopt when absent, unlike filename=""
      // which gives an empty string.
      if (!field || field->empty()) return false;
      part.name = std::move(*field);
      part.filename = header_parameter(value, "filename");
      disposition_seen = true;
    } else if (iequals(name, "Content-Type")) {
      part.content_type = std::string(value);
    }
  }
  // Without a Content-Disposition line the part is refused.
  return disposition_seen;
}

}  // namespace

std::optional<std::string> multipart_boundary(std::string_view content_type) {
  // Only the media type before ';' is compared, case-insensitively.
  std::string_view type = trim(content_type.substr(0, content_type.find(';')));
  if (!iequals(type, "multipart/form-data")) return std::nullopt;
  auto boundary = header_parameter(content_type, "boundary");
  if (!boundary || boundary->empty() || boundary->size() > k_max_boundary) return std::nullopt;
  // Only printable ASCII from space to tilde is allowed, so a boundary cannot contain CR or LF.
  bool printable = std::all_of(boundary->begin(), boundary->end(),
                               [](char c) { return c >= 0x20 && c < 0x7f; });
  if (!printable) return std::nullopt;
  return boundary;
}

Result<std::vector<FormPart>, std::string> parse_multipart(std::string_view body, std::string_view boundary) {
  using R = Result<std::vector<FormPart>, std::string>;
  if (boundary.empty()) return R::fail("no boundary");
  // The first delimiter may open the body with no CRLF before it; every later one is CRLF plus
  // "--" plus the boundary. With boundary "XyZ": "--XyZ" and "\r\n--XyZ".
  const std::string first = "--" + std::string(boundary);
  const std::string delimiter = "\r\n" + first;

  // The preamble before the first delimiter is ignored, as RFC 2046 says.
  std::size_t pos;
  if (body.substr(0, first.size()) == first) {
    pos = first.size();
  } else {
    // Otherwise any preamble is skipped by searching for a CRLF-led delimiter.
    pos = body.find(delimiter);
    if (pos == std::string_view::npos) return R::fail("no opening delimiter");
    pos += delimiter.size();
  }

  std::vector<FormPart> parts;
  for (;;) {
    // After a delimiter: "--" closes the body, otherwise CRLF opens a part
    // (transport padding of spaces and tabs is allowed before either).
    while (pos < body.size() && (body[pos] == ' ' || body[pos] == '\t')) ++pos;
    // "--" closes the body and whatever follows is ignored; "--XyZ--" alone gives zero parts.
    if (body.substr(pos, 2) == "--") return R::ok(std::move(parts));
    if (body.substr(pos, 2) != "\r\n") return R::fail("malformed delimiter line");
    pos += 2;
    // Checked after the CRLF, so 64 parts followed by the closing delimiter succeed while a 65th
    // part fails.
    if (parts.size() == k_max_parts) return R::fail("too many parts");

    std::size_t headers_end = body.find("\r\n\r\n", pos);
    FormPart part;
    if (body.substr(pos, 2) == "\r\n") {
      headers_end = pos;  // a part without headers
    } else if (headers_end == std::string_view::npos || headers_end - pos > k_max_part_headers) {
      return R::fail("part headers missing or too long");
    }
    if (!parse_part_headers(body.substr(pos, headers_end - pos), part)) return R::fail("bad part headers");
    // Content starts after the blank line: 4 bytes past the header block, or 2 when the block is
    // empty.
    std::size_t content = headers_end + (headers_end == pos ? 2 : 4);
    // The CRLF before the next delimiter belongs to the delimiter, not to the part, and part
    // content containing CRLF, "--" and the boundary would be cut there.
    std::size_t next = body.find(delimiter, content);
    if (next == std::string_view::npos) return R::fail("unterminated part");
    part.body = std::string(body.substr(content, next - content));
    parts.push_back(std::move(part));
    // Leaves pos just after the delimiter, where the loop looks for "--" or CRLF.
    pos = next + delimiter.size();
  }
}

}  // namespace tomewright::http
