#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

// A user's own catalogue item: made from the equipment panel or by upgrading
// an item. JSON members are kept as JSON text.
struct HomebrewItemRow {
  std::int64_t id = 0;
  std::int64_t user_id = 0;
  std::string provider;
  std::string name;
  std::string description;
  std::string kind = "item";
  std::string info = "{}";
  std::string data = "{}";
  std::string bonuses = "[]";
};

std::vector<HomebrewItemRow> list_homebrew_items(Database& db, std::int64_t user_id, std::string_view provider);
std::optional<HomebrewItemRow> find_homebrew_item(Database& db, std::int64_t id);
std::int64_t insert_homebrew_item(Database& db, const HomebrewItemRow& row);

}  // namespace tomewright::store
