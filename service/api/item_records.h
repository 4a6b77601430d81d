#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/owner_access.h"
#include "catalogues/item_catalogue.h"
#include "store/homebrew_items.h"
#include "store/owned_items.h"

namespace tomewright::api {

inline constexpr std::int64_t k_max_item_count = 1'000'000;

// The states an owner's items can lie in: a character's four, a campaign's two.
std::vector<std::string_view> owner_states(const store::Owner& owner);

// The Item record a client reads. A campaign's hidden storage is left out for
// anyone but its game master.
nlohmann::json item_json(const store::OwnedItem& item, i18n::Locale locale, bool hidden_visible);

// Catalogue entries as the catalogue list shows them.
nlohmann::json catalogue_item_json(const catalogues::CatalogueItem& item, i18n::Locale locale);
nlohmann::json homebrew_item_json(const store::HomebrewItemRow& item);
std::string homebrew_item_id(std::int64_t id);
// The homebrew row behind "hb-<n>", when it is that user's.
std::optional<store::HomebrewItemRow> find_user_homebrew_item(store::Database& db, std::string_view id,
                                                              std::int64_t user_id);

// A new owned item (no copies yet) from a catalogue id of the provider's
// catalogue or of the user's homebrew; nothing for an unknown id.
std::optional<store::OwnedItem> owned_item_from_catalogue(store::Database& db, std::string_view item_id,
                                                          std::string_view provider, std::int64_t user_id);

nlohmann::json parse_object(const std::string& text);
std::int64_t state_count(const nlohmann::json& states, std::string_view state);

// Adds copies to the owner's record of that catalogue item (one record per
// catalogue item), or makes the record.
void add_copies(store::Database& db, const store::Owner& owner, const store::OwnedItem& item, std::string_view state,
                std::int64_t amount);
// Takes copies out of a state; the record goes when no copies are left.
// False when the state holds fewer.
bool take_copies(store::Database& db, store::OwnedItem item, std::string_view state, std::int64_t amount);

}  // namespace tomewright::api
