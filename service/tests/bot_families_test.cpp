/*
 * Pins the exact JSON that each dice family returns by feeding it fixed faces from a
 * ScriptedSource, so a result can be checked whole instead of within a range. The faces are used
 * in the order the dice appear in "rolls", so each case lists its faces beside the dice it
 * expects. The cases cover the d20 test, the duality test with hope and fear dice, percentile
 * tests with their status thresholds, and the plain, fate, plot, 2d20 and combat damage rolls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bot/families.h"
#include "bot_scripted_source.h"

namespace tomewright::bot {
namespace {

using nlohmann::json;
using testing::ScriptedSource;

// The sign of the first entry picks the highest die (positive) or the lowest (negative), and one
// die plus its absolute value is rolled, so {-2,...} rolls three dice and keeps the 1. The total
// adds only the second entry to the kept die (20 - 3 = 17). The third entry only comes back as
// "modifier".
TEST(BotD20Test, KeepsTheBestOrWorstDieAndCallsCriticalsOnTheNaturalDie) {
  struct Case {
    D20Test test;
    std::vector<std::uint32_t> faces;
    json expected;
  };
  // The status reads the kept die alone: a kept 20 is crit_success and a kept 1 is crit_failure,
  // whatever the total.
  const std::vector<Case> cases = {
      {{0, 4, 4}, {12}, R"({"rolls": [["d20", 12]], "final_roll": 12, "total": 16, "status": "normal", "modifier": 4})"_json},
      {{1, 5, 5}, {7, 15}, R"({"rolls": [["d20", 7], ["d20", 15]], "final_roll": 15, "total": 20, "status": "normal", "modifier": 5})"_json},
      {{-2, -1, 0}, {18, 1, 9}, R"({"rolls": [["d20", 18], ["d20", 1], ["d20", 9]], "final_roll": 1, "total": 0, "status": "crit_failure", "modifier": 0})"_json},
      {{1, -3, 0}, {20, 3}, R"({"rolls": [["d20", 20], ["d20", 3]], "final_roll": 20, "total": 17, "status": "crit_success", "modifier": 0})"_json},
      // A 1 that advantage discards is no critical failure.
      {{1, 0, 0}, {1, 2}, R"({"rolls": [["d20", 1], ["d20", 2]], "final_roll": 2, "total": 2, "status": "normal", "modifier": 0})"_json},
  };
  for (const auto& c : cases) {
    ScriptedSource source(c.faces);
    // The loop hides which case failed, so the expected JSON is dumped into the failure message.
    EXPECT_EQ(roll_d20_test(c.test, source), c.expected) << c.expected.dump();
  }
}

TEST(BotDualityTest, HopeFearAndTheAdvantageDie) {
  {
    // Equal hope and fear faces are a crit_success: 7 + 7 + bonus 2 = 16. A default test rolls two
    // d12, and its result has no "modifier" key.
    ScriptedSource source({7, 7});
    DualityTest test;
    test.bonus = 2;
    EXPECT_EQ(roll_duality_test(test, source),
              R"({"rolls": [["d12", 7], ["d12", 7]], "total": 16, "status": "crit_success", "hope": 7, "fear": 7})"_json);
  }
  {
    ScriptedSource source({15, 4, 6});
    // Read against the result: a d20 hope die, a d12 fear die and one d8 advantage die. The total
    // is 15 + 4 + 6 + 1 = 26, and hope above fear gives with_hope.
    DualityTest test{20, 12, 1, 8, 1, 1};
    EXPECT_EQ(roll_duality_test(test, source),
              R"({"rolls": [["d20", 15], ["d12", 4], ["d8", 6]], "total": 26, "status": "with_hope", "hope": 15, "fear": 4, "modifier": 1})"_json);
  }
  {
    // Disadvantage takes a d6 away, whatever the advantage die would be.
    ScriptedSource source({3, 9, 5});
    // Here the d6 is subtracted: 3 + 9 - 5 - 2 = 5. Fear 9 above hope 3 gives with_fear.
    DualityTest test{12, 10, -1, 8, -2, 0};
    EXPECT_EQ(roll_duality_test(test, source),
              R"({"rolls": [["d12", 3], ["d10", 9], ["d6", 5]], "total": 5, "status": "with_fear", "hope": 3, "fear": 9, "modifier": 0})"_json);
  }
}

// From the cases: 1 is always crit and 100 always fumble. 96 to 99 are a fumble only when the dc
// is under 50. Otherwise a value at most dc/5 is extreme, at most dc/2 hard and at most dc
// regular, so 96 against 99 is a regular success.
TEST(BotPercentileTest, StatusThresholds) {
  struct Case {
    int value;
    int dc;
    const char* status;
  };
  const std::vector<Case> cases = {
      {1, 50, "crit"},          {1, 1, "crit"},
      {100, 90, "fumble"},      {100, 100, "fumble"},
      {96, 49, "fumble"},       {99, 10, "fumble"},
      {96, 50, "failure"},      {96, 99, "regular_success"},
      {10, 50, "extreme_success"}, {11, 50, "hard_success"},
      {25, 50, "hard_success"}, {26, 50, "regular_success"},
      {50, 50, "regular_success"}, {51, 50, "failure"},
      // A fifth or a half of a small value rounds down to nothing.
      {2, 3, "regular_success"}, {2, 4, "hard_success"},
  };
  for (const auto& c : cases) EXPECT_EQ(percentile_status(c.value, c.dc), c.status) << c.value << " vs " << c.dc;
  // A tens face of 10 and a units face of 10 each count as 0, and a reading of 00 is 100: (10, 1)
  // reads 01 and (1, 10) reads 10.
  EXPECT_EQ(percentile_value(10, 10), 100);
  EXPECT_EQ(percentile_value(10, 1), 1);
  EXPECT_EQ(percentile_value(1, 10), 10);
  EXPECT_EQ(percentile_value(9, 9), 99);
}

// The first die is the tens and the second the units. Each further die is another tens die paired
// with that same units die.
TEST(BotPercentileTest, ExtraTensDiceShareTheUnitsDie) {
  {
    // Bonus die: 73 or 23, the lower counts.
    ScriptedSource source({7, 3, 2});
    EXPECT_EQ(roll_percentile_test({1, 60, 0}, source),
              R"({"rolls": [["d10", 7], ["d10", 3], ["d10", 2]], "total": 23, "dc": 60, "status": "hard_success", "modifier": 0})"_json);
  }
  {
    // Two penalty dice: 23, 73 or 93, the higher counts.
    ScriptedSource source({2, 3, 7, 9});
    EXPECT_EQ(roll_percentile_test({-2, 60, 0}, source),
              R"({"rolls": [["d10", 2], ["d10", 3], ["d10", 7], ["d10", 9]], "total": 93, "dc": 60, "status": "failure", "modifier": 0})"_json);
  }
  {
    // Both faces of 10 read as 00, which is 100 and a fumble against any dc.
    ScriptedSource source({10, 10});
    EXPECT_EQ(roll_percentile_test({0, 40, 0}, source),
              R"({"rolls": [["d10", 10], ["d10", 10]], "total": 100, "dc": 40, "status": "fumble", "modifier": 0})"_json);
  }
  {
    // A free roll has no value to beat: no status unless it is 01 or 100.
    ScriptedSource plain({4, 2});
    // With no dc the result has neither a "dc" nor a "status" key.
    EXPECT_EQ(roll_percentile_test({0, std::nullopt, 0}, plain), R"({"rolls": [["d10", 4], ["d10", 2]], "total": 42, "modifier": 0})"_json);
    ScriptedSource crit({10, 1});
    EXPECT_EQ(roll_percentile_test({0, std::nullopt, 0}, crit)["status"], "crit");
  }
}

TEST(BotOtherFamilies, ExactResults) {
  {
    ScriptedSource source({5, 8});
    // The total is 5 + 8 - 1 = 12, and the bonus is echoed.
    EXPECT_EQ(roll_dice({{8, 8}, -1}, source), R"({"rolls": [["d8", 5], ["d8", 8]], "bonus": -1, "total": 12})"_json);
  }
  {
    ScriptedSource source({1, 2, 3, 3});
    // Faces 1, 2 and 3 read as -1, 0 and +1. The total adds the first field to their sum, 1 - 2 =
    // -1, while 3 is only echoed as modifier.
    EXPECT_EQ(roll_fate({-2, 3}, source), R"({"rolls": [-1, 0, 1, 1], "total": -1, "modifier": 3})"_json);
  }
  {
    ScriptedSource source({1, 2, 3, 4, 5, 6});
    json faces = json::array();
    for (int i = 0; i < 3; ++i) {
      // Each call takes two faces from the shared source, so three calls read faces 1 to 6 once
      // each: 1 is a light complication, 2 a heavy one, 3 and 4 are blank, and 5 and 6 are
      // opportunities.
      json rolls = roll_plot({2}, source)["rolls"];
      faces.insert(faces.end(), rolls.begin(), rolls.end());
    }
    EXPECT_EQ(faces, R"(["light_complication", "heavy_complication", "blank", "blank", "opportunity", "opportunity"])"_json);
  }
  {
    ScriptedSource source({20, 2, 9, 10});
    // A face at or under expertise 2 scores two successes and a face at or under target 9 scores
    // one, so 2 gives two, 9 gives one and 10 gives none, 3 in all. The 20 counts as the one
    // complication.
    EXPECT_EQ(roll_2d20_check({4, 2, 9, 0}, source),
              R"({"rolls": [{"total": 20}, {"total": 2}, {"total": 9}, {"total": 10}], "successes": 3, "complications": 1, "expertise": 2, "target": 9, "modifier": 0})"_json);
  }
  {
    // Expertise first: a 1 with expertise 1 is two successes even with no target.
    ScriptedSource source({1});
    EXPECT_EQ(roll_2d20_check({1, 1, 0, 0}, source)["successes"], 2);
  }
  {
    ScriptedSource source({1, 2, 3, 4, 5, 6});
    // The six faces come back as six d6 entries, next to the weapon name and id that were passed
    // in.
    EXPECT_EQ(roll_combat_damage({6, "Hunting Rifle", "17"}, source),
              R"({"rolls": [["d6", 1], ["d6", 2], ["d6", 3], ["d6", 4], ["d6", 5], ["d6", 6]], "damage": 5, "burst": 2, "weapon": "Hunting Rifle", "id": "17"})"_json);
  }
}

}  // namespace
}  // namespace tomewright::bot
