/*
 * Binary search over a table sorted bytewise by path; the comparator uses the same < on
 * string_view that the sort order assumes.
 */
#include "assets/asset.hpp"

#include <algorithm>

namespace tomewright::assets {

const Asset* find_asset(AssetTable table, std::string_view path) {
    const auto it = std::lower_bound(table.begin(), table.end(), path,
                                     [](const Asset& asset, std::string_view key) { return asset.path < key; });
    // lower_bound gives the first path not less than the key; the equality test rejects a
    // neighbour such as "/a.jsx" when "/a.js" is asked for.
    if (it == table.end() || it->path != path) {
        return nullptr;
    }
    return &*it;
}

}  // namespace tomewright::assets
