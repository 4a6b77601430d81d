/*
 * Checks the text module's case folding and UTF-8 handling against fixed inputs. It covers which
 * letters fold and which stay, code point counting and its rejection of malformed sequences, and
 * which name strings are flagged for invisible or direction characters.
 */
#include <gtest/gtest.h>

#include "text/case_fold.h"
#include "text/utf8.h"

namespace tomewright::text {
namespace {

TEST(CaseFold, FoldsTheAlphabetsOurUsersWrite) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Alice", "alice"},   {"ÑANDÚ", "ñandú"},     {"ИВАН Ёжиков", "иван ёжиков"},
      {"ΣΟΦΊΑ", "σοφία"},   {"ЇЖАК Ґ", "їжак ґ"},   {"Łukasz", "łukasz"},
      {"ÿŸ", "ÿÿ"},         {"x×y", "x×y"},         {"日本", "日本"},
  };
  // The pairs include text that must come back unchanged, such as x×y and 日本, because folding
  // touches only the letters in its tables.
  for (const auto& [input, folded] : pairs) EXPECT_EQ(fold_case(input), folded) << input;
  EXPECT_EQ(fold_case("ΟΔΟΣ"), fold_case("οδος"));
}

TEST(Utf8, CountsCharactersAndRejectsMalformedText) {
  EXPECT_EQ(code_point_count("abc"), 3u);
  // Counts code points, not bytes: these six Cyrillic letters take twelve bytes.
  EXPECT_EQ(code_point_count("жёлтый"), 6u);
  EXPECT_EQ(code_point_count("😀"), 1u);
  for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"}) {
    EXPECT_EQ(code_point_count(bad), std::nullopt) << bad;
  }
}

TEST(Utf8, FlagsInvisibleAndDirectionCharactersInNames) {
  for (const char* bad : {"a\tb", "a\x7f", "\xc2\x85", "a\xe2\x80\xae" "b", "\xe2\x80\x8b", "\xef\xbb\xbfx", "\xff"}) {
    EXPECT_TRUE(has_disallowed_name_characters(bad)) << bad;
  }
  for (const char* good : {"Ana María", "Иван", "o'Neil-2"}) EXPECT_FALSE(has_disallowed_name_characters(good)) << good;
}

}  // namespace
}  // namespace tomewright::text
