#pragma once

#include <string>
#include <string_view>

#include "assets/asset.hpp"
#include "result/result.hpp"

namespace tomewright::assets {

struct ServedAsset {
    std::string_view path;  // the table entry the request resolved to
    std::string_view content_type;
    std::string body;  // decompressed, exactly as built
};

enum class ServeError {
    invalid_path,
    not_found,
    corrupt_asset,
};

std::string_view describe(ServeError error);

// Resolves a requested path and decompresses the asset it names. No policy
// header or nonce is added: the page is served byte-for-byte as built.
Result<ServedAsset, ServeError> serve_asset(AssetTable table, std::string_view request_path);

}  // namespace tomewright::assets
