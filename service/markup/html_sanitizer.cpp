/*
 * Rewrites HTML into an allow-listed subset. sanitize_html walks the text one character at a time,
 * copies plain characters, escapes stray '<' and '>', and hands each '<' to read_tag. read_tag
 * parses one tag with its attributes, drops comments, and keeps only permitted tags; on those it
 * keeps only permitted attributes whose href or src passes safe_address, and it re-quotes every
 * kept value. A tag it cannot parse is left for the caller to emit as escaped text.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "markup/markdown.h"

namespace tomewright::markup {
namespace {

constexpr std::array<std::string_view, 24> k_tags{"p",  "br", "hr",     "h1",   "h2",   "h3",  "h4",    "h5",
                                                  "h6", "ul", "ol",     "li",   "em",   "strong", "code", "pre",
                                                  "blockquote", "a", "img", "del", "s", "sup", "sub", "span"};

// The caller passes a name already folded by lower(), so "P" and "p" both match.
bool allowed_tag(std::string_view name) { return std::find(k_tags.begin(), k_tags.end(), name) != k_tags.end(); }

// Only the four tags listed may carry attributes; every other allowed tag is emitted bare.
bool allowed_attribute(std::string_view tag, std::string_view name) {
  if (tag == "a") return name == "href" || name == "title";
  if (tag == "img") return name == "src" || name == "alt" || name == "title";
  if (tag == "ol") return name == "start";
  if (tag == "code") return name == "class";  // fenced code's language-xxx
  return false;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The value is still entity-encoded here; a scheme hidden behind entities
// ("&#106;avascript:") has an '&' before any ':' and is refused below.
bool safe_address(std::string_view value) {
  std::string text = lower(value);
  // Whitespace is removed first, so "java script:" is judged as "javascript:".
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
             text.end());
  // A colon marks a scheme only if no '/', '?', '#' or '&' comes before it: "/a:b" and "?x=1:2"
  // count as relative, while "&#106;avascript:" stops at '&' and falls into the refusing branch.
  std::size_t colon = text.find(':');
  std::size_t stop = text.find_first_of("/?#&");
  if (colon == std::string::npos || (stop != std::string::npos && stop < colon)) {
    // Without a scheme, an address is kept if it has no '&' at all, or if its first stop character
    // is '/', '?' or '#': "a&b" is refused and "p/q&r" is kept.
    return text.find('&') == std::string::npos || (stop != std::string::npos && text[stop] != '&');
  }
  std::string_view scheme(text.data(), colon);
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// Only the three characters listed are rewritten; '&' passes through because values still carry
// their entity encoding.
std::string escape_attribute(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '"': out += "&quot;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// Parses one tag starting at html[pos] == '<'. Returns the text to emit and
// moves pos past the tag; nothing parsed means the '<' is plain text.
bool read_tag(std::string_view html, std::size_t& pos, std::string& out) {
  std::size_t i = pos + 1;
  // A comment with no closing "-->" swallows the rest of the input.
  if (html.substr(i, 3) == "!--") {
    std::size_t end = html.find("-->", i + 3);
    pos = end == std::string_view::npos ? html.size() : end + 3;
    return true;  // comments are dropped
  }
  bool closing = i < html.size() && html[i] == '/';
  if (closing) ++i;
  std::size_t name_start = i;
  while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i]))) ++i;
  // A '<' followed by neither a letter nor a digit (after an optional '/'), as in "< 3" or "<=",
  // is not a tag.
  if (i == name_start) return false;
  std::string tag = lower(html.substr(name_start, i - name_start));
  std::string kept = closing ? "</" + tag : "<" + tag;
  for (;;) {
    while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
    // Input that ends inside a tag turns the whole tag into plain text.
    if (i >= html.size()) return false;
    // Both '>' and "/>" end the tag; the kept tag is always closed with a plain '>'.
    if (html[i] == '>' || html.substr(i, 2) == "/>") {
      bool self_closing = html[i] == '/';
      i += self_closing ? 2 : 1;
      break;
    }
    std::size_t attr_start = i;
    while (i < html.size() && name_char(html[i])) ++i;
    if (i == attr_start) return false;
    std::string attr = lower(html.substr(attr_start, i - attr_start));
    std::string value;
    bool has_value = false;
    if (i < html.size() && html[i] == '=') {
      ++i;
      if (i >= html.size()) return false;
      char quote = html[i];
      if (quote == '"' || quote == '\'') {
        std::size_t end = html.find(quote, i + 1);
        if (end == std::string_view::npos) return false;
        value = std::string(html.substr(i + 1, end - i - 1));
        i = end + 1;
      } else {
        // An unquoted value runs to the next whitespace or '>'.
        std::size_t start = i;
        while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '>') ++i;
        value = std::string(html.substr(start, i - start));
      }
      has_value = true;
    }
    // Attributes are still parsed on closing and disallowed tags so that the scan reaches the end
    // of the tag, but none are kept for them.
    if (closing || !allowed_attribute(tag, attr)) continue;
    if ((attr == "href" || attr == "src") && !safe_address(value)) continue;
    kept += " " + attr;
    if (has_value) kept += "=\"" + escape_attribute(value) + "\"";
  }
  pos = i;
  // A disallowed tag is consumed without output, while the text between its opening and closing
  // tags still flows through as text.
  if (allowed_tag(tag)) out += kept + ">";
  return true;
}

}  // namespace

std::string sanitize_html(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  std::size_t pos = 0;
  while (pos < html.size()) {
    char c = html[pos];
    if (c == '<') {
      // On failure only the '<' is escaped, and scanning resumes at the next character.
      if (read_tag(html, pos, out)) continue;
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
    ++pos;
  }
  return out;
}

}  // namespace tomewright::markup
