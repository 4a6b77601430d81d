#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "i18n/locale.h"

namespace tomewright::catalogues {

// One entry of service/data/items/<provider>.json. Its id is
// "<provider>-<slug>", so items that characters carry survive a restart and a
// reordering of the file.
struct CatalogueItem {
  std::string id;
  std::string provider;
  std::string slug;
  nlohmann::json name;         // Localized text
  std::string original_name;   // empty when none
  std::string kind;
  nlohmann::json data;         // weight, price
  nlohmann::json info;
  nlohmann::json description;  // Localized text or null
  nlohmann::json bonuses;      // list; each entry gets an "id"
};

// The provider's items in file order; empty for a provider without a file.
// Loaded once, on first use, and shared read-only between threads.
const std::vector<CatalogueItem>& catalogue_items(std::string_view provider);
const CatalogueItem* find_catalogue_item(std::string_view id);

// A Localized text in the reader's locale, else English, else any text; a
// plain string is returned as it is.
std::string localized_text(const nlohmann::json& text, i18n::Locale locale);

}  // namespace tomewright::catalogues
