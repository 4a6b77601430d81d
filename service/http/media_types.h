#pragma once

#include <string_view>

namespace tomewright::http {

// Content type for a file name by its extension; application/octet-stream
// for anything unknown (with nosniff, a browser will then not run it).
std::string_view media_type_for(std::string_view file_name);

}  // namespace tomewright::http
