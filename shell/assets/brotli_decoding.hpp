#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "result/result.hpp"

namespace tomewright::assets {

// Decompresses a brotli stream that must expand to exactly expected_size bytes;
// anything else means the table and its data disagree.
Result<std::string, std::string> brotli_decode(std::string_view compressed, std::size_t expected_size);

}  // namespace tomewright::assets
