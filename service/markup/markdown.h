#pragma once

#include <string>
#include <string_view>

namespace tomewright::markup {

// Markdown to HTML with raw HTML and unsafe link schemes left out by the
// renderer, then passed through sanitize_html as well: the result is shown in
// clients as markup.
std::string markdown_to_html(std::string_view source);

// Keeps an allow-list of tags (the ones Markdown produces) with an allow-list
// of attributes; links and images only with http, https, mailto or relative
// addresses. Every other tag is dropped, every stray '<' escaped.
std::string sanitize_html(std::string_view html);

}  // namespace tomewright::markup
