#pragma once

#include <string_view>

namespace tomewright::systems::dnd {

// The two editions share one rules core; where their rules part, the core
// asks which one a record belongs to.
enum class Edition { dnd5, dnd2024 };

inline std::string_view provider_of(Edition edition) { return edition == Edition::dnd5 ? "dnd5" : "dnd2024"; }

}  // namespace tomewright::systems::dnd
