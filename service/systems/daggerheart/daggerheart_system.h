/*
 * Declares the factory that builds the Daggerheart rules as a GameSystem.
 */
#pragma once

#include <memory>

#include "systems/system.h"

namespace tomewright::systems::daggerheart {

std::unique_ptr<GameSystem> make_system();

}  // namespace tomewright::systems::daggerheart
