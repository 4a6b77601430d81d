/*
 * Loads the client's reference tables from JSON files and looks up keyed entries and their
 * localized names in them. Each table is read on its first request and kept for the life of the
 * process in a map shared by all threads behind one mutex. checked_key joins optional_key and
 * reference_entry to check that a form key names a real entry.
 */
#include "systems/reference_tables.h"

#include <map>
#include <mutex>

#include "catalogues/data_files.h"
#include "systems/form_refusal.h"
#include "systems/record_reading.h"

namespace tomewright::systems {

using nlohmann::json;

// Only the first call for a path reads the file. Later calls return the cached table, even if the
// file has changed since. A failed or non-object load is cached as an empty object, so it is never
// retried.
const json& reference_table(std::string_view relative_path) {
  static std::mutex lock;
  static std::map<std::string, json, std::less<>> tables;
  std::lock_guard guard(lock);
  if (auto it = tables.find(relative_path); it != tables.end()) return it->second;
  auto loaded = catalogues::load_json(catalogues::client_reference_root() / std::string(relative_path));
  json table = loaded && loaded->is_object() ? std::move(*loaded) : json::object();
  // std::map never moves its nodes, so the reference stays valid.
  return tables.emplace(std::string(relative_path), std::move(table)).first->second;
}

const json* reference_entry(const json& table, std::string_view member, std::string_view key) {
  const json* holder = find_member(table, member);
  // An empty key always gives nullptr. checked_key never looks one up, because empty keys mean
  // "none".
  if (!holder || key.empty()) return nullptr;
  const json* entry = find_member(*holder, key);
  return entry && entry->is_object() ? entry : nullptr;
}

std::string localized_text(const json& text, std::string_view locale) {
  if (text.is_string()) return text.get<std::string>();
  // Tries the requested locale, then "en". For non-object text both lookups come back empty, and
  // the result is empty.
  for (std::string_view code : {locale, std::string_view("en")}) {
    std::string value = string_member(text, code);
    if (!value.empty()) return value;
  }
  return {};
}

std::string localized_name(const json* entry, std::string_view locale, std::string_view fallback) {
  if (entry) {
    if (const json* name = find_member(*entry, "name")) {
      std::string text = localized_text(*name, locale);
      if (!text.empty()) return text;
    }
  }
  return std::string(fallback);
}

std::string checked_key(const json& form, std::string_view name, const json& table, std::string_view member) {
  std::string key = optional_key(form, name);
  // If the table has no entry for a form's key, the key is refused with the form member's name.
  // For example, a form with "race": "elf" is refused as "race" when the table's member has no
  // "elf".
  if (!key.empty() && !reference_entry(table, member, key)) {
    throw FormRefused(i18n::Message::character_unknown_key, std::string(name));
  }
  return key;
}

}  // namespace tomewright::systems
