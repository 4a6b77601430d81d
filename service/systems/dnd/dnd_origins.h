#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

using AbilityIncrease = std::pair<std::string_view, int>;

// What a race, subrace, species or legacy gives a character. Fields left
// empty give nothing; a zero speed keeps the parent's.
struct Origin {
  std::string_view key;
  int speed = 0;
  std::span<const AbilityIncrease> abilities;  // dnd5 racial increases
  std::span<const std::string_view> skills;    // proficient from the start
  int any_skills = 0;                          // further skills of the player's choice
  int hit_points_per_level = 0;
  int extra_origin_feats = 0;                  // dnd2024 humans
  std::span<const std::string_view> languages;
};

// nullptr for an unknown key; dnd5 races and subraces share one table, as do
// dnd2024 species and legacies.
const Origin* find_origin(Edition edition, std::string_view key);

struct Background {
  std::string_view key;
  std::array<std::string_view, 3> abilities;  // where the 3 creation points may go
  std::array<std::string_view, 2> skills;
  std::string_view feat;                       // the origin feat's slug
  std::string_view tool;                       // the tool's item slug, or empty
  // The background's own origin feat (en, ru, es) where the SRD lacks it and
  // `feat` is the nearest SRD feat standing in; empty otherwise.
  std::array<std::string_view, 3> missing_feat{};
  std::string_view spell_list{};               // Magic Initiate's class list
};

const Background* find_background(std::string_view key);

}  // namespace tomewright::systems::dnd
