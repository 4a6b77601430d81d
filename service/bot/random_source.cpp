#include "bot/random_source.h"

#include <sodium.h>

#include <stdexcept>

namespace tomewright::bot {
namespace {

class SodiumRandomSource final : public RandomSource {
public:
  SodiumRandomSource() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
  }
  std::uint32_t below(std::uint32_t upper) override { return randombytes_uniform(upper); }
};

}  // namespace

RandomSource& system_random() {
  static SodiumRandomSource source;
  return source;
}

// splitmix64: small, fast and well distributed, which is all a test needs.
std::uint64_t SeededRandomSource::next() {
  std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint32_t SeededRandomSource::below(std::uint32_t upper) {
  if (upper <= 1) return 0;
  // Draws past the largest multiple of `upper` are thrown away, so every
  // result is equally likely (no modulo bias).
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % upper;
  std::uint64_t x;
  do {
    x = next();
  } while (x >= limit);
  return static_cast<std::uint32_t>(x % upper);
}

int roll_die(RandomSource& source, int faces) {
  return 1 + static_cast<int>(source.below(static_cast<std::uint32_t>(faces)));
}

}  // namespace tomewright::bot
