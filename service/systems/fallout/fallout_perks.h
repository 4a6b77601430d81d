#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace tomewright::systems::fallout {

// The perk catalogue (service/data/fallout/perks.json): each perk has a
// `slug`, a localized `name` and `description`, `ranks`, and requirements:
// `level` for its first rank, `level_step` more for each rank taken, and
// `attrs` (attribute key → minimum of the modified attribute).
const nlohmann::json& perk_list();
const nlohmann::json* find_perk(std::string_view slug);

// The ranks of a perk the record holds (0 for none).
int perk_rank(const nlohmann::json& record, std::string_view slug);

// The level the next rank of a perk asks for, given the ranks already taken.
int next_rank_level(const nlohmann::json& perk, int taken);

// Whether the character may take the next rank: it has a rank left, and the
// level and modified attributes meet the requirements.
bool full_ranked(const nlohmann::json& perk, int taken);
bool meets_requirements(const nlohmann::json& perk, const nlohmann::json& record, int taken);

}  // namespace tomewright::systems::fallout
