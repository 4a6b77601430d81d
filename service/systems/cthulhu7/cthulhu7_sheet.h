#pragma once

#include <nlohmann/json.hpp>

#include "systems/sheet_document.h"

namespace tomewright::systems::cthulhu7 {

// The printed sheet: characteristics and skills with their half and fifth,
// the pools, attacks, backstory, equipment and notes, as the sheet's tabs order them.
SheetDocument sheet_document(const nlohmann::json& record, const SheetInputs& inputs);

}  // namespace tomewright::systems::cthulhu7
