#pragma once

#include <cstddef>
#include <string_view>

#include "assets/asset.hpp"
#include "result/result.hpp"

namespace tomewright::assets {

enum class ResolveError {
    invalid_path,  // too long, a malformed escape, or a NUL byte
    not_found,     // not even the start page is in the table
};

// Longer request paths are refused before decoding: no client route comes
// near this, and it bounds the work a hostile request can cause.
inline constexpr std::size_t k_max_request_path = 8192;

inline constexpr std::string_view k_start_page = "/index.html";

// Maps a path requested by the web view to an asset. Anything that names no
// asset ends at the start page, so the client can be reloaded at any route.
Result<const Asset*, ResolveError> resolve_asset(AssetTable table, std::string_view request_path);

}  // namespace tomewright::assets
