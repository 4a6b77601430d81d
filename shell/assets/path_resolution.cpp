/*
 * Resolves a requested path to a table entry. The path is length-checked, loses one trailing
 * slash, is percent-decoded, gets a leading "/", and is then tried as given, with ".html", with
 * "/index.html" and finally as the start page; the first hit wins.
 */
#include "assets/path_resolution.hpp"

#include <array>
#include <string>

#include "assets/percent_decoding.hpp"
#include "logging/log.hpp"

namespace tomewright::assets {

Result<const Asset*, ResolveError> resolve_asset(AssetTable table, std::string_view request_path) {
    if (request_path.size() > k_max_request_path) {
        return fail(ResolveError::invalid_path);
    }
    if (!request_path.empty() && request_path.back() == '/') {
        // Only one slash is removed; a bare "/" becomes empty and then turns into index.html.
        request_path.remove_suffix(1);
    }
    auto decoded = percent_decode(request_path);
    if (!decoded || decoded->find('\0') != std::string::npos) {
        return fail(ResolveError::invalid_path);
    }
    if (decoded->empty()) {
        *decoded = "index.html";
    }
    // "/settings/" becomes "/settings" and is tried as "/settings", "/settings.html",
    // "/settings/index.html" and then "/index.html".
    const std::string key = decoded->front() == '/' ? *decoded : "/" + *decoded;

    const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html", std::string(k_start_page)};
    for (const auto& candidate : candidates) {
        if (const Asset* asset = find_asset(table, candidate)) {
            return asset;
        }
        if (logging::debug_enabled()) logging::debug("assets", "no asset at " + candidate);
    }
    // This is reached only when even the start page is missing from the table.
    return fail(ResolveError::not_found);
}

}  // namespace tomewright::assets
