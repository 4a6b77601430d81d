/*
 * Decodes in one pass into a string reserved to the input's length, which is enough because
 * decoding never makes text longer.
 */
#include "assets/percent_decoding.hpp"

namespace tomewright::assets {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> percent_decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // Fewer than three characters remain from the "%", as with "%4" at the end of the text.
        if (text.size() - i < 3) {
            return std::nullopt;
        }
        const int high = hex_value(text[i + 1]);
        const int low = hex_value(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "%2F" gives 2*16+15 = 47, a "/"; the decoded slash joins the path, so "a%2Fb" resolves
        // like "a/b". A "+" is left as it is.
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

}  // namespace tomewright::assets
