#pragma once

#include <string_view>

// The page's origin is an allow-list entry elsewhere (the stand-in service
// answers CORS for exactly this origin), so it is spelled in this one place.
namespace tomewright::app {

inline constexpr std::string_view k_asset_scheme = "tomewright";
inline constexpr std::string_view k_asset_host = "app";
inline constexpr std::string_view k_page_origin = "tomewright://app";
inline constexpr std::string_view k_start_url = "tomewright://app/";

}  // namespace tomewright::app
