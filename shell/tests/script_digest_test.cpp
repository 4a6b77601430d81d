/*
 * Checks sha256_policy_source, which turns bytes into a quoted base64 SHA-256 script source. It
 * also checks that the generated digest table holds exactly one entry per script in the fixture
 * assets, each taken from the uncompressed file.
 */
#include "assets/embedder/script_digest.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fixture_assets.hpp"
#include "fixture_files.hpp"

namespace tomewright::embedder {
namespace {

TEST(ScriptDigest, IsTheBase64Sha256AsAPolicySource) {
    // The FIPS 180-2 example message.
    EXPECT_EQ(sha256_policy_source("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
    // Empty input still yields a full digest source rather than an empty string.
    EXPECT_EQ(sha256_policy_source(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

// The digest paths must equal the set of paths is_script_path picks out, and the fixture holds two
// such scripts.
TEST(ScriptDigest, TheTableCarriesOneDigestPerScriptOfTheUncompressedFile) {
    std::set<std::string> scripts;
    for (const auto& asset : assets::fixture_assets()) {
        if (is_script_path(asset.path)) scripts.insert(std::string(asset.path));
    }
    std::set<std::string> digested;
    for (const auto& digest : assets::fixture_assets_script_digests()) {
        digested.insert(std::string(digest.path));
        EXPECT_EQ(digest.policy_source, sha256_policy_source(testing::fixture_file(std::string(digest.path))))
            << digest.path;
    }
    EXPECT_EQ(digested, scripts);
    EXPECT_EQ(scripts.size(), 2u);
}

}  // namespace
}  // namespace tomewright::embedder
