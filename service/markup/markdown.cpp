#include "markup/markdown.h"

#include <cmark.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace tomewright::markup {

std::string markdown_to_html(std::string_view source) {
  // CMARK_OPT_DEFAULT leaves out raw HTML and javascript:/vbscript:/data: links.
  std::unique_ptr<char, decltype(&std::free)> html(
      cmark_markdown_to_html(source.data(), source.size(), CMARK_OPT_DEFAULT | CMARK_OPT_VALIDATE_UTF8), &std::free);
  if (!html) return {};
  return sanitize_html(html.get());
}

}  // namespace tomewright::markup
