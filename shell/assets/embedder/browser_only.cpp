/*
 * Parses the bundler's manifest into a map of chunks keyed by bundler key, then walks the import
 * edges twice. The first walk starts at the entry chunks and stops at the left-out modules; the
 * second starts at the left-out modules and stops nowhere. The files that only the second walk
 * reaches are returned. Both walks use one visit rule that skips unknown keys and chunks already
 * seen. A static import from a kept chunk into a left-out one fails the whole call instead of
 * yielding a file set.
 */
#include "assets/embedder/browser_only.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

namespace tomewright::embedder {
namespace {

using nlohmann::json;

// The members of a chunk that name other chunks or files; a member that is
// not a list of strings makes the whole manifest unusable.
Result<std::vector<std::string>, std::string> string_list(const json& chunk, const char* member,
                                                          const std::string& key) {
    // A missing member is an empty list rather than an error, so chunks without css, assets or
    // imports still parse.
    std::vector<std::string> values;
    const auto found = chunk.find(member);
    if (found == chunk.end()) return values;
    if (!found->is_array()) return fail("chunk \"" + key + "\": \"" + member + "\" is not a list");
    for (const auto& value : *found) {
        if (!value.is_string()) return fail("chunk \"" + key + "\": \"" + member + "\" holds a non-string");
        values.push_back(value.get<std::string>());
    }
    return values;
}

// The files are "/"-rooted so they compare directly with asset table paths, while the two import
// lists keep the bundler's own keys, the same keys the chunk map is indexed by.
struct Chunk {
    std::vector<std::string> files;    // its own script, style sheets and other files
    std::vector<std::string> imports;  // loaded with it
    std::vector<std::string> dynamic_imports;
    bool entry = false;
};

Result<std::map<std::string, Chunk>, std::string> read_chunks(std::string_view text) {
    // Parsing without exceptions turns malformed text into a discarded value, so one check covers
    // both bad JSON and a top level that is not an object.
    const json manifest = json::parse(text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
        return fail(std::string("the bundler manifest is not a JSON object"));
    }
    std::map<std::string, Chunk> chunks;
    for (const auto& [key, value] : manifest.items()) {
        if (!value.is_object()) return fail("chunk \"" + key + "\" is not an object");
        const auto file = value.find("file");
        if (file == value.end() || !file->is_string()) return fail("chunk \"" + key + "\" has no \"file\"");
        Chunk chunk;
        // The chunk's own file comes first, then its css and assets with the same "/" prefix;
        // "assets/app.js" becomes "/assets/app.js".
        chunk.files.push_back("/" + file->get<std::string>());
        for (const char* member : {"css", "assets"}) {
            auto listed = string_list(value, member, key);
            if (!listed) return fail(listed.error());
            for (auto& path : listed.value()) chunk.files.push_back("/" + path);
        }
        auto imports = string_list(value, "imports", key);
        if (!imports) return fail(imports.error());
        auto dynamic_imports = string_list(value, "dynamicImports", key);
        if (!dynamic_imports) return fail(dynamic_imports.error());
        chunk.imports = std::move(imports).value();
        chunk.dynamic_imports = std::move(dynamic_imports).value();
        const auto entry = value.find("isEntry");
        // A missing or non-boolean isEntry counts as false rather than failing the manifest.
        chunk.entry = entry != value.end() && entry->is_boolean() && entry->get<bool>();
        chunks.emplace(key, std::move(chunk));
    }
    return chunks;
}

// Every chunk reached from the start chunks, not entering the chunks in stop.
std::set<std::string> reachable_chunks(const std::map<std::string, Chunk>& chunks,
                                       const std::vector<std::string>& start, const std::set<std::string>& stop) {
    // The seen set doubles as the cycle guard: a second insert returns false, so import cycles
    // end. Keys missing from the map are skipped silently, and a stop key is never added, so its
    // imports are not followed from there.
    std::set<std::string> seen;
    std::function<void(const std::string&)> visit = [&](const std::string& key) {
        const auto found = chunks.find(key);
        if (found == chunks.end() || stop.contains(key) || !seen.insert(key).second) return;
        for (const auto& next : found->second.imports) visit(next);
        for (const auto& next : found->second.dynamic_imports) visit(next);
    };
    for (const auto& key : start) visit(key);
    return seen;
}

// The at() lookup cannot throw for keys from reachable_chunks, which only records keys found in
// the map; the set merges files that several chunks share.
std::set<std::string> files_of(const std::map<std::string, Chunk>& chunks, const std::set<std::string>& keys) {
    std::set<std::string> files;
    for (const auto& key : keys) {
        const auto& own = chunks.at(key).files;
        files.insert(own.begin(), own.end());
    }
    return files;
}

}  // namespace

Result<std::set<std::string>, std::string> browser_only_files(std::string_view bundler_manifest,
                                                              const std::vector<std::string>& modules) {
    auto read = read_chunks(bundler_manifest);
    if (!read) return fail(read.error());
    const auto& chunks = read.value();

    // Repeated module names collapse here, and each must name a chunk before any walk starts.
    const std::set<std::string> left_out(modules.begin(), modules.end());
    for (const auto& module : left_out) {
        if (!chunks.contains(module)) return fail("the client build has no chunk for \"" + module + "\"");
    }

    std::vector<std::string> entries;
    for (const auto& [key, chunk] : chunks) {
        if (chunk.entry) entries.push_back(key);
    }
    // Without an entry nothing would count as kept, and every file the left-out modules reach
    // would be dropped.
    if (entries.empty()) return fail(std::string("the bundler manifest has no entry chunk"));
    // What the shell's pages can load: every chunk reached from the entries
    // without passing through a left-out one.
    const auto kept = reachable_chunks(chunks, entries, left_out);
    // Only static imports are refused; a dynamic import from a kept chunk into a left-out one
    // passes this check.
    for (const auto& key : kept) {
        for (const auto& imported : chunks.at(key).imports) {
            if (left_out.contains(imported)) {
                return fail("\"" + key + "\" imports \"" + imported + "\" statically, so it cannot be left out");
            }
        }
    }

    const auto kept_files = files_of(chunks, kept);
    // This walk passes through shared chunks too, so the difference is what keeps their files. If
    // a left-out module and a kept chunk both import one shared chunk, that chunk's files land in
    // both sets and stay embedded, while the module's own script is dropped.
    const auto reached_files = files_of(chunks, reachable_chunks(chunks, modules, {}));
    std::set<std::string> browser_only;
    std::set_difference(reached_files.begin(), reached_files.end(), kept_files.begin(), kept_files.end(),
                        std::inserter(browser_only, browser_only.end()));
    return browser_only;
}

}  // namespace tomewright::embedder
