#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace tomewright::systems::pathfinder2 {

// A companion is stored in its master's record with only what the player
// chose (name, caption, avatar, kind, age, hit points, abilities); every
// number is derived here from the master's record each time it is shown, so
// a level-up or a new armour never leaves a stale companion behind.
enum class CompanionType { pet, animal };

// Dice text such as "1d8" or "d8" (a missing count is one die). Counts and
// sizes are kept within bounds a table could roll.
struct Dice {
  int count = 1;
  int size = 4;
};
std::optional<Dice> parse_dice(std::string_view text);

// Maximum hit points of the stored companion under this master.
int companion_health_max(const nlohmann::json& master, const nlohmann::json& stored, CompanionType type);

// How many pet or familiar abilities the companion may have chosen.
int companion_ability_limit(const nlohmann::json& master, const nlohmann::json& stored);

// The companion record the sheet reads (stored members plus derived
// statistics), labelled in `locale`.
nlohmann::json companion_view(const nlohmann::json& master, const nlohmann::json& stored, CompanionType type,
                              std::string_view locale);

// The next size up, never past large.
std::string_view grown_size(std::string_view size);

}  // namespace tomewright::systems::pathfinder2
