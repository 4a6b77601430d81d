/*
 * Rolls a plain list of dice and adds their values to the flat bonus.
 */
#include "bot/families.h"

namespace tomewright::bot {

nlohmann::json roll_dice(const DiceRoll& roll, RandomSource& source) {
  nlohmann::json rolls = nlohmann::json::array();
  // For "d8 d8 -1", rolls of 3 and 5 give a total of 7.
  long total = roll.bonus;
  for (int faces : roll.faces) {
    const int value = roll_die(source, faces);
    rolls.push_back({die_label(faces), value});
    total += value;
  }
  return {{"rolls", std::move(rolls)}, {"bonus", roll.bonus}, {"total", total}};
}

}  // namespace tomewright::bot
