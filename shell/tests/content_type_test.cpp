/*
 * Checks content_type_for against a table of path and content pairs, each pair run as one
 * parameterized test. Two suites share the fixture: one where the path carries a known extension,
 * one where the type has to come from the bytes alone. Together the cases fix the precedence the
 * function must keep: recognised content wins over the extension, the extension decides when the
 * content is not recognised, and the remaining cases fall back to text/plain for the text inputs
 * here and to application/octet-stream for the binary and empty ones.
 */
#include "assets/content_type.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tomewright::assets {
namespace {

// The length is passed explicitly because the literal contains NUL bytes, where construction from
// a plain char pointer would stop.
const std::string k_png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

struct TypeCase {
    std::string path;
    std::string content;
    std::string expected;
};

class ContentType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentType, Matches) {
    const auto& c = GetParam();
    EXPECT_EQ(content_type_for(c.path, c.content), c.expected) << c.path;
}

// Upper-case extensions still match (/SHOUT.PNG). Only the last path segment is searched for a
// dot, so /v1.2/readme has no extension and falls back to text/plain.
INSTANTIATE_TEST_SUITE_P(
    ByExtension, ContentType,
    ::testing::Values(TypeCase{"/index.html", "<!doctype html>", "text/html"},
                      TypeCase{"/assets/index-x.js", "export {}", "text/javascript"},
                      TypeCase{"/assets/index-x.css", "body{}", "text/css"},
                      TypeCase{"/assets/f.woff2", "wOF2", "font/woff2"},
                      TypeCase{"/assets/CascadiaMono-Light-x.otf", "OTTO", "font/otf"},
                      TypeCase{"/assets/favicon-x.png", k_png, "image/png"},
                      TypeCase{"/favicon.ico", std::string("\0\0\1\0", 4), "image/x-icon"},
                      TypeCase{"/mark.svg", "<svg/>", "image/svg+xml"},
                      TypeCase{"/data.json", "{}", "application/json"},
                      TypeCase{"/SHOUT.PNG", k_png, "image/png"},
                      // the content decides where it tells; the extension where it does not
                      TypeCase{"/looks-like-html.js", "<!doctype html>", "text/html"},
                      TypeCase{"/icon-really.png.js", k_png, "image/png"},
                      TypeCase{"/assets/en-x.js", "export default {\"a\":\"<html>\"}", "text/javascript"},
                      // a dot in a folder name is no extension
                      TypeCase{"/v1.2/readme", "plain words\n", "text/plain"}));

// Here only the bytes can decide: a leading byte-order mark and whitespace before the doctype are
// skipped, the doctype's case does not matter, and an unknown extension such as .unknown gives no
// hint.
INSTANTIATE_TEST_SUITE_P(
    BySniffing, ContentType,
    ::testing::Values(TypeCase{"/logo", k_png, "image/png"},
                      TypeCase{"/page", "\xEF\xBB\xBF  \n<!DOCTYPE HTML><p>", "text/html"},
                      TypeCase{"/page.unknown", "<html lang=en>", "text/html"},
                      TypeCase{"/drawing", "<svg xmlns='http://www.w3.org/2000/svg'/>", "image/svg+xml"},
                      TypeCase{"/font", "wOF2\0\1", "font/woff2"}, TypeCase{"/font2", "OTTO\0\1", "font/otf"},
                      TypeCase{"/LICENSE", "Licence text.\n", "text/plain"},
                      TypeCase{"/.hidden", "plain", "text/plain"},
                      TypeCase{"/blob.bin", std::string("\x01\x02\x03\x00", 4), "application/octet-stream"},
                      TypeCase{"/empty", "", "application/octet-stream"}));

}  // namespace
}  // namespace tomewright::assets
