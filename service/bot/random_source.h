#pragma once

#include <cstdint>

namespace tomewright::bot {

// Where the dice get their numbers. The service uses the operating system's
// generator through libsodium; tests and benchmarks put in a seeded one.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  // A whole number in [0, upper), every value equally likely; upper >= 1.
  virtual std::uint32_t below(std::uint32_t upper) = 0;
};

// libsodium's randombytes_uniform: unbiased and safe to share between threads.
// Throws std::runtime_error if libsodium cannot be initialised.
RandomSource& system_random();

// Reproducible: the same seed gives the same rolls. Not for real play.
class SeededRandomSource final : public RandomSource {
public:
  explicit SeededRandomSource(std::uint64_t seed) : m_state(seed) {}
  std::uint32_t below(std::uint32_t upper) override;

private:
  std::uint64_t next();
  std::uint64_t m_state;
};

// 1 to faces.
int roll_die(RandomSource& source, int faces);

}  // namespace tomewright::bot
