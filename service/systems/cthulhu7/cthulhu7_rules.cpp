/*
 * Turns STR plus SIZ into a damage bonus and build, writes a bonus into a damage text, and checks
 * dice expressions; the system code uses the first two when it rebuilds attacks.
 */
#include "systems/cthulhu7/cthulhu7_rules.h"

#include <cctype>

namespace tomewright::systems::cthulhu7 {

Build build_of(int strength_plus_size) {
  const int v = strength_plus_size;
  if (v <= 64) return {"-2", -2};
  if (v <= 84) return {"-1", -1};
  if (v <= 124) return {"0", 0};
  if (v <= 164) return {"+1D4", 1};
  if (v <= 204) return {"+1D6", 2};
  // Past 204, each further 80 adds a die: 205 gives +2D6 and build 3, and 285 gives +3D6 and build
  // 4.
  const int dice = 2 + (v - 205) / 80;
  return {"+" + std::to_string(dice) + "D6", dice + 1};
}

std::string with_damage_bonus(std::string_view damage, std::string_view bonus) {
  std::string out(damage);
  if (bonus.empty() || bonus == "0") return out;
  if (bonus.front() != '-' && bonus.front() != '+') out += '+';
  out += bonus;
  return out;
}

bool is_dice_pattern(std::string_view text) {
  if (text.empty() || text.size() > 40) return false;
  std::size_t i = 0;
  auto digits = [&](std::size_t max) {
    std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > start && i - start <= max;
  };
  // Each pass reads one term, a count or a d/D with a size of one to three digits, then needs the
  // end or a sign before the next term.
  while (true) {
    std::size_t term = i;
    bool counted = digits(3);
    if (i < text.size() && (text[i] == 'd' || text[i] == 'D')) {
      ++i;
      if (!digits(3)) return false;
    } else if (!counted || i == term) {
      return false;
    }
    if (i == text.size()) return true;
    if (text[i] != '+' && text[i] != '-') return false;
    ++i;
  }
}

}  // namespace tomewright::systems::cthulhu7
