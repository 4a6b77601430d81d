#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tomewright::text {

// Decodes the code point at `pos` and advances past it; nullopt on a malformed,
// overlong or surrogate sequence (pos is then left unchanged).
std::optional<char32_t> decode_utf8(std::string_view s, std::size_t& pos);

void append_utf8(std::string& out, char32_t cp);

// Length in code points, which is what a person counts as characters; nullopt
// when the text is not valid UTF-8.
std::optional<std::size_t> code_point_count(std::string_view s);

// Control characters, line separators and bidirectional overrides: invisible
// in a name and able to make one name look like another.
bool has_disallowed_name_characters(std::string_view s);

// A name as shown in lists and headers (of a user, character, campaign, item...):
// `trimmed` is not empty, has at most `max_length` code points and none of the
// characters above.
bool is_acceptable_name(std::string_view trimmed, std::size_t max_length);

// Strips ASCII white space from both ends.
std::string_view trim_ascii(std::string_view s);

}  // namespace tomewright::text
