/*
 * Maps provider names to GameSystem objects built by each system's factory and held in one static
 * array. find_system scans that array in a line, comparing each system's own provider().
 * providers() hands out the fixed list of names.
 */
#include <array>
#include <memory>

#include "systems/dnd/dnd_system.h"
#include "systems/generic_system.h"
#include "systems/cosmere/cosmere_system.h"
#include "systems/cthulhu7/cthulhu7_system.h"
#include "systems/daggerheart/daggerheart_system.h"
#include "systems/dc20/dc20_system.h"
#include "systems/fallout/fallout_system.h"
#include "systems/fate/fate_system.h"
#include "systems/pathfinder2/pathfinder2_system.h"

namespace tomewright::systems {
namespace {


// find_system compares against system->provider(), not against this list. So a name here is found
// only if some factory reports that same name.
constexpr std::array<std::string_view, 9> k_providers{"dnd5", "dnd2024", "pathfinder2", "daggerheart", "fate",
                                                      "fallout", "cosmere", "dc20", "cthulhu7"};

// Built once, before any thread asks (function-local static), and never changed.
const std::array<std::unique_ptr<GameSystem>, 9>& registry() {
  static const std::array<std::unique_ptr<GameSystem>, 9> systems{
      dnd::make_dnd5_system(),
      dnd::make_dnd2024_system(),
      pathfinder2::make_system(),
      daggerheart::make_system(),
      fate::make_system(),
      fallout::make_system(),
      cosmere::make_system(),
      dc20::make_system(),
      cthulhu7::make_system(),
  };
  return systems;
}

}  // namespace

// An unknown provider gives nullptr. The returned pointer stays valid for the life of the program,
// because the static array never changes.
const GameSystem* find_system(std::string_view provider) {
  for (const auto& system : registry()) {
    if (system->provider() == provider) return system.get();
  }
  return nullptr;
}

// The span views a constexpr array of static storage, so it never dangles.
std::span<const std::string_view> providers() { return k_providers; }

}  // namespace tomewright::systems
