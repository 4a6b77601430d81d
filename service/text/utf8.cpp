/*
 * Decodes and encodes UTF-8 one code point at a time and builds name checks on that decoder.
 * code_point_count and has_disallowed_name_characters both walk the text by calling decode_utf8,
 * which moves pos only when it succeeds. is_acceptable_name combines the two. trim_ascii only
 * narrows the view it is given and copies nothing.
 */
#include "text/utf8.h"

namespace tomewright::text {

// The lead byte sets the sequence length, its payload bits and the smallest code point that length
// may carry. For example, C3 A9 gives length 2 and cp 0x03, then (0x03 << 6) | 0x29 = 0xE9, which
// is at least 0x80, so pos advances by 2.
std::optional<char32_t> decode_utf8(std::string_view s, std::size_t& pos) {
  if (pos >= s.size()) return std::nullopt;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(pos);
  std::size_t length;
  char32_t cp;
  char32_t minimum;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    // Continuation bytes (10xxxxxx) and the lead bytes F8 to FF end up here.
    return std::nullopt;
  }
  // The check is written as a difference so that pos + length cannot overflow; pos < size is
  // already known from the first check.
  if (s.size() - pos < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 would decode to 0, which is below 0x80), values past 0x10FFFF
  // and UTF-16 surrogates; on every failure pos is left as it was.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  pos += length;
  return cp;
}

// The byte count follows the range of cp: one byte below 0x80, two below 0x800, three below
// 0x10000, four otherwise. cp is written as given, without the range checks decode_utf8 makes.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::optional<std::size_t> code_point_count(std::string_view s) {
  std::size_t count = 0;
  // count rises once for each decoded code point, because decode_utf8 is what moves pos forward.
  for (std::size_t pos = 0; pos < s.size(); ++count) {
    if (!decode_utf8(s, pos)) return std::nullopt;
  }
  return count;
}

bool has_disallowed_name_characters(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    auto cp = decode_utf8(s, pos);
    if (!cp) return true;
    char32_t c = *cp;
    // C0 controls, DEL and C1 controls.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    if (c == 0x2028 || c == 0x2029) return true;
    // Zero-width characters and directional marks, embeddings and overrides, isolates, and the
    // byte order mark.
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
      return true;
  }
  return false;
}

bool is_acceptable_name(std::string_view trimmed, std::size_t max_length) {
  auto length = code_point_count(trimmed);
  // Invalid UTF-8 gives nullopt and therefore false; valid text is decoded a second time by the
  // character check.
  return length && *length > 0 && *length <= max_length && !has_disallowed_name_characters(trimmed);
}

std::string_view trim_ascii(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace tomewright::text
