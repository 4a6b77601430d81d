#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "systems/bonus_values.h"

namespace tomewright::systems {
namespace {

using nlohmann::json;

json record_with(json bonuses) {
  return {{"level", 5}, {"proficiency_bonus", 3}, {"abilities", {{"str", 16}}}, {"active_bonuses", std::move(bonuses)}};
}

TEST(BonusValues, SumsStaticDynamicAndFormulaEntriesOfOneTarget) {
  json record = record_with(json::array({
      {{"id", 1}, {"value", {{"armor_class", 1}, {"abilities", {{"str", 2}}}}}},
      {{"id", 2}, {"value", json::object()}, {"dynamic_value", {{"armor_class", "proficiency_bonus"}}}},
      {{"id", 3}, {"value", {{"armor_class", {{"type", "add"}, {"value", "2 * level - 8"}}}}}},
  }));
  EXPECT_EQ(bonus_total(record, "armor_class"), 1 + 3 + 2.0);
  EXPECT_EQ(bonus_total(record, "abilities.str"), 2.0);
  EXPECT_EQ(bonus_total(record, "abilities.dex"), std::nullopt);
  EXPECT_EQ(bonus_total(record, "speed"), std::nullopt);
}

TEST(BonusValues, SetEntriesOverrideAndAreNotAdded) {
  json record = record_with(json::array({
      {{"value", {{"speed", {{"type", "set"}, {"value", "20"}}}}}},
      {{"value", {{"speed", {{"type", "set"}, {"value", "level * 10"}}}}}},
  }));
  EXPECT_EQ(bonus_override(record, "speed"), 50.0);
  EXPECT_EQ(bonus_total(record, "speed"), std::nullopt);
}

TEST(BonusValues, CallerNamesWinOverRecordMembers) {
  json record = record_with(json::array({{{"dynamic_value", {{"initiative", "proficiency_bonus"}}}}}));
  EXPECT_EQ(bonus_total(record, "initiative", {{"proficiency_bonus", 4}}), 4.0);
}

TEST(BonusValues, Formulas) {
  json record = {{"level", 4}, {"abilities", {{"dex", {{"modifier", 2}}}}}, {"name", "Ann"}};
  struct Case {
    const char* formula;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"2", 2},
      {"-1", -1},
      {"2 * level", 8},
      {"(level + 2) / 3", 2},
      {"1 + 2 * 3 - -1", 8},
      {"abilities.dex", 2},
      {"level / 0", std::nullopt},
      {"name", std::nullopt},          // not a number
      {"unknown + 1", std::nullopt},   // unknown name
      {"2 +", std::nullopt},
      {"(1", std::nullopt},
      {"1 1", std::nullopt},
      {"system('x')", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluate_formula(c.formula, record), c.expected) << c.formula;
  EXPECT_EQ(evaluate_formula(std::string(300, '1'), record), std::nullopt);
  EXPECT_EQ(evaluate_formula(std::string(5000, '(') + "1" + std::string(5000, ')'), record), std::nullopt);
}

TEST(BonusValues, IgnoresOddShapes) {
  for (json bonuses : {json(nullptr), json("x"), json::array({1, "a", json::array()}),
                       json::array({{{"value", "armor_class"}}}), json::array({{{"value", {{"armor_class", true}}}}})}) {
    EXPECT_EQ(bonus_total(record_with(bonuses), "armor_class"), std::nullopt) << bonuses.dump();
  }
  EXPECT_EQ(bonus_total(json::array(), "armor_class"), std::nullopt);
}

}  // namespace
}  // namespace tomewright::systems
