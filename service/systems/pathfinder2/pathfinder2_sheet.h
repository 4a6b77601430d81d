#pragma once

#include <nlohmann/json.hpp>

#include "systems/sheet_document.h"

namespace tomewright::systems::pathfinder2 {

// The printed sheet of a Pathfinder 2 character in the reader's language.
SheetDocument sheet_document(const nlohmann::json& record, const SheetInputs& inputs);

}  // namespace tomewright::systems::pathfinder2
