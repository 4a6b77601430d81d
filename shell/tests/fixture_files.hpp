#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tomewright::testing {

inline const std::filesystem::path k_fixture_dist = TOMEWRIGHT_FIXTURE_DIST;

inline std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a fixture file named by its table path ("/index.html").
inline std::string fixture_file(const std::string& table_path) {
    return read_file(k_fixture_dist / table_path.substr(1));
}

}  // namespace tomewright::testing
