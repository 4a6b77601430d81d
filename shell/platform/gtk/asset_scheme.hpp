#pragma once

#include <webkit2/webkit2.h>

#include "assets/asset.hpp"

namespace tomewright::platform::gtk {

// Serves the embedded assets under tomewright://app/ and marks the scheme
// secure and CORS-enabled, so the page counts as a secure context and its
// requests to the service carry the origin the service allows. The table
// must outlive the context.
void register_asset_scheme(WebKitWebContext* context, assets::AssetTable table);

}  // namespace tomewright::platform::gtk
