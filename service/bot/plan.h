#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tomewright::bot {

// A command checked against its character and ready to roll: which dice of
// which family, with every number settled. Building one rolls nothing, so a
// request is refused whole before any die is cast.

// One d20, keep the best (advantage > 0) or worst (< 0) of 1 + |advantage|.
struct D20Test {
  int advantage = 0;
  int bonus = 0;     // --bonus minus --penalty: the whole modifier the sheet sent
  // What the character's record holds for the key, reported alongside; the
  // total does not add it again, since the sheet already sent it as --bonus.
  std::optional<int> modifier;
};

// Hope and fear dice; an advantage die adds, a disadvantage d6 subtracts.
struct DualityTest {
  int hope_faces = 12;
  int fear_faces = 12;
  int advantage = 0;  // -1, 0 or 1
  int advantage_faces = 6;
  int bonus = 0;
  std::optional<int> modifier;
};

// d100 as a tens and a units d10; bonus dice (advantage > 0) are extra tens
// dice keeping the lowest result, penalty dice keep the highest.
struct PercentileTest {
  int advantage = 0;
  std::optional<int> dc;
  std::optional<int> modifier;
};

struct DiceRoll {
  std::vector<int> faces;
  int bonus = 0;
};

// Four dice of -1, 0, +1.
struct FateRoll {
  int bonus = 0;
  std::optional<int> modifier;
};

struct PlotRoll {
  int count = 1;
};

// 2d20 check: `dice` d20 counted against the expertise and the target number.
struct TwoD20Check {
  int dice = 2;
  int expertise = 1;
  int target = 0;
  std::optional<int> modifier;
};

// Combat dice (d6) of a 2d20 weapon.
struct CombatDamage {
  int dice = 0;
  std::string weapon;
  std::optional<std::string> id;
};

using Plan = std::variant<D20Test, DualityTest, PercentileTest, DiceRoll, FateRoll, PlotRoll, TwoD20Check, CombatDamage>;

int dice_count(const Plan& plan);

}  // namespace tomewright::bot
