/*
 * Maps the service's three locales to and from their two-letter codes and picks one from an
 * Accept-Language header. Header entries are split on commas and their q-values turned into
 * thousandths. Each entry whose primary subtag matches a locale code becomes a candidate, and the
 * highest quality wins.
 */
#include "i18n/locale.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tomewright::i18n {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// q-values are "0", "1" or a decimal with up to three digits; anything odd
// counts as 0 so a malformed entry never wins.
int parse_quality(std::string_view q) {
  // Quality is kept in thousandths. Any value starting with "1." counts as 1000, so "1.5" is also
  // 1000.
  if (q == "1" || q.starts_with("1.")) return 1000;
  if (q.empty() || q.front() != '0') return 0;
  q.remove_prefix(1);
  if (q.empty()) return 0;
  if (q.front() != '.') return 0;
  q.remove_prefix(1);
  int value = 0;
  int digits = 0;
  for (char c : q) {
    if (c < '0' || c > '9' || digits == 3) return 0;
    value = value * 10 + (c - '0');
    ++digits;
  }
  while (digits++ < 3) value *= 10;
  return value;
}

}  // namespace

std::string_view locale_code(Locale locale) {
  switch (locale) {
    case Locale::ru: return "ru";
    case Locale::es: return "es";
    // en and any value outside the enum fall through to the "en" return.
    case Locale::en: break;
  }
  return "en";
}

std::optional<Locale> parse_locale_code(std::string_view code) {
  if (code == "en") return Locale::en;
  if (code == "ru") return Locale::ru;
  if (code == "es") return Locale::es;
  return std::nullopt;
}

std::optional<Locale> locale_from_accept_language(std::string_view header) {
  struct Candidate {
    Locale locale;
    int quality;
  };
  std::vector<Candidate> candidates;
  while (!header.empty()) {
    auto comma = header.find(',');
    std::string_view entry = trim(header.substr(0, comma));
    header = comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);

    int quality = 1000;
    auto semicolon = entry.find(';');
    std::string_view tag = trim(entry.substr(0, semicolon));
    // Only the text right after the first ';' is checked for "q=". An entry with no parameter
    // keeps quality 1000.
    if (semicolon != std::string_view::npos) {
      std::string_view param = trim(entry.substr(semicolon + 1));
      if (param.size() >= 2 && (param[0] == 'q' || param[0] == 'Q') && param[1] == '=') {
        quality = parse_quality(trim(param.substr(2)));
      }
    }
    if (quality == 0) continue;
    // Only the subtag before the first '-' is compared, case-insensitively, so "ES-mx" matches es.
    // "*" matches nothing and is skipped.
    std::string_view primary = tag.substr(0, tag.find('-'));
    for (Locale l : {Locale::en, Locale::ru, Locale::es}) {
      if (iequals(primary, locale_code(l))) candidates.push_back({l, quality});
    }
  }
  // Stable, so equal q-values keep the order the client wrote them in.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.quality > b.quality; });
  if (candidates.empty()) return std::nullopt;
  return candidates.front().locale;
}

}  // namespace tomewright::i18n
