#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

// `value` and `dynamic_value` are JSON object texts.
struct BonusRow {
  std::int64_t id = 0;
  std::string character_id;
  std::string comment;
  bool enabled = true;
  std::string value = "{}";
  std::string dynamic_value = "{}";
};

// Oldest first; the client shows them newest first itself.
std::vector<BonusRow> list_bonuses(Database& db, std::string_view character_id);
std::optional<BonusRow> find_bonus(Database& db, std::string_view character_id, std::int64_t id);
std::int64_t insert_bonus(Database& db, const BonusRow& bonus);
bool set_bonus_enabled(Database& db, std::string_view character_id, std::int64_t id, bool enabled);
bool delete_bonus(Database& db, std::string_view character_id, std::int64_t id);

}  // namespace tomewright::store
