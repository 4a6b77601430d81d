#include <gtest/gtest.h>

#include <array>

#include "bot/families.h"
#include "bot/random_source.h"

namespace tomewright::bot {
namespace {

// Bounds are several standard deviations wide: a sound generator never
// fails them, a biased or stuck one does.
constexpr int k_rolls = 60000;

TEST(BotStatistics, TheServiceD20IsUniform) {
  std::array<int, 21> counts{};
  RandomSource& source = system_random();
  for (int i = 0; i < k_rolls; ++i) {
    int value = roll_die(source, 20);
    ASSERT_TRUE(value >= 1 && value <= 20) << value;
    ++counts[value];
  }
  // 3000 expected per face, standard deviation about 53.
  for (int face = 1; face <= 20; ++face) {
    EXPECT_GT(counts[face], 2700) << "face " << face;
    EXPECT_LT(counts[face], 3300) << "face " << face;
  }
}

TEST(BotStatistics, AdvantageKeepsTheBestAndDisadvantageTheWorst) {
  RandomSource& source = system_random();
  auto mean_of = [&](int advantage) {
    long sum = 0;
    for (int i = 0; i < k_rolls / 4; ++i) sum += roll_d20_test({advantage, 0, 0}, source)["final_roll"].get<int>();
    return static_cast<double>(sum) / (k_rolls / 4);
  };
  // Exact means: 10.5 plain, 13.825 keep-best of two, 7.175 keep-worst of two.
  EXPECT_NEAR(mean_of(0), 10.5, 0.35);
  EXPECT_NEAR(mean_of(1), 13.825, 0.3);
  EXPECT_NEAR(mean_of(-1), 7.175, 0.3);
  EXPECT_GT(mean_of(3), mean_of(1));
}

TEST(BotStatistics, FateAndPercentileDiceCoverTheirRange) {
  RandomSource& source = system_random();
  std::array<int, 3> fate{};
  for (int i = 0; i < k_rolls / 4; ++i) {
    const nlohmann::json result = roll_fate({0, 0}, source);
    for (const auto& die : result["rolls"]) ++fate[die.get<int>() + 1];
  }
  for (int count : fate) EXPECT_NEAR(count, k_rolls / 3, 600);

  std::array<int, 101> percent{};
  long sum = 0;
  for (int i = 0; i < k_rolls; ++i) {
    int value = roll_percentile_test({0, std::nullopt, 0}, source)["total"].get<int>();
    ASSERT_TRUE(value >= 1 && value <= 100) << value;
    ++percent[value];
    sum += value;
  }
  EXPECT_NEAR(static_cast<double>(sum) / k_rolls, 50.5, 0.7);
  for (int value = 1; value <= 100; ++value) EXPECT_GT(percent[value], 400) << value;
}

TEST(BotStatistics, TheSeededSourceIsReproducibleAndUnbiased) {
  SeededRandomSource a(42);
  SeededRandomSource b(42);
  SeededRandomSource c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    auto x = a.below(1000);
    EXPECT_EQ(x, b.below(1000));
    differs = differs || x != c.below(1000);
  }
  EXPECT_TRUE(differs);
  // With this bound, the remainder of a plain 32-bit draw would land in the
  // lower half of the range 62.5% of the time instead of 50%.
  SeededRandomSource source(7);
  const std::uint32_t upper = 3u << 30;
  int low = 0;
  for (int i = 0; i < k_rolls; ++i) {
    auto x = source.below(upper);
    ASSERT_LT(x, upper);
    if (x < upper / 2) ++low;
  }
  EXPECT_NEAR(low, k_rolls / 2, 900);
}

}  // namespace
}  // namespace tomewright::bot
