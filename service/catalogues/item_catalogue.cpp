/*
 * Loads every provider's item file once into a process-wide catalogue and answers lookups by
 * provider or by item id. load_provider turns each file entry into a CatalogueItem. all() builds
 * both indexes in a function-local static on first use, and the two public lookups read from it.
 * localized_text picks the string to show from a localized JSON value.
 */
#include "catalogues/item_catalogue.h"

#include <iostream>
#include <map>
#include <set>

#include "catalogues/data_files.h"
#include "systems/system.h"

namespace tomewright::catalogues {
namespace {

using nlohmann::json;

// A missing or non-object member becomes an empty object, so callers can read data and info
// without checks.
json object_member(const json& entry, const char* name) {
  auto it = entry.find(name);
  return it != entry.end() && it->is_object() ? *it : json::object();
}

std::vector<CatalogueItem> load_provider(std::string_view provider) {
  std::vector<CatalogueItem> items;
  auto file = data_root() / "items" / (std::string(provider) + ".json");
  auto document = load_json(file);
  // A missing file, a document that is not an object, or an items member that is not an array
  // gives an empty list.
  if (!document || !document->is_object() || !(*document)["items"].is_array()) return items;
  std::set<std::string> slugs;
  for (const json& entry : (*document)["items"]) {
    // Entries without a string slug are skipped silently, and only empty or repeated slugs are
    // reported.
    if (!entry.is_object() || !entry.contains("slug") || !entry["slug"].is_string()) continue;
    std::string slug = entry["slug"].get<std::string>();
    if (slug.empty() || !slugs.insert(slug).second) {
      std::cerr << "tomewright-service: " << file.string() << ": empty or repeated slug \"" << slug
                << "\"; ignored\n";
      continue;
    }
    CatalogueItem item;
    item.provider = std::string(provider);
    item.slug = slug;
    item.id = item.provider + "-" + slug;
    // The name may be any JSON value, and without one the slug is used as plain text.
    item.name = entry.contains("name") ? entry["name"] : json(slug);
    if (auto it = entry.find("original_name"); it != entry.end() && it->is_string()) item.original_name = *it;
    item.kind = entry.contains("kind") && entry["kind"].is_string() ? entry["kind"].get<std::string>() : "item";
    item.data = object_member(entry, "data");
    item.info = object_member(entry, "info");
    item.description = entry.contains("description") ? entry["description"] : json(nullptr);
    item.bonuses = json::array();
    if (auto it = entry.find("bonuses"); it != entry.end() && it->is_array()) {
      int index = 0;
      for (const json& bonus : *it) {
        if (!bonus.is_object()) continue;
        json copy = bonus;
        // The numbering counts only object entries, so the second bonus kept for item "p-s" gets
        // the id "p-s-2".
        copy["id"] = item.id + "-" + std::to_string(++index);
        item.bonuses.push_back(std::move(copy));
      }
    }
    items.push_back(std::move(item));
  }
  return items;
}

struct Catalogues {
  std::map<std::string, std::vector<CatalogueItem>, std::less<>> by_provider;
  std::map<std::string, const CatalogueItem*, std::less<>> by_id;
};

const Catalogues& all() {
  // The static is initialized once, thread-safely, on the first call of any lookup.
  static const Catalogues catalogues = [] {
    Catalogues built;
    for (std::string_view provider : systems::providers()) {
      built.by_provider.emplace(std::string(provider), load_provider(provider));
    }
    for (const auto& [provider, items] : built.by_provider) {
      // by_id is filled only after every vector is in place, so its pointers into them stay valid.
      // emplace keeps the first item with a repeated id, in provider-name order.
      for (const auto& item : items) built.by_id.emplace(item.id, &item);
    }
    return built;
  }();
  return catalogues;
}

}  // namespace

const std::vector<CatalogueItem>& catalogue_items(std::string_view provider) {
  // This empty vector is returned for an unknown provider, so the reference the caller gets stays
  // valid.
  static const std::vector<CatalogueItem> none;
  const auto& catalogues = all();
  auto it = catalogues.by_provider.find(provider);
  return it == catalogues.by_provider.end() ? none : it->second;
}

const CatalogueItem* find_catalogue_item(std::string_view id) {
  const auto& catalogues = all();
  auto it = catalogues.by_id.find(id);
  return it == catalogues.by_id.end() ? nullptr : it->second;
}

std::string localized_text(const json& text, i18n::Locale locale) {
  if (text.is_string()) return text.get<std::string>();
  if (!text.is_object()) return {};
  for (std::string_view code : {i18n::locale_code(locale), std::string_view("en")}) {
    auto it = text.find(code);
    // Empty strings are skipped here. Example: {"ru":"","en":"Rope"} in Russian gives "Rope".
    if (it != text.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) return *it;
  }
  // As a last resort, the first string member in the object's key order is returned, even if it is
  // empty.
  for (const auto& [key, value] : text.items()) {
    if (value.is_string()) return value.get<std::string>();
  }
  return {};
}

}  // namespace tomewright::catalogues
