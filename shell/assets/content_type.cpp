/*
 * Chooses a content type for an asset. A signature in the first bytes wins. Next comes the path's
 * lowercased extension, looked up in a sorted table. After that, non-empty content whose first 512
 * bytes hold no control characters other than white space gets text/plain, and anything else gets
 * octet-stream. Because sniffing comes first, PNG bytes stored under a .txt path are served as
 * image/png.
 */
#include "assets/content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace tomewright::assets {
namespace {

constexpr std::string_view k_octet_stream = "application/octet-stream";

// Must stay sorted by extension because content_type_for bisects it, and the count 19 must match
// the number of entries.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> k_by_extension{{
    {"css", "text/css"},
    {"gif", "image/gif"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"ico", "image/x-icon"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"js", "text/javascript"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"mjs", "text/javascript"},
    {"otf", "font/otf"},
    {"png", "image/png"},
    {"svg", "image/svg+xml"},
    {"ttf", "font/ttf"},
    {"txt", "text/plain"},
    {"webp", "image/webp"},
    {"woff", "font/woff"},
    {"woff2", "font/woff2"},
}};

std::string lower_extension(std::string_view path) {
    const auto slash = path.rfind('/');
    const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    // A leading dot, as in "/.htaccess", means no extension; "archive.tar.gz" yields "gz".
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only text is lowered, so every prefix passed in must already be lowercase.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::string_view skip_leading_space(std::string_view text) {
    // A UTF-8 byte order mark is skipped before the white space.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const auto first = text.find_first_not_of(" \t\r\n\f");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool looks_like_text(std::string_view content) {
    // Only the first 512 bytes are examined; substr clamps when the content is shorter.
    const auto sample = content.substr(0, 512);
    return std::none_of(sample.begin(), sample.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // C0 controls other than tab, LF, CR and FF mark binary content; bytes of 0x80 and above
        // count as text, so UTF-8 passes.
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f';
    });
}

// The types the first bytes name for certain; nullopt when they do not tell.
std::optional<std::string_view> sniff_signature(std::string_view content) {
    if (content.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    if (content.starts_with("wOF2")) return "font/woff2";
    if (content.starts_with("wOFF")) return "font/woff";
    if (content.starts_with("OTTO")) return "font/otf";
    // The length is given explicitly because the literal contains NUL bytes; built from a plain
    // char pointer it would be empty and match everything.
    if (content.starts_with(std::string_view("\0\0\1\0", 4))) return "image/x-icon";
    if (content.starts_with("GIF8")) return "image/gif";
    if (content.starts_with("\xFF\xD8\xFF")) return "image/jpeg";

    const auto text = skip_leading_space(content);
    // HTML and SVG are recognised after any byte order mark and leading white space, ignoring
    // case.
    if (starts_with_ignoring_case(text, "<!doctype html") || starts_with_ignoring_case(text, "<html")) {
        return "text/html";
    }
    if (starts_with_ignoring_case(text, "<svg")) return "image/svg+xml";
    return std::nullopt;
}

}  // namespace

std::string_view content_type_for(std::string_view path, std::string_view content) {
    if (const auto sniffed = sniff_signature(content)) {
        return *sniffed;
    }
    const auto extension = lower_extension(path);
    // The comparator compares each string_view key in the table against the std::string extension.
    const auto it = std::lower_bound(k_by_extension.begin(), k_by_extension.end(), extension,
                                     [](const auto& entry, const std::string& key) { return entry.first < key; });
    if (it != k_by_extension.end() && it->first == extension) {
        return it->second;
    }
    // Empty content with an unknown extension gets octet-stream.
    if (!content.empty() && looks_like_text(content)) return "text/plain";
    return k_octet_stream;
}

}  // namespace tomewright::assets
