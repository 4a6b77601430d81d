#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

// `value` and `dynamic_value` are JSON object texts. A bonus of a companion
// names it in `companion_id` and still belongs to (and is deleted with) the
// companion's master; the master's own bonuses have none.
struct BonusRow {
  std::int64_t id = 0;
  std::string character_id;
  std::string comment;
  bool enabled = true;
  std::string value = "{}";
  std::string dynamic_value = "{}";
  std::optional<std::int64_t> companion_id;
};

// The character's own bonuses, oldest first; the client shows them newest
// first itself. A companion's bonuses are never among them.
std::vector<BonusRow> list_bonuses(Database& db, std::string_view character_id);
std::optional<BonusRow> find_bonus(Database& db, std::string_view character_id, std::int64_t id);
std::int64_t insert_bonus(Database& db, const BonusRow& bonus);
bool set_bonus_enabled(Database& db, std::string_view character_id, std::int64_t id, bool enabled);
bool delete_bonus(Database& db, std::string_view character_id, std::int64_t id);

// The same for one companion's bonuses.
std::vector<BonusRow> list_companion_bonuses(Database& db, std::int64_t companion_id);
bool set_companion_bonus_enabled(Database& db, std::int64_t companion_id, std::int64_t id, bool enabled);
bool delete_companion_bonus(Database& db, std::int64_t companion_id, std::int64_t id);

// Companions that hold bonuses: each has an id of its own that leads back to
// its master. One per character.
std::optional<std::int64_t> find_companion_id(Database& db, std::string_view character_id);
std::optional<std::string> find_companion_master(Database& db, std::int64_t companion_id);
// The character's companion id, made (with `id`) when there is none yet;
// false when `id` is taken by another companion.
bool insert_companion_id(Database& db, std::string_view character_id, std::int64_t id);

}  // namespace tomewright::store
