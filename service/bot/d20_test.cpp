/*
 * Rolls a d20 test with stacked advantage or disadvantage, keeps one die, and reports the rolls,
 * the kept die, its total and its critical status.
 */
#include <cstdlib>

#include "bot/families.h"

namespace tomewright::bot {

nlohmann::json roll_d20_test(const D20Test& test, RandomSource& source) {
  // An advantage of -2 rolls three dice and keeps the lowest; an advantage of zero rolls a single
  // die.
  const int dice = 1 + std::abs(test.advantage);
  nlohmann::json rolls = nlohmann::json::array();
  int kept = 0;
  for (int i = 0; i < dice; ++i) {
    int value = roll_die(source, 20);
    rolls.push_back({die_label(20), value});
    // The first die seeds kept; on a tie the earlier value stays.
    if (i == 0 || (test.advantage > 0 && value > kept) || (test.advantage < 0 && value < kept)) kept = value;
  }
  // Only the natural die decides a critical, whatever the modifier.
  const char* status = kept == 20 ? "crit_success" : kept == 1 ? "crit_failure" : "normal";
  nlohmann::json result = {
      {"rolls", std::move(rolls)}, {"final_roll", kept}, {"total", kept + test.bonus}, {"status", status}};
  put_modifier(result, test.modifier);
  return result;
}

}  // namespace tomewright::bot
