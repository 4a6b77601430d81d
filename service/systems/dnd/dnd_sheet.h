#pragma once

#include <nlohmann/json.hpp>

#include "systems/dnd/dnd_edition.h"
#include "systems/sheet_document.h"

namespace tomewright::systems::dnd {

// The printed sheet of either edition, in the order the sheet shows its blocks.
SheetDocument sheet_document(const nlohmann::json& record, Edition edition, const SheetInputs& inputs);

}  // namespace tomewright::systems::dnd
