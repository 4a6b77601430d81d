/*
 * Exposes the factory that builds the cthulhu7 game system behind the GameSystem interface.
 */
#pragma once

#include <memory>

#include "systems/system.h"

namespace tomewright::systems::cthulhu7 {

std::unique_ptr<GameSystem> make_system();

}  // namespace tomewright::systems::cthulhu7
