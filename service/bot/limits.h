#pragma once

#include <cstddef>

namespace tomewright::bot {

// Hard ceilings on what one request may ask for, so a hostile client cannot
// make the service roll, allocate or answer without bound. Every real sheet
// command stays far below them.
inline constexpr std::size_t k_max_values = 20;          // commands per request
inline constexpr std::size_t k_max_command_characters = 500;  // one command, in code points
inline constexpr std::size_t k_max_tokens = 64;          // words, arguments and option values
inline constexpr int k_max_dice_per_command = 100;
inline constexpr int k_max_dice_per_request = 500;
inline constexpr int k_min_faces = 2;
inline constexpr int k_max_faces = 1000;
inline constexpr int k_max_flat_bonus = 100000;  // /roll's bonus, /fateRoll's modifier, --bonus, --penalty
inline constexpr int k_max_option_number = 1000; // --dc, --target, --expertise before per-family limits

// Per-family limits of the dice options.
inline constexpr int k_max_d20_advantage = 10;        // DC20 stacks up to ten
inline constexpr int k_max_duality_advantage = 1;     // one advantage die
inline constexpr int k_max_percentile_advantage = 2;  // two bonus or penalty dice
inline constexpr int k_max_extra_d20 = 3;             // 2d20 checks: up to five dice
inline constexpr int k_max_fewer_d20 = 1;             // ... and down to one
inline constexpr int k_max_2d20_number = 20;          // target number and expertise
inline constexpr int k_max_combat_dice = 100;

}  // namespace tomewright::bot
