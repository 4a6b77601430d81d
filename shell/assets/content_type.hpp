#pragma once

#include <string_view>

namespace tomewright::assets {

// The MIME type an asset is served with: from the file extension where it is
// one we know, otherwise from the first bytes of the content.
std::string_view content_type_for(std::string_view path, std::string_view content);

}  // namespace tomewright::assets
