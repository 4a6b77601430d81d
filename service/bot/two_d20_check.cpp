#include "bot/families.h"

namespace tomewright::bot {

// Rolls check.dice d20s and scores each die against expertise and target; the totals and both
// thresholds go into the result.
nlohmann::json roll_2d20_check(const TwoD20Check& check, RandomSource& source) {
  nlohmann::json rolls = nlohmann::json::array();
  int successes = 0;
  int complications = 0;
  for (int i = 0; i < check.dice; ++i) {
    const int value = roll_die(source, 20);
    rolls.push_back({{"total", value}});
    // A 20 is always a complication, even when expertise or target is 20. With expertise 3 and
    // target 12, a 2 scores 2 successes, a 10 scores 1, and a 15 scores none.
    if (value == 20) {
      ++complications;
    } else if (value <= check.expertise) {
      successes += 2;
    } else if (value <= check.target) {
      successes += 1;
    }
  }
  nlohmann::json result = {{"rolls", std::move(rolls)},
                           {"successes", successes},
                           {"complications", complications},
                           {"expertise", check.expertise},
                           {"target", check.target}};
  put_modifier(result, check.modifier);
  return result;
}

}  // namespace tomewright::bot
