#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "result/result.hpp"

namespace tomewright::embedder {

struct SourceFile {
    std::string path;  // "/" followed by the path relative to the root, "/"-separated
    std::string content;
};

// Reads every regular file under root except hidden ones (a name, or a
// folder on its path, starting with "."), sorted bytewise by path so the output
// never depends on the order the file system lists entries in. When only is
// not empty, just those relative paths are read, and each must exist.
Result<std::vector<SourceFile>, std::string> read_source_files(const std::filesystem::path& root,
                                                               const std::vector<std::string>& only);

}  // namespace tomewright::embedder
