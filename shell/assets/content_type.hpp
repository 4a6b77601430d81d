#pragma once

#include <string_view>

namespace tomewright::assets {

// The MIME type an asset is served with: from the first bytes of the content
// where they tell (images, fonts, HTML, SVG), otherwise from the file
// extension, otherwise plain text or bytes.
std::string_view content_type_for(std::string_view path, std::string_view content);

}  // namespace tomewright::assets
