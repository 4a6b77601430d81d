/*
 * Factories for the dnd5 and dnd2024 game systems, each returned as an owned GameSystem.
 */
#pragma once

#include <memory>

#include "systems/system.h"

namespace tomewright::systems::dnd {

std::unique_ptr<GameSystem> make_dnd5_system();
std::unique_ptr<GameSystem> make_dnd2024_system();

}  // namespace tomewright::systems::dnd
