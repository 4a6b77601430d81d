#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/messages.h"

namespace tomewright::systems::daggerheart {

inline constexpr int k_max_level = 10;
inline constexpr int k_max_armor_score = 12;
inline constexpr int k_loadout_size = 5;
inline constexpr int k_max_mastery = 3;
inline constexpr std::array<std::string_view, 6> k_traits{"agi", "str", "fin", "ins", "pre", "know"};

struct Refusal {
  i18n::Message message;
  std::string name;
};

// 1 at level 1, 2 at levels 2-4, 3 at 5-7, 4 from 8.
int tier_of(int level);

// A class's starting evasion and hit points; homebrew classes start at 10 and 6.
struct ClassBase {
  int evasion;
  int hit_points;
};
ClassBase class_base(std::string_view key);

const nlohmann::json& reference();
const nlohmann::json& beastform_catalogue();     // beastforms.json's "beastforms"
const nlohmann::json& feature_catalogue();       // features.json's "features"
const nlohmann::json& domain_card_catalogue();   // domain_cards.json's "spells"
const nlohmann::json* find_domain_card(std::string_view slug);

// Level-up slots the marked advancements of a `leveling` record take:
// proficiency and multiclass boxes cost two, every other box one.
int used_level_slots(const nlohmann::json& leveling);

// Why the level and leveling members of `record` (the stored record with an
// update's members laid over it) break the level-up rules, or nothing.
std::optional<Refusal> leveling_refusal(const nlohmann::json& record);

// Why the beastform members of `record` (merged as above) are not allowed.
std::optional<Refusal> beastform_refusal(const nlohmann::json& record);

// A companion's numbers from its own record and its master's level: evasion
// 10 + 2 per Aware box, stress 3 + 1 per Resilient box (plus the companion's
// own bonuses), and the training boxes it may mark (level − 1).
struct CompanionNumbers {
  int evasion;
  int stress_max;
  int training_allowed;
  int training_marked;
};
CompanionNumbers companion_numbers(const nlohmann::json& companion, int master_level);

// Why a companion record breaks the training rules (box counts per option,
// the total against the master's level, damage and range steps against the
// Vicious boxes), or nothing.
std::optional<Refusal> companion_refusal(const nlohmann::json& companion, int master_level);

// The marked boxes each training option offers.
int companion_option_boxes(std::string_view option);

}  // namespace tomewright::systems::daggerheart
