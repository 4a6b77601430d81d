/*
 * Serves a request in three steps: it resolves the path to an asset, decompresses the stored bytes
 * against the size recorded at build time, and derives the content type from the entry's path and
 * the decoded body. Resolution and decoding failures are folded into three serve errors.
 */
#include "assets/served_asset.hpp"

#include "assets/brotli_decoding.hpp"
#include "assets/content_type.hpp"
#include "assets/path_resolution.hpp"

namespace tomewright::assets {

std::string_view describe(ServeError error) {
    switch (error) {
        case ServeError::invalid_path: return "invalid asset path";
        case ServeError::not_found: return "asset not found";
        case ServeError::corrupt_asset: return "embedded asset is corrupt";
    }
    // This is reached only for a value outside the listed enumerators.
    return "unknown asset error";
}

Result<ServedAsset, ServeError> serve_asset(AssetTable table, std::string_view request_path) {
    auto resolved = resolve_asset(table, request_path);
    if (!resolved) {
        // A resolution error other than invalid_path is reported as not_found.
        return fail(resolved.error() == ResolveError::invalid_path ? ServeError::invalid_path
                                                                   : ServeError::not_found);
    }
    const Asset& asset = *resolved.value();
    // Any decoding failure, whatever its cause, is reported as corrupt_asset.
    auto body = brotli_decode(asset.stored, asset.served_size);
    if (!body) {
        return fail(ServeError::corrupt_asset);
    }
    const auto type = content_type_for(asset.path, body.value());
    // The path is the table entry's own, not the requested one, so "/settings" that falls back to
    // the start page reports "/index.html".
    return ServedAsset{asset.path, type, std::move(body).value()};
}

}  // namespace tomewright::assets
