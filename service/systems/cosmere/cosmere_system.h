/*
 * Exposes a factory that creates the cosmere game system.
 */
#pragma once

#include <memory>

#include "systems/system.h"

namespace tomewright::systems::cosmere {

std::unique_ptr<GameSystem> make_system();

}  // namespace tomewright::systems::cosmere
