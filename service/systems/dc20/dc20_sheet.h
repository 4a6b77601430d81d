#pragma once

#include <nlohmann/json.hpp>

#include "systems/sheet_document.h"

namespace tomewright::systems::dc20 {

// The printed sheet of a DC20 character in the reader's language.
SheetDocument sheet_document(const nlohmann::json& record, const SheetInputs& inputs);

}  // namespace tomewright::systems::dc20
