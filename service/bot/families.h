#pragma once

#include <nlohmann/json.hpp>

#include "bot/plan.h"
#include "bot/random_source.h"

namespace tomewright::bot {

// Each family rolls its dice and answers the `result` object its roll panel
// reads. One file per family.
nlohmann::json roll_d20_test(const D20Test& test, RandomSource& source);
nlohmann::json roll_duality_test(const DualityTest& test, RandomSource& source);
nlohmann::json roll_percentile_test(const PercentileTest& test, RandomSource& source);
nlohmann::json roll_dice(const DiceRoll& roll, RandomSource& source);
nlohmann::json roll_fate(const FateRoll& roll, RandomSource& source);
nlohmann::json roll_plot(const PlotRoll& roll, RandomSource& source);
nlohmann::json roll_2d20_check(const TwoD20Check& check, RandomSource& source);
nlohmann::json roll_combat_damage(const CombatDamage& damage, RandomSource& source);

// Visits the plan's family.
nlohmann::json roll(const Plan& plan, RandomSource& source);

// Adds `modifier` to a result when the record had one.
void put_modifier(nlohmann::json& result, const std::optional<int>& modifier);

// The "d20"-style label of a die in `rolls` pairs.
std::string die_label(int faces);

// The percentile result of a tens and a units d10 (each 1-10, where 10 reads
// as 0): 1 to 100, "00" with "0" being 100.
int percentile_value(int tens, int units);

// The status of a percentile result against a target value.
std::string percentile_status(int value, int dc);

}  // namespace tomewright::bot
