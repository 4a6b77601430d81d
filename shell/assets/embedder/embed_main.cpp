// tomewright-embed: compiles a folder of built client files into a C++ asset
// table (brotli-compressed) plus a manifest of stored and served sizes.
//
//   tomewright-embed --input DIR --output FILE.cpp --function NAME
//                    [--manifest FILE.tsv] [--file RELATIVE_PATH]...
//                    [--leave-out MODULE]...
//
// --leave-out names a source module of the client (a key of the bundler's
// DIR/.vite/manifest.json) whose files only the browser build loads; they and
// whatever only they reach stay out of the table.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/embedder/browser_only.hpp"
#include "assets/embedder/brotli_encoding.hpp"
#include "assets/embedder/script_digest.hpp"
#include "assets/embedder/source_files.hpp"
#include "assets/embedder/table_source.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tomewright::embedder;

// Empty only means the whole input folder is read, an empty manifest path means no size manifest
// is written, and leave_out holds bundler keys rather than file paths.
struct Options {
    fs::path input;
    fs::path output;
    fs::path manifest;
    std::string function_name;
    std::vector<std::string> only;
    std::vector<std::string> leave_out;
};

// The name is pasted into generated C++, so it must be non-empty, must not start with a digit and
// may hold only alphanumerics and underscores; "client_assets" passes, while "2x" and
// "icon-assets" fail.
bool is_identifier(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) {
        return false;
    }
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Every flag takes exactly one value, so a flag at the end with nothing after it is an
        // error. The value is consumed before the flag name is checked.
        if (i + 1 >= argc) {
            std::cerr << "tomewright-embed: " << flag << " needs a value\n";
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--input") options.input = value;
        else if (flag == "--output") options.output = value;
        else if (flag == "--manifest") options.manifest = value;
        else if (flag == "--function") options.function_name = value;
        else if (flag == "--file") options.only.push_back(value);
        else if (flag == "--leave-out") options.leave_out.push_back(value);
        else {
            std::cerr << "tomewright-embed: unknown option " << flag << "\n";
            return false;
        }
    }
    // Checks run only after all flags are read; an absent --function leaves the name empty, which
    // fails is_identifier, so that flag is required too.
    if (options.input.empty() || options.output.empty() || !is_identifier(options.function_name)) {
        std::cerr << "usage: tomewright-embed --input DIR --output FILE.cpp --function NAME "
                     "[--manifest FILE.tsv] [--file RELATIVE_PATH]... [--leave-out MODULE]...\n";
        return false;
    }
    return true;
}

// Written beside and then renamed over the target, so an interrupted build
// never leaves a half-written source that looks up to date.
bool write_file(const fs::path& target, const std::string& content) {
    // A failure to create the folders is not reported here; it surfaces when the flush below fails
    // on a stream that never opened.
    std::error_code error;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), error);
    }
    // The temporary file sits beside the target, so the rename stays on one file system.
    const fs::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush()) {
            std::cerr << "tomewright-embed: cannot write " << temporary << "\n";
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::cerr << "tomewright-embed: cannot rename " << temporary << ": " << error.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace

// Exits with 2 for bad usage and 1 for any other failure; no output is written unless every file
// has been read and compressed.
int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        return 2;
    }
    // The sources come back sorted by path, which fixes the order of the table and makes the
    // generated source repeatable.
    auto sources = read_source_files(options.input, options.only);
    if (!sources) {
        std::cerr << "tomewright-embed: " << sources.error() << "\n";
        return 1;
    }
    std::set<std::string> left_out;
    if (!options.leave_out.empty()) {
        // The bundler manifest sits in a hidden folder that read_source_files skips, so it is read
        // here but never embedded.
        const fs::path bundler_manifest = options.input / ".vite" / "manifest.json";
        std::ifstream in(bundler_manifest, std::ios::binary);
        if (!in) {
            std::cerr << "tomewright-embed: cannot read " << bundler_manifest << "\n";
            return 1;
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto found = browser_only_files(text, options.leave_out);
        if (!found) {
            std::cerr << "tomewright-embed: " << bundler_manifest << ": " << found.error() << "\n";
            return 1;
        }
        left_out = std::move(found).value();
    }
    std::vector<EmbeddedFile> files;
    for (const auto& source : sources.value()) {
        // Both sides are "/"-rooted relative paths, so a plain set lookup matches.
        if (left_out.contains(source.path)) continue;
        auto compressed = brotli_encode(source.content);
        if (!compressed) {
            std::cerr << "tomewright-embed: " << source.path << ": " << compressed.error() << "\n";
            return 1;
        }
        // The digest covers the uncompressed content, the bytes the web view receives; files that
        // are not scripts get an empty digest.
        std::string digest = is_script_path(source.path) ? sha256_policy_source(source.content) : std::string();
        // served_size records the uncompressed length, which serve_asset later hands to the
        // decoder along with the stored bytes.
        files.push_back({source.path, std::move(compressed).value(), source.content.size(), std::move(digest)});
    }
    // The table is written before the manifest, so a failed manifest write still leaves a new
    // table in place.
    if (!write_file(options.output, render_table_source(files, options.function_name))) {
        return 1;
    }
    if (!options.manifest.empty() && !write_file(options.manifest, render_manifest(files))) {
        return 1;
    }
    return 0;
}
