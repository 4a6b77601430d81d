/*
 * Folds user names to a case-insensitive key. fold_code_point maps one code point through fixed
 * ranges for Latin, Greek and Cyrillic. fold_case decodes the UTF-8, folds each code point and
 * encodes it back.
 */
#include "text/case_fold.h"

#include "text/utf8.h"

namespace tomewright::text {
namespace {

bool in(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool even(char32_t c) { return c % 2 == 0; }

}  // namespace

char32_t fold_code_point(char32_t c) {
  // ASCII comes first: 'A' (65) becomes 'a' (97), and anything else below 0xC0 stays as it is.
  if (in(c, 'A', 'Z')) return c + 32;
  if (c < 0xC0) return c;
  // Latin-1 and Latin Extended-A (Spanish ñ, á, ü... and most European letters).
  if (in(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
  // In these blocks the two forms alternate and the even code point is folded, so 0x100 becomes
  // 0x101 and 0x101 stays.
  if (in(c, 0x100, 0x12F) && even(c)) return c + 1;
  if (in(c, 0x132, 0x137) && even(c)) return c + 1;
  // Here the odd code point is the one folded, so 0x139 becomes 0x13A.
  if (in(c, 0x139, 0x148) && !even(c)) return c + 1;
  if (in(c, 0x14A, 0x177) && even(c)) return c + 1;
  // 0x178 lies outside the pair ranges, and its mapping is to 0xFF.
  if (c == 0x178) return 0xFF;
  if (in(c, 0x179, 0x17E) && !even(c)) return c + 1;
  // Greek.
  if (in(c, 0x391, 0x3A9) && c != 0x3A2) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (in(c, 0x388, 0x38A)) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c == 0x3C2) return 0x3C3;
  // Cyrillic.
  if (in(c, 0x410, 0x42F)) return c + 32;
  if (in(c, 0x400, 0x40F)) return c + 80;
  if (in(c, 0x460, 0x481) && even(c)) return c + 1;
  if (in(c, 0x48A, 0x4BF) && even(c)) return c + 1;
  if (c == 0x4C0) return 0x4CF;
  if (in(c, 0x4C1, 0x4CE) && !even(c)) return c + 1;
  if (in(c, 0x4D0, 0x52F) && even(c)) return c + 1;
  return c;
}

std::string fold_case(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    auto cp = decode_utf8(utf8, pos);
    if (!cp) {
      // On failure the byte is copied and pos moves one byte. On success decode_utf8 must move pos
      // past the sequence itself, since the loop has no other step.
      out.push_back(utf8[pos++]);
      continue;
    }
    append_utf8(out, fold_code_point(*cp));
  }
  return out;
}

}  // namespace tomewright::text
