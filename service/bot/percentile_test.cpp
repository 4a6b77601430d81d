#include <cstdlib>

#include "bot/families.h"

namespace tomewright::bot {

int percentile_value(int tens, int units) {
  const int value = (tens % 10) * 10 + units % 10;
  return value == 0 ? 100 : value;
}

std::string percentile_status(int value, int dc) {
  if (value == 1) return "crit";
  // 100 always fumbles; against a low value, so does anything from 96.
  if (value == 100 || (dc < 50 && value >= 96)) return "fumble";
  if (value <= dc / 5) return "extreme_success";
  if (value <= dc / 2) return "hard_success";
  if (value <= dc) return "regular_success";
  return "failure";
}

nlohmann::json roll_percentile_test(const PercentileTest& test, RandomSource& source) {
  const int tens = roll_die(source, 10);
  const int units = roll_die(source, 10);
  nlohmann::json rolls = nlohmann::json::array({{die_label(10), tens}, {die_label(10), units}});
  int kept = percentile_value(tens, units);
  for (int i = 0; i < std::abs(test.advantage); ++i) {
    const int extra = roll_die(source, 10);
    rolls.push_back({die_label(10), extra});
    // Extra tens dice share the one units die.
    const int value = percentile_value(extra, units);
    if ((test.advantage > 0 && value < kept) || (test.advantage < 0 && value > kept)) kept = value;
  }
  nlohmann::json result = {{"rolls", std::move(rolls)}, {"total", kept}};
  put_modifier(result, test.modifier);
  if (test.dc) {
    result["dc"] = *test.dc;
    result["status"] = percentile_status(kept, *test.dc);
  } else if (kept == 1 || kept == 100) {
    // A free roll has nothing to succeed against; only the extremes mean something.
    result["status"] = kept == 1 ? "crit" : "fumble";
  }
  return result;
}

}  // namespace tomewright::bot
