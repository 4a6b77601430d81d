#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tomewright::assets {

// One file of the client build as compiled into the executable.
struct Asset {
    std::string_view path;    // begins with "/", e.g. "/assets/en-abc.js"
    std::string_view stored;  // brotli-compressed bytes
    std::size_t served_size;  // size after decompression
};

// Entries are sorted by path (bytewise) so lookups can bisect.
using AssetTable = std::span<const Asset>;

// A script's SHA-256 as a content-security-policy source, kept beside the
// table for a policy; none is configured, so nothing reads them at run time.
struct ScriptDigest {
    std::string_view path;
    std::string_view policy_source;  // "'sha256-<base64>'"
};
using ScriptDigests = std::span<const ScriptDigest>;

// Looks up an exact path; nullptr when absent.
const Asset* find_asset(AssetTable table, std::string_view path);

}  // namespace tomewright::assets
