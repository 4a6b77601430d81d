/*
 * Rolls a hope die and a fear die, plus an optional advantage or disadvantage die, then reports
 * the total and which of the two main dice won.
 */
#include "bot/families.h"

namespace tomewright::bot {

nlohmann::json roll_duality_test(const DualityTest& test, RandomSource& source) {
  const int hope = roll_die(source, test.hope_faces);
  const int fear = roll_die(source, test.fear_faces);
  nlohmann::json rolls = nlohmann::json::array({{die_label(test.hope_faces), hope}, {die_label(test.fear_faces), fear}});
  int total = hope + fear + test.bonus;
  if (test.advantage != 0) {
    // Advantage rolls the plan's advantage_faces and adds the result; disadvantage always rolls a
    // d6 and subtracts it.
    const int faces = test.advantage > 0 ? test.advantage_faces : 6;
    const int extra = roll_die(source, faces);
    rolls.push_back({die_label(faces), extra});
    total += test.advantage > 0 ? extra : -extra;
  }
  // Matching dice are a critical whatever the total; hope 7 with fear 4 is with_hope.
  const char* status = hope == fear ? "crit_success" : hope > fear ? "with_hope" : "with_fear";
  nlohmann::json result = {
      {"rolls", std::move(rolls)}, {"total", total}, {"status", status}, {"hope", hope}, {"fear", fear}};
  put_modifier(result, test.modifier);
  return result;
}

}  // namespace tomewright::bot
