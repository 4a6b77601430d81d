#pragma once

#include <cstdint>
#include <string_view>

namespace tomewright::systems {

// Marks a feature entry that a catalogue made, and holds its texts in every
// language; the reply turns them into the reader's own.
inline constexpr const char* k_catalogue_texts = "catalogue_texts";

// The same number for a slug on every rebuild, so a feature's address holds
// across reloads; kept within 31 bits for readers that take ids as numbers.
inline std::int64_t stable_feature_id(std::string_view slug) {
  std::uint32_t hash = 2166136261u;
  for (char c : slug) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int64_t>(hash & 0x7fffffffu);
}

}  // namespace tomewright::systems
