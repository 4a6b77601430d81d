/*
 * Tests the asset embedder in two ways: by running the built command-line tool through the shell
 * on temporary folders and reading the generated source and tab-separated manifest it writes, and
 * by calling read_source_files and browser_only_files directly. The tool must give byte-identical
 * output for the same files whatever order they were created in, list files in bytewise order
 * while skipping hidden ones, refuse bad arguments without writing output, and, given a bundler
 * manifest, leave out the files that only the named modules load. Each TempDir removes its folder
 * when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/embedder/browser_only.hpp"
#include "assets/embedder/source_files.hpp"
#include "fixture_files.hpp"

namespace tomewright::embedder {
namespace {

namespace fs = std::filesystem;
using testing::k_fixture_dist;
using testing::read_file;

// mkdtemp replaces the X's in place, so the pattern string becomes the created folder's path; if
// creation fails, the path is left empty.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "tomewright-embed-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Each argument is wrapped in single quotes so that one with spaces, such as "not an identifier",
// reaches the tool as one argument, which means arguments must not themselves contain a single
// quote. The tool's error output is discarded. The function returns the exit status, or -1 if the
// tool did not exit normally.
int run_embedder(const std::vector<std::string>& arguments) {
    std::string command = "'" TOMEWRIGHT_EMBED_TOOL "'";
    for (const auto& argument : arguments) {
        command += " '" + argument + "'";
    }
    command += " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Missing parent folders are created first, so a nested name such as assets/sub/c.css can be
// written in one call.
void write_file(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// getline stops at the end of input, so a trailing newline does not produce an empty last line.
std::vector<std::string> manifest_lines(const fs::path& manifest) {
    std::istringstream in(read_file(manifest));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Embedder, SameInputGivesIdenticalOutputWhateverTheFileOrder) {
    // The same files created in opposite orders, so directory listing order differs.
    const std::vector<std::pair<std::string, std::string>> files{
        {"index.html", "<!doctype html>"}, {"assets/b.js", "b"}, {"assets/a.js", "a"}, {"Z.txt", "z"},
        {"assets/sub/c.css", "c{}"}, {".vite/manifest.json", "{}"}, {"assets/.DS_Store", "x"}};
    // Filling two folders in opposite orders makes directory listing order differ between them.
    // Running the first folder twice shows the output is repeatable, and running the second shows
    // it does not depend on that order.
    TempDir first, second, out;
    for (const auto& [name, content] : files) write_file(first.path() / name, content);
    for (auto it = files.rbegin(); it != files.rend(); ++it) write_file(second.path() / it->first, it->second);

    // Each run writes tag.cpp and tag.tsv into the shared out folder, so the three runs can be
    // compared file by file.
    const auto run = [&](const fs::path& input, const std::string& tag) {
        return run_embedder({"--input", input.string(), "--output", (out.path() / (tag + ".cpp")).string(),
                             "--manifest", (out.path() / (tag + ".tsv")).string(), "--function", "table"});
    };
    ASSERT_EQ(run(first.path(), "one"), 0);
    ASSERT_EQ(run(first.path(), "again"), 0);
    ASSERT_EQ(run(second.path(), "two"), 0);

    const auto source = read_file(out.path() / "one.cpp");
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(read_file(out.path() / "again.cpp"), source);
    EXPECT_EQ(read_file(out.path() / "two.cpp"), source);
    EXPECT_EQ(read_file(out.path() / "two.tsv"), read_file(out.path() / "one.tsv"));

    // Bytewise order, upper case before lower case; hidden files left out.
    std::vector<std::string> paths_and_served;
    for (const auto& line : manifest_lines(out.path() / "one.tsv")) {
        // Keeps the first column, the path, and the last column, the served size, so the header
        // becomes "path served". For example, /index.html serves 15 bytes, the length of
        // "<!doctype html>", and c{} gives 3. /Z.txt sorts before /assets because 'Z' has a lower
        // byte value than 'a'. The files under .vite and assets/.DS_Store are absent.
        paths_and_served.push_back(line.substr(0, line.find('\t')) + " " + line.substr(line.rfind('\t') + 1));
    }
    EXPECT_EQ(paths_and_served, (std::vector<std::string>{"path served", "/Z.txt 1", "/assets/a.js 1", "/assets/b.js 1",
                                                          "/assets/sub/c.css 3", "/index.html 15"}));
}

// Checks every row of the fixture manifest against the fixture folder: the served column must
// equal the file's size on disk, the stored column must be positive, the rows must be sorted, and
// the listed paths must be exactly the regular files found under the folder.
TEST(Embedder, FixtureManifestListsEveryFileSortedWithItsServedSize) {
    const auto lines = manifest_lines(TOMEWRIGHT_FIXTURE_MANIFEST);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines.front(), "path\tstored\tserved");

    std::vector<std::string> listed;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::istringstream row(lines[i]);
        std::string path, stored, served;
        ASSERT_TRUE(std::getline(row, path, '\t') && std::getline(row, stored, '\t') && std::getline(row, served));
        // substr(1) drops the leading slash so that the table path joins onto the fixture folder
        // instead of replacing it.
        EXPECT_EQ(std::stoull(served), fs::file_size(k_fixture_dist / path.substr(1))) << path;
        EXPECT_GT(std::stoull(stored), 0u) << path;
        listed.push_back(path);
    }
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));

    std::vector<std::string> on_disk;
    for (const auto& entry : fs::recursive_directory_iterator(k_fixture_dist)) {
        // lexically_relative gives a path such as assets/x.js, and the added slash makes it match
        // the table's form.
        if (entry.is_regular_file()) on_disk.push_back("/" + entry.path().lexically_relative(k_fixture_dist).string());
    }
    std::sort(on_disk.begin(), on_disk.end());
    EXPECT_EQ(listed, on_disk);
}

// In turn: an input folder that does not exist, an empty input folder, --file naming an absent
// file, a function name that is not an identifier, --output with no value, and an unknown option.
// None of these runs may leave an output file behind.
TEST(Embedder, RefusesBadInvocationsAndInputs) {
    TempDir empty, out;
    const auto output = (out.path() / "t.cpp").string();
    EXPECT_NE(run_embedder({"--input", (empty.path() / "missing").string(), "--output", output, "--function", "t"}), 0);
    EXPECT_NE(run_embedder({"--input", empty.path().string(), "--output", output, "--function", "t"}), 0);
    EXPECT_NE(run_embedder({"--input", k_fixture_dist.string(), "--output", output, "--function", "t", "--file",
                            "no-such-file.js"}),
              0);
    EXPECT_NE(run_embedder({"--input", k_fixture_dist.string(), "--output", output, "--function", "not an identifier"}),
              0);
    EXPECT_NE(run_embedder({"--input", k_fixture_dist.string(), "--output"}), 0);
    EXPECT_NE(run_embedder({"--input", k_fixture_dist.string(), "--output", output, "--function", "t", "--bogus", "x"}),
              0);
    EXPECT_FALSE(fs::exists(output));
}

TEST(Embedder, SelectsOnlyTheNamedFiles) {
    // The result comes back sorted by path, not in the order the names were given. A name that
    // reaches outside the folder makes the whole read fail.
    auto only = read_source_files(k_fixture_dist, {"index.html", "assets/en-D2xqKmFX.js"});
    ASSERT_TRUE(only.has_value());
    ASSERT_EQ(only.value().size(), 2u);
    EXPECT_EQ(only.value()[0].path, "/assets/en-D2xqKmFX.js");
    EXPECT_EQ(only.value()[1].path, "/index.html");
    EXPECT_FALSE(read_source_files(k_fixture_dist, {"../CMakeLists.txt"}).has_value());
}

TEST(Embedder, RefusesFileNamesThatWouldBreakTheManifest) {
    TempDir dir;
    // A tab inside a file name would split a manifest row into extra columns, so reading the
    // folder is refused.
    write_file(dir.path() / "bad\tname.js", "x");
    auto read = read_source_files(dir.path(), {});
    ASSERT_FALSE(read.has_value());
    EXPECT_NE(read.error().find("control character"), std::string::npos);
}

// A client build in miniature: the entry loads a sheet page and, lazily, the
// PDF page; the PDF page shares a chunk with the sheet and alone brings the
// viewer library, its worker and a style sheet.
constexpr const char* k_bundler_manifest = R"({
  "index.html": {"file": "assets/index-A.js", "isEntry": true, "css": ["assets/index-A.css"],
                 "assets": ["assets/face-A.woff2"], "dynamicImports": ["Sheet.tsx", "PdfPage.tsx"]},
  "Sheet.tsx": {"file": "assets/Sheet-B.js", "isDynamicEntry": true, "imports": ["index.html", "_shared-C.js"]},
  "_shared-C.js": {"file": "assets/shared-C.js", "imports": ["index.html"]},
  "PdfPage.tsx": {"file": "assets/PdfPage-D.js", "isDynamicEntry": true, "css": ["assets/PdfPage-D.css"],
                  "imports": ["index.html", "_shared-C.js", "_only-pdf-E.js"], "dynamicImports": ["viewer.mjs?url"]},
  "_only-pdf-E.js": {"file": "assets/only-pdf-E.js"},
  "viewer.mjs?url": {"file": "assets/viewer-F.js", "assets": ["assets/viewer.worker-G.mjs"]}
})";

TEST(Embedder, LeavesOutWhatOnlyABrowserOnlyScreenLoads) {
    // Given the bundler manifest and the modules to leave out, browser_only_files returns the
    // served paths reachable only through those modules. PdfPage's own chunk and style sheet,
    // only-pdf-E, and the viewer reached through its dynamic import, along with the viewer's
    // worker, are dropped. shared-C stays because Sheet imports it as well, and the entry's files
    // stay because the entry is kept.
    auto left_out = browser_only_files(k_bundler_manifest, {"PdfPage.tsx"});
    ASSERT_TRUE(left_out.has_value()) << left_out.error();
    EXPECT_EQ(left_out.value(), (std::set<std::string>{"/assets/PdfPage-D.css", "/assets/PdfPage-D.js",
                                                       "/assets/only-pdf-E.js", "/assets/viewer-F.js",
                                                       "/assets/viewer.worker-G.mjs"}));

    // The tool drops exactly those files and keeps the rest of the folder.
    TempDir dist, out;
    // The tool looks for the bundler manifest at this place in the input folder; once it is
    // removed below, --leave-out makes the run fail.
    write_file(dist.path() / ".vite" / "manifest.json", k_bundler_manifest);
    for (const char* name : {"index.html", "assets/index-A.js", "assets/index-A.css", "assets/face-A.woff2",
                             "assets/Sheet-B.js", "assets/shared-C.js", "assets/PdfPage-D.js", "assets/PdfPage-D.css",
                             "assets/only-pdf-E.js", "assets/viewer-F.js", "assets/viewer.worker-G.mjs"}) {
        // The contents do not matter here; only which paths end up in the manifest is checked.
        write_file(dist.path() / name, name);
    }
    const auto manifest = out.path() / "table.tsv";
    ASSERT_EQ(run_embedder({"--input", dist.path().string(), "--output", (out.path() / "table.cpp").string(),
                            "--manifest", manifest.string(), "--function", "table", "--leave-out", "PdfPage.tsx"}),
              0);
    std::vector<std::string> embedded;
    // The bundler manifest lies under a hidden folder, so it does not appear among the embedded
    // paths.
    for (const auto& line : manifest_lines(manifest)) embedded.push_back(line.substr(0, line.find('\t')));
    EXPECT_EQ(embedded, (std::vector<std::string>{"path", "/assets/Sheet-B.js", "/assets/face-A.woff2",
                                                  "/assets/index-A.css", "/assets/index-A.js", "/assets/shared-C.js",
                                                  "/index.html"}));

    // Without a bundler manifest nothing can be told apart: the build fails.
    fs::remove_all(dist.path() / ".vite");
    EXPECT_NE(run_embedder({"--input", dist.path().string(), "--output", (out.path() / "again.cpp").string(),
                            "--function", "table", "--leave-out", "PdfPage.tsx"}),
              0);
}

TEST(Embedder, RefusesToLeaveOutWhatCannotBeLeftOut) {
    // Each case pairs a manifest with a phrase its error must contain: a kept chunk statically
    // importing the module, the module missing, no entry chunk, css that is not a list, a file
    // that is not a string, a non-string import, a top level that is an array, and truncated JSON.
    const std::vector<std::pair<std::string, std::string>> cases{
        // A chunk the shell keeps would fail to load without it.
        {R"({"index.html": {"file": "i.js", "isEntry": true, "imports": ["Pdf.tsx"]}, "Pdf.tsx": {"file": "p.js"}})",
         "statically"},
        // A renamed module must not quietly bring its files back.
        {R"({"index.html": {"file": "i.js", "isEntry": true}})", "no chunk for \"Pdf.tsx\""},
        {R"({"Pdf.tsx": {"file": "p.js"}})", "no entry"},
        {R"({"index.html": {"file": "i.js", "isEntry": true}, "Pdf.tsx": {"file": "p.js", "css": "p.css"}})",
         "not a list"},
        {R"({"index.html": {"file": "i.js", "isEntry": true}, "Pdf.tsx": {"file": 7}})", "no \"file\""},
        {R"({"index.html": {"file": "i.js", "isEntry": true}, "Pdf.tsx": {"file": "p.js", "imports": [1]}})",
         "non-string"},
        {R"(["index.html"])", "not a JSON object"},
        {R"({"index.html": )", "not a JSON object"},
    };
    // Both the failure and the phrase are checked, so each case must fail for its own reason and
    // not for an earlier one.
    for (const auto& [manifest, reason] : cases) {
        auto left_out = browser_only_files(manifest, {"Pdf.tsx"});
        ASSERT_FALSE(left_out.has_value()) << manifest;
        EXPECT_NE(left_out.error().find(reason), std::string::npos) << manifest << ": " << left_out.error();
    }
}

}  // namespace
}  // namespace tomewright::embedder
