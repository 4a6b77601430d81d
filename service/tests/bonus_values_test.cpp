/*
 * Unit tests of the bonus helpers over a plain JSON record. They cover summing static, dynamic and
 * formula entries per dotted target, `set` entries, caller-supplied names that win over record
 * members, the formula grammar with its limits, and bonus lists of odd shapes, which yield no
 * value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "systems/bonus_values.h"

namespace tomewright::systems {
namespace {

using nlohmann::json;

// Gives level 5, proficiency bonus 3 and strength 16 to every record built here.
json record_with(json bonuses) {
  return {{"level", 5}, {"proficiency_bonus", 3}, {"abilities", {{"str", 16}}}, {"active_bonuses", std::move(bonuses)}};
}

TEST(BonusValues, SumsStaticDynamicAndFormulaEntriesOfOneTarget) {
  json record = record_with(json::array({
      {{"id", 1}, {"value", {{"armor_class", 1}, {"abilities", {{"str", 2}}}}}},
      {{"id", 2}, {"value", json::object()}, {"dynamic_value", {{"armor_class", "proficiency_bonus"}}}},
      {{"id", 3}, {"value", {{"armor_class", {{"type", "add"}, {"value", "2 * level - 8"}}}}}},
  }));
  // 1 from the static value, 3 from `proficiency_bonus` through `dynamic_value`, and 2 from the
  // formula 2*5-8 make 6.
  EXPECT_EQ(bonus_total(record, "armor_class"), 1 + 3 + 2.0);
  EXPECT_EQ(bonus_total(record, "abilities.str"), 2.0);
  // A target no entry touches gives nullopt, not 0.
  EXPECT_EQ(bonus_total(record, "abilities.dex"), std::nullopt);
  EXPECT_EQ(bonus_total(record, "speed"), std::nullopt);
}

TEST(BonusValues, SetEntriesOverrideAndAreNotAdded) {
  json record = record_with(json::array({
      {{"value", {{"speed", {{"type", "set"}, {"value", "20"}}}}}},
      {{"value", {{"speed", {{"type", "set"}, {"value", "level * 10"}}}}}},
  }));
  // Expects 50, which is level*10 at level 5: neither 20 nor the sum 70.
  EXPECT_EQ(bonus_override(record, "speed"), 50.0);
  // `set` entries never count toward the total, so the total is empty.
  EXPECT_EQ(bonus_total(record, "speed"), std::nullopt);
}

TEST(BonusValues, CallerNamesWinOverRecordMembers) {
  json record = record_with(json::array({{{"dynamic_value", {{"initiative", "proficiency_bonus"}}}}}));
  // The names map supplies 4 while the record has 3, and the result is 4.
  EXPECT_EQ(bonus_total(record, "initiative", {{"proficiency_bonus", 4}}), 4.0);
}

TEST(BonusValues, Formulas) {
  json record = {{"level", 4}, {"abilities", {{"dex", {{"modifier", 2}}}}}, {"name", "Ann"}};
  struct Case {
    const char* formula;
    std::optional<double> expected;
  };
  // Covers unary minus with `*` before `-`: 1+6-(-1)=8. "abilities.dex" resolves to the nested
  // modifier 2, while a text value, a division by zero, an unknown name or broken syntax each give
  // nullopt.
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
  // A 300-digit number must also give nullopt.
  EXPECT_EQ(evaluate_formula(std::string(300, '1'), record), std::nullopt);
  // 5000 nested parentheses must give nullopt.
  EXPECT_EQ(evaluate_formula(std::string(5000, '(') + "1" + std::string(5000, ')'), record), std::nullopt);
}

TEST(BonusValues, FunctionsAndComparisons) {
  json record = {{"level", 4}};
  const FormulaNames names{{"dex", 3}, {"str", -1}, {"no_armor", 1}};
  struct Case {
    const char* formula;
    std::optional<double> expected;
  };
  // Worked cases: MAX(3,1)*2+1=7. "level > 4 == 0" is (4>4)==0, which is 1, so `>` binds before
  // `==`. Function names work in either case.
  const Case cases[] = {
      {"if(no_armor, 2, 0)", 2},
      {"if(level >= 5, 10, 5)", 5},
      {"IF(level < 5, dex, str)", 3},
      {"SUM(1, 2, level)", 7},
      {"sum(dex)", 3},
      {"MAX(str, dex, 1)", 3},
      {"MIN(str, dex)", -1},
      {"MAX(dex, 1) * 2 + if(level == 4, 1, 0)", 7},
      {"level != 4", 0},
      {"level <= 4", 1},
      {"level > 4 == 0", 1},
      {"if(dex > str, SUM(1, MAX(2, 3)), 0)", 4},
      // Malformed calls give nothing rather than a guess.
      {"if(1, 2)", std::nullopt},
      {"if(1, 2, 3, 4)", std::nullopt},
      {"MAX()", std::nullopt},
      {"SUM(1,)", std::nullopt},
      {"SUM(1 2)", std::nullopt},
      {"MAX(1, 2", std::nullopt},
      {"pow(2, 3)", std::nullopt},
      {"if(0, 1 / 0, 1)", std::nullopt},
      {"level <> 4", std::nullopt},
      {"level =< 4", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluate_formula(c.formula, record, names), c.expected) << c.formula;
  // Nesting is bounded: 30 calls deep still evaluate, 35 do not.
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "MAX(";
    return text + "1" + std::string(depth, ')');
  };
  // 30 nested MAX calls give 1; 35 give nullopt.
  EXPECT_EQ(evaluate_formula(nested(30), record, names), 1);
  EXPECT_EQ(evaluate_formula(nested(35), record, names), std::nullopt);
  std::string args = "SUM(1";
  for (int i = 0; i < 20; ++i) args += ",1";
  // 21 arguments are refused, while four are accepted.
  EXPECT_EQ(evaluate_formula(args + ")", record, names), std::nullopt);  // too many arguments
  EXPECT_EQ(evaluate_formula("SUM(1,1,1,1)", record, names), 4);
}

TEST(BonusValues, IgnoresOddShapes) {
  // Covers a null list, a string, an array of scalars, an entry whose `value` is a string, and a
  // boolean bonus.
  for (json bonuses : {json(nullptr), json("x"), json::array({1, "a", json::array()}),
                       json::array({{{"value", "armor_class"}}}), json::array({{{"value", {{"armor_class", true}}}}})}) {
    EXPECT_EQ(bonus_total(record_with(bonuses), "armor_class"), std::nullopt) << bonuses.dump();
  }
  // The record itself is an array here, not an object.
  EXPECT_EQ(bonus_total(json::array(), "armor_class"), std::nullopt);
}

}  // namespace
}  // namespace tomewright::systems
