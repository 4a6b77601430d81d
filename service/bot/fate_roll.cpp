/*
 * Rolls four fate dice onto the flat bonus; the record's modifier is only reported alongside.
 */
#include "bot/families.h"

namespace tomewright::bot {

nlohmann::json roll_fate(const FateRoll& roll, RandomSource& source) {
  nlohmann::json rolls = nlohmann::json::array();
  int total = roll.bonus;
  for (int i = 0; i < 4; ++i) {
    // Shifts below(3)'s result down by one, so each die reads -1, 0 or +1.
    const int value = static_cast<int>(source.below(3)) - 1;
    rolls.push_back(value);
    total += value;
  }
  nlohmann::json result = {{"rolls", std::move(rolls)}, {"total", total}};
  put_modifier(result, roll.modifier);
  return result;
}

}  // namespace tomewright::bot
