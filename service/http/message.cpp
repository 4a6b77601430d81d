/*
 * Keeps headers as an ordered vector of name and value pairs searched linearly with ASCII
 * case-insensitive comparison: add appends even duplicates, set removes every field of that name
 * first, and find returns the first match.
 */
#include "http/message.h"

#include <algorithm>
#include <cctype>

namespace tomewright::http {

bool iequals(std::string_view a, std::string_view b) {
  // The cast to unsigned char keeps std::tolower's argument in its defined range for bytes above
  // 127.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void Headers::add(std::string name, std::string value) {
  m_fields.emplace_back(std::move(name), std::move(value));
}

void Headers::set(std::string name, std::string value) {
  // Removing and then appending moves the field to the end of the order.
  std::erase_if(m_fields, [&](const auto& field) { return iequals(field.first, name); });
  add(std::move(name), std::move(value));
}

std::optional<std::string_view> Headers::find(std::string_view name) const {
  for (const auto& [n, v] : m_fields) {
    // The view points into the stored string and is valid only until the headers change.
    if (iequals(n, name)) return std::string_view(v);
  }
  return std::nullopt;
}

}  // namespace tomewright::http
