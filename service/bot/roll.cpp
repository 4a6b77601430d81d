/*
 * Carries out a plan: roll sends each plan alternative to its family's roller with the caller's
 * RandomSource and returns that roller's JSON. dice_count tells how many dice a plan throws, and
 * the last two helpers are shared formatting used by the family rollers.
 */
#include "bot/families.h"
#include "bot/overloaded.h"

namespace tomewright::bot {
nlohmann::json roll(const Plan& plan, RandomSource& source) {
  return std::visit(Overloaded{
                        [&](const D20Test& p) { return roll_d20_test(p, source); },
                        [&](const DualityTest& p) { return roll_duality_test(p, source); },
                        [&](const PercentileTest& p) { return roll_percentile_test(p, source); },
                        [&](const DiceRoll& p) { return roll_dice(p, source); },
                        [&](const FateRoll& p) { return roll_fate(p, source); },
                        [&](const PlotRoll& p) { return roll_plot(p, source); },
                        [&](const TwoD20Check& p) { return roll_2d20_check(p, source); },
                        [&](const CombatDamage& p) { return roll_combat_damage(p, source); },
                    },
                    plan);
}

// For example, a D20Test with advantage -2 throws 3 dice, and a PercentileTest with advantage 1
// throws 3. A duality test throws 2 or 3 whatever the size of its advantage, and fate always
// throws 4.
int dice_count(const Plan& plan) {
  return std::visit(Overloaded{
                        [](const D20Test& p) { return 1 + (p.advantage < 0 ? -p.advantage : p.advantage); },
                        [](const DualityTest& p) { return p.advantage == 0 ? 2 : 3; },
                        [](const PercentileTest& p) { return 2 + (p.advantage < 0 ? -p.advantage : p.advantage); },
                        [](const DiceRoll& p) { return static_cast<int>(p.faces.size()); },
                        [](const FateRoll&) { return 4; },
                        [](const PlotRoll& p) { return p.count; },
                        [](const TwoD20Check& p) { return p.dice; },
                        [](const CombatDamage& p) { return p.dice; },
                    },
                    plan);
}

// Leaves the key out when there is no modifier, so "no modifier" and a modifier of 0 look
// different in the result.
void put_modifier(nlohmann::json& result, const std::optional<int>& modifier) {
  if (modifier) result["modifier"] = *modifier;
}

// For example, 20 gives "d20".
std::string die_label(int faces) { return "d" + std::to_string(faces); }

}  // namespace tomewright::bot
