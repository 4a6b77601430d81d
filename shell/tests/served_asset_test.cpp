#include "assets/served_asset.hpp"

#include <gtest/gtest.h>

#include "assets/embedder/brotli_encoding.hpp"
#include "fixture_assets.hpp"
#include "fixture_files.hpp"

namespace tomewright::assets {
namespace {

using testing::fixture_file;

TEST(ServedAsset, StartPageIsByteForByteTheBuiltOne) {
    auto served = serve_asset(fixture_assets(), "/");
    ASSERT_TRUE(served.has_value());
    EXPECT_EQ(served.value().path, "/index.html");
    EXPECT_EQ(served.value().content_type, "text/html");
    // No policy header is configured, so nothing (no nonce, no meta tag) is injected.
    EXPECT_EQ(served.value().body, fixture_file("/index.html"));
}

TEST(ServedAsset, DictionaryModuleIsServedUncompressed) {
    auto served = serve_asset(fixture_assets(), "/assets/en-D2xqKmFX.js");
    ASSERT_TRUE(served.has_value());
    EXPECT_EQ(served.value().content_type, "text/javascript");
    EXPECT_EQ(served.value().body, fixture_file("/assets/en-D2xqKmFX.js"));
}

// Covers the generated literals for every byte value, multi-line chunks and
// digits following octal escapes.
TEST(ServedAsset, EveryEmbeddedFileDecompressesToItsSource) {
    for (const auto& asset : fixture_assets()) {
        auto served = serve_asset(fixture_assets(), asset.path);
        ASSERT_TRUE(served.has_value()) << asset.path;
        const auto source = fixture_file(std::string(asset.path));
        EXPECT_EQ(asset.served_size, source.size()) << asset.path;
        EXPECT_EQ(served.value().body, source) << asset.path;
    }
}

TEST(ServedAsset, ReportsResolutionAndDataFaults) {
    EXPECT_EQ(serve_asset(fixture_assets(), "/%zz").error(), ServeError::invalid_path);

    const Asset no_start_page[] = {{"/a.js", "", 0}};
    EXPECT_EQ(serve_asset(no_start_page, "/b.js").error(), ServeError::not_found);

    const Asset garbage[] = {{"/index.html", "this is not brotli", 40}};
    EXPECT_EQ(serve_asset(garbage, "/").error(), ServeError::corrupt_asset);
}

TEST(ServedAsset, SizeDisagreeingWithTheStreamIsCorrupt) {
    const std::string page = "<!doctype html><title>x</title>";
    auto compressed = embedder::brotli_encode(page);
    ASSERT_TRUE(compressed.has_value());
    const std::string& bytes = compressed.value();

    const Asset exact[] = {{"/index.html", bytes, page.size()}};
    EXPECT_EQ(serve_asset(exact, "/").value().body, page);

    const Asset too_small[] = {{"/index.html", bytes, page.size() - 1}};
    EXPECT_EQ(serve_asset(too_small, "/").error(), ServeError::corrupt_asset);
    const Asset too_large[] = {{"/index.html", bytes, page.size() + 1}};
    EXPECT_EQ(serve_asset(too_large, "/").error(), ServeError::corrupt_asset);
    const Asset truncated[] = {{"/index.html", std::string_view(bytes).substr(0, bytes.size() / 2), page.size()}};
    EXPECT_EQ(serve_asset(truncated, "/").error(), ServeError::corrupt_asset);
}

}  // namespace
}  // namespace tomewright::assets
