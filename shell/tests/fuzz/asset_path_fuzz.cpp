// Feeds arbitrary request paths through resolution, decoding and typing.
// Built as a libFuzzer target with clang; with other compilers it replays the
// seed files (see replay_main.cpp) so the seeds run in every test pass.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assets/content_type.hpp"
#include "assets/path_resolution.hpp"
#include "assets/served_asset.hpp"
#include "fixture_assets.hpp"

using namespace tomewright::assets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const AssetTable table = fixture_assets();

    auto served = serve_asset(table, path);
    if (served) {
        // Whatever was asked for, the answer is a real entry served whole.
        const Asset* entry = find_asset(table, served.value().path);
        if (entry == nullptr || served.value().body.size() != entry->served_size) __builtin_trap();
        if (served.value().content_type.empty()) __builtin_trap();
    } else if (served.error() != ServeError::invalid_path) {
        // The fixture has a start page, so only a refused path can fail.
        __builtin_trap();
    }
    if (content_type_for(path, path).empty()) __builtin_trap();
    return 0;
}
