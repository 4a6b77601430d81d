/*
 * Gathers a build folder's files for embedding, either by walking the root recursively without
 * hidden entries or from an explicit list. Each file is read whole in binary and given a
 * "/"-rooted relative path. Paths outside the root or with control characters are rejected, and
 * the result is sorted so it is repeatable.
 */
#include "assets/embedder/source_files.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tomewright::embedder {
namespace fs = std::filesystem;
namespace {

Result<std::string, std::string> read_whole_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // This also covers an explicitly listed file that does not exist.
        return fail("cannot open " + file.string());
    }
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading to the end of a file is the normal way to stop, so only a bad stream counts as a
    // read error.
    if (in.bad()) {
        return fail("cannot read " + file.string());
    }
    return content;
}

Result<std::vector<fs::path>, std::string> list_files(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator it(root, error);
    // The error-code overloads never throw; the first error, from construction, increment or an
    // entry's status check, ends the loop and is reported once after it.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Hidden entries are build bookkeeping (the bundler's .vite/manifest.json,
        // editor or desktop litter), never something the page loads.
        if (it->path().filename().string().starts_with('.')) {
            if (it->is_directory(error)) {
                // This skips a hidden folder's contents, so nothing under .vite is listed.
                it.disable_recursion_pending();
            }
            continue;
        }
        // This status check follows symbolic links, so a link to a regular file is listed as a
        // file.
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    if (error) {
        return fail("cannot list " + root.string() + ": " + error.message());
    }
    return files;
}

}  // namespace

Result<std::vector<SourceFile>, std::string> read_source_files(const fs::path& root,
                                                               const std::vector<std::string>& only) {
    std::error_code error;
    // A missing root gives false with an error code instead of throwing, and is reported as not a
    // folder.
    if (!fs::is_directory(root, error)) {
        return fail(root.string() + " is not a folder");
    }

    std::vector<fs::path> files;
    if (only.empty()) {
        auto listed = list_files(root);
        if (!listed) {
            return fail(listed.error());
        }
        files = std::move(listed).value();
    } else {
        for (const auto& relative : only) {
            // Explicit paths skip the hidden-name filter and are taken as given; one that leaves
            // the root is caught below.
            files.push_back(root / relative);
        }
    }

    std::vector<SourceFile> sources;
    for (const auto& file : files) {
        auto content = read_whole_file(file);
        if (!content) {
            return fail(content.error());
        }
        // The relative form is worked out on the text alone, without resolving links. With root
        // "dist", "dist/../notes" gives "../notes" and is refused, and a file equal to the root
        // gives an empty path.
        const auto relative = file.lexically_relative(root).generic_string();
        if (relative.empty() || relative.starts_with("..")) {
            return fail(file.string() + " is outside " + root.string());
        }
        // Control characters would break the manifest's lines and columns.
        if (std::any_of(relative.begin(), relative.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            return fail("unsupported control character in file name " + file.string());
        }
        sources.push_back({"/" + relative, std::move(content).value()});
    }
    std::sort(sources.begin(), sources.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    // This can only happen after a walk; an explicit list is never empty here, and it either fails
    // on a missing file or yields files.
    if (sources.empty()) {
        return fail(root.string() + " holds no files");
    }
    return sources;
}

}  // namespace tomewright::embedder
