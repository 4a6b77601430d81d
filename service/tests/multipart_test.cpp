/*
 * Unit tests for the multipart helpers: reading the boundary from a Content-Type value, splitting
 * a body into named parts with optional filename and content type, and refusing any body whose
 * framing is broken.
 */
#include <gtest/gtest.h>

#include "http/multipart.h"

namespace tomewright::http {
namespace {

TEST(Multipart, BoundaryFromTheContentType) {
  EXPECT_EQ(multipart_boundary("multipart/form-data; boundary=abc"), "abc");
  // The media type matches regardless of case, other parameters are skipped, and a quoted boundary
  // may hold a space and a semicolon.
  EXPECT_EQ(multipart_boundary("Multipart/Form-Data; charset=utf-8; boundary=\"a b;c\""), "a b;c");
  EXPECT_EQ(multipart_boundary("multipart/form-data"), std::nullopt);
  EXPECT_EQ(multipart_boundary("multipart/form-data; boundary="), std::nullopt);
  // Only form-data is accepted; other multipart subtypes give no boundary.
  EXPECT_EQ(multipart_boundary("multipart/mixed; boundary=abc"), std::nullopt);
  // A 71-character boundary is refused.
  EXPECT_EQ(multipart_boundary("multipart/form-data; boundary=" + std::string(71, 'a')), std::nullopt);
  EXPECT_EQ(multipart_boundary("multipart/form-data; boundary=\"unclosed"), std::nullopt);
}

TEST(Multipart, PartsWithFilesQuotesPreambleAndBinaryContent) {
  // The length is given explicitly because the bytes include a NUL; they also hold CRLF and "--b",
  // which must not be taken for the XyZ delimiter.
  std::string binary("\x00\r\n--b\r\x89", 8);
  std::string body =
      "preamble to ignore\r\n--XyZ\r\n"
      "Content-Disposition: form-data; name=\"character[name]\"\r\n\r\n"
      "Ann\r\n--XyZ\r\n"
      "content-disposition: form-data; name=\"file\"; filename=\"a \\\"b\\\".png\"\r\n"
      "Content-Type: image/png\r\n\r\n" +
      binary + "\r\n--XyZ--\r\nepilogue";
  // The preamble before the first delimiter and the epilogue after the closing one are both
  // dropped.
  auto parts = parse_multipart(body, "XyZ");
  ASSERT_TRUE(parts) << parts.error();
  ASSERT_EQ(parts->size(), 2u);
  // The brackets in the field name are kept as they are.
  EXPECT_EQ((*parts)[0].name, "character[name]");
  EXPECT_EQ((*parts)[0].body, "Ann");
  EXPECT_FALSE((*parts)[0].filename);
  EXPECT_EQ((*parts)[1].name, "file");
  // Backslash escapes inside the quoted filename are undone.
  EXPECT_EQ((*parts)[1].filename, "a \"b\".png");
  EXPECT_EQ((*parts)[1].content_type, "image/png");
  EXPECT_EQ((*parts)[1].body, binary);
}

TEST(Multipart, FramingFaultsFailTheWholeBody) {
  // Each case breaks the framing in one way, and any one of them fails the whole body rather than
  // yielding the good parts.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"no delimiter", "hello"},
      {"unterminated part", "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvalue"},
      {"no closing delimiter", "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nv\r\n--B"},
      {"headers never end", "--B\r\nContent-Disposition: form-data; name=\"a\"\r\nX: y"},
      {"no disposition", "--B\r\nContent-Type: text/plain\r\n\r\nv\r\n--B--"},
      {"empty name", "--B\r\nContent-Disposition: form-data; name=\"\"\r\n\r\nv\r\n--B--"},
      {"not form-data", "--B\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\nv\r\n--B--"},
      {"header line without colon", "--B\r\nContent-Disposition: form-data; name=\"a\"\r\nbroken\r\n\r\nv\r\n--B--"},
      {"junk after delimiter", "--Bjunk\r\n"},
  };
  for (const auto& [name, body] : cases) EXPECT_FALSE(parse_multipart(body, "B")) << name;

  std::string many;
  for (int i = 0; i < 65; ++i) many += "--B\r\nContent-Disposition: form-data; name=\"f\"\r\n\r\nv\r\n";
  // 65 parts are refused, so the limit lies below that count.
  EXPECT_FALSE(parse_multipart(many + "--B--", "B"));
  // A body holding only the closing delimiter is accepted.
  EXPECT_TRUE(parse_multipart("--B--", "B"));
}

}  // namespace
}  // namespace tomewright::http
