#pragma once

#include <nlohmann/json.hpp>

#include "systems/sheet_document.h"

namespace tomewright::systems::fallout {

// The printed sheet: attributes, skills with their target numbers, the combat
// numbers, attacks, perks, equipment and notes, as the sheet's tabs order them.
SheetDocument sheet_document(const nlohmann::json& record, const SheetInputs& inputs);

}  // namespace tomewright::systems::fallout
