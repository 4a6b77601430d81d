/*
 * Checks resolve_asset, which maps a request path onto an entry of a sorted asset table, and
 * find_asset, its exact lookup. Resolution accepts the path with or without a leading slash and
 * drops one trailing slash. It then percent-decodes and tries an exact hit, then a ".html" and a
 * "/index.html" fallback. A miss falls back to the start page "/index.html" when the table has one
 * and is not_found otherwise. Malformed escapes, NUL bytes and over-long paths are invalid_path
 * rather than a fallback.
 */
#include "assets/path_resolution.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fixture_assets.hpp"

namespace tomewright::assets {
namespace {

// One row of the resolution table: the raw request and the table path it must land on.
struct ResolveCase {
    std::string request;
    std::string expected;
};

class ResolvesTo : public ::testing::TestWithParam<ResolveCase> {};

// Each row must resolve, and the resolved entry's path is compared so a wrong fallback shows up.
TEST_P(ResolvesTo, FixtureTable) {
    const auto& c = GetParam();
    auto resolved = resolve_asset(fixture_assets(), c.request);
    ASSERT_TRUE(resolved.has_value()) << c.request;
    EXPECT_EQ(resolved.value()->path, c.expected) << c.request;
}

// Decoding after the slash is dropped is why "/about%2F" decodes to "/about/", keeps its slash,
// misses and gets the start page. Escapes that decode to non-path bytes still fall back rather
// than fail, and a path of exactly k_max_request_path bytes is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResolvesTo,
    ::testing::Values(
        // the start page
        ResolveCase{"/", "/index.html"}, ResolveCase{"", "/index.html"}, ResolveCase{"/index.html", "/index.html"},
        // exact hits, with or without the leading slash
        ResolveCase{"/assets/en-D2xqKmFX.js", "/assets/en-D2xqKmFX.js"},
        ResolveCase{"assets/en-D2xqKmFX.js", "/assets/en-D2xqKmFX.js"},
        // ".html" and "/index.html" fallbacks, after dropping one trailing slash
        ResolveCase{"/about", "/about.html"}, ResolveCase{"/about/", "/about.html"},
        ResolveCase{"/docs", "/docs/index.html"}, ResolveCase{"/docs/", "/docs/index.html"},
        // only one trailing slash is dropped
        ResolveCase{"/assets/en-D2xqKmFX.js//", "/index.html"},
        // percent escapes, decoded after the slash is dropped
        ResolveCase{"/assets/space%20name.txt", "/assets/space name.txt"}, ResolveCase{"/%61bout", "/about.html"},
        ResolveCase{"/about%2F", "/index.html"},
        // anything else is a client route and gets the start page
        ResolveCase{"/characters/42", "/index.html"}, ResolveCase{"/assets/", "/index.html"},
        ResolveCase{"/../../etc/passwd", "/index.html"}, ResolveCase{"/%FF%FE%C0%AF", "/index.html"},
        ResolveCase{"//", "/index.html"}, ResolveCase{std::string(k_max_request_path, 'a'), "/index.html"}));

class Refuses : public ::testing::TestWithParam<std::string> {};

TEST_P(Refuses, HostilePathAsInvalid) {
    auto resolved = resolve_asset(fixture_assets(), GetParam());
    ASSERT_FALSE(resolved.has_value());
    EXPECT_EQ(resolved.error(), ResolveError::invalid_path);
}

// These are refused before any lookup: escapes that are incomplete or not hex, an encoded or raw
// NUL, one byte past k_max_request_path, and a megabyte of bare '%'.
INSTANTIATE_TEST_SUITE_P(Paths, Refuses,
                         ::testing::Values("%zz", "/%", "/%4", "/about%", "/a%g0", "/%00", "/index.html%00.js",
                                           std::string("/index.html\0", 12), std::string(k_max_request_path + 1, 'a'),
                                           std::string(1 << 20, '%')));

// The entries here carry no data and size zero, since resolution only reads paths. An empty table
// answers not_found even for "/".
TEST(PathResolution, WithoutAStartPageAMissIsNotFound) {
    const Asset table[] = {{"/a.js", "", 0}, {"/b.css", "", 0}};
    auto resolved = resolve_asset(table, "/c.js");
    ASSERT_FALSE(resolved.has_value());
    EXPECT_EQ(resolved.error(), ResolveError::not_found);
    EXPECT_TRUE(resolve_asset(table, "/b.css").has_value());
    EXPECT_EQ(resolve_asset({}, "/").error(), ResolveError::not_found);
}

// The fixture table must be strictly ascending by path, which also rules out duplicates.
// find_asset returns the address of the entry inside that same table. It returns nullptr for a
// prefix of a path, a key past the last entry and the empty key.
TEST(AssetTable, IsStrictlySortedAndEveryEntryIsFoundByItsPath) {
    const auto table = fixture_assets();
    ASSERT_GE(table.size(), 10u);
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].path, table[i].path);
    }
    for (const auto& asset : table) {
        EXPECT_EQ(find_asset(table, asset.path), &asset) << asset.path;
    }
    EXPECT_EQ(find_asset(table, "/index.htm"), nullptr);
    EXPECT_EQ(find_asset(table, "/zzz"), nullptr);
    EXPECT_EQ(find_asset(table, ""), nullptr);
}

}  // namespace
}  // namespace tomewright::assets
