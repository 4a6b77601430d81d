#pragma once

#include <nlohmann/json.hpp>

#include "systems/sheet_document.h"

namespace tomewright::systems::daggerheart {

// The printed sheet of a Daggerheart character in the reader's language.
SheetDocument sheet_document(const nlohmann::json& record, const SheetInputs& inputs);

}  // namespace tomewright::systems::daggerheart
