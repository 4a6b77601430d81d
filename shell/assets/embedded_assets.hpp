#pragma once

#include "assets/asset.hpp"

// Both tables are generated at build time by tomewright-embed.
namespace tomewright::assets {

// The client build (dist/): the start page, scripts, styles, fonts and images.
AssetTable client_assets();
ScriptDigests client_assets_script_digests();

// The packaging icons the window uses for itself.
AssetTable icon_assets();
ScriptDigests icon_assets_script_digests();

}  // namespace tomewright::assets
