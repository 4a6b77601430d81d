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

// Looks up an exact path; nullptr when absent.
const Asset* find_asset(AssetTable table, std::string_view path);

}  // namespace tomewright::assets
