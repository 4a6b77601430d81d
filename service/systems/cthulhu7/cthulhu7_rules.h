#pragma once

#include <string>
#include <string_view>

namespace tomewright::systems::cthulhu7 {

// Damage bonus and build from STR + SIZ by the standard table: "-2" and -2
// up to 64, "-1" and -1 up to 84, "0" and 0 up to 124, "+1D4" and 1 up to
// 164, "+1D6" and 2 up to 204, then +1D6 and +1 build for every 80 more.
struct Build {
  std::string damage_bonus;
  int build = 0;
};
Build build_of(int strength_plus_size);

// A damage text with the bonus added: "1D3" and "-1" make "1D3-1", "+1D4"
// makes "1D3+1D4", "0" leaves it as it is.
std::string with_damage_bonus(std::string_view damage, std::string_view bonus);

// Dice written as terms joined by "+" or "-": "1D10", "1d6+2", "2D6+1D4".
bool is_dice_pattern(std::string_view text);

}  // namespace tomewright::systems::cthulhu7
