#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tomewright::embedder {

struct EmbeddedFile {
    std::string path;
    std::string compressed;
    std::size_t served_size;
    std::string script_digest;  // policy source of a script, empty for other files
};

// Renders bytes as C++ string-literal lines. String literals compile far
// faster than brace lists of integers, which matters for a megabyte script.
std::string render_string_literal(std::string_view bytes);

// The generated translation unit: one literal per file and a table, in the
// given order, returned by tomewright::assets::<function_name>(), and the
// scripts' digests, returned by <function_name>_script_digests().
std::string render_table_source(const std::vector<EmbeddedFile>& files, std::string_view function_name);

// Tab-separated: path, stored bytes, served bytes; one header line.
std::string render_manifest(const std::vector<EmbeddedFile>& files);

}  // namespace tomewright::embedder
