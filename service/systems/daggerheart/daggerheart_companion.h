#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

// A beastbound character's companion, kept in its master's record under
// `companion`: only what the player chose is stored; its numbers come from
// its training, its own bonuses and the master's level on every read.
namespace tomewright::systems::daggerheart {

inline constexpr std::size_t k_companion_max_experiences = 20;
inline constexpr std::size_t k_companion_max_experience_name = 100;
inline constexpr int k_companion_max_experience_level = 99;
inline constexpr int k_companion_max_experience_id = 999;

// A new companion: a d6 in Melee, nothing marked.
nlohmann::json new_companion(std::string_view name);

bool is_companion_die(std::string_view die);
bool is_companion_distance(std::string_view distance);

// The whole experience list a player sends: at most 20 entries, each with an
// id from 0 to 999 (ids may repeat), a non-blank name and a level from 0 to 99;
// other members are not looked at.
bool companion_experience_ok(const nlohmann::json& experience);

// What the sheet is shown: the stored choices (odd stored members read as
// their defaults) with the numbers derived from them, the master's level and
// `active_bonuses` (enabled bonuses, oldest first, as {value, dynamic_value}).
// The caller adds the id and makes the avatar address absolute.
nlohmann::json companion_view(const nlohmann::json& stored, int master_level, const nlohmann::json& active_bonuses);

}  // namespace tomewright::systems::daggerheart
