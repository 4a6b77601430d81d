#include "bot/families.h"

namespace tomewright::bot {

// The plot die: a +2 and a +4 complication, two blank faces, two opportunities.
nlohmann::json roll_plot(const PlotRoll& roll, RandomSource& source) {
  nlohmann::json rolls = nlohmann::json::array();
  for (int i = 0; i < roll.count; ++i) {
    switch (roll_die(source, 6)) {
      case 1: rolls.push_back("light_complication"); break;
      case 2: rolls.push_back("heavy_complication"); break;
      case 5:
      case 6: rolls.push_back("opportunity"); break;
      default: rolls.push_back("blank"); break;
    }
  }
  return {{"rolls", std::move(rolls)}};
}

}  // namespace tomewright::bot
