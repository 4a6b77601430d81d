#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "result/result.hpp"

namespace tomewright::embedder {

// The files of a client build that only the browser build loads: everything
// the bundler's manifest (dist/.vite/manifest.json) reaches from the chunks
// of the given source modules (their scripts, style sheets, other files and
// the chunks they import) and that no other chunk reaches from the entry.
// Paths are "/"-rooted, as in the asset table.
//
// Fails when the manifest is malformed, names no chunk for a module (a
// renamed module must not quietly bring its files back), or when a chunk the
// shell keeps imports a left-out chunk statically: the shell could not load
// that chunk at all.
Result<std::set<std::string>, std::string> browser_only_files(std::string_view bundler_manifest,
                                                              const std::vector<std::string>& modules);

}  // namespace tomewright::embedder
