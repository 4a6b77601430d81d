#pragma once

#include <nlohmann/json.hpp>

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

// dnd2024: a druid who takes a beastform from its natural form gains
// temporary hit points equal to its druid level, when that is more than it
// has. Recomputes run on every save, so the record keeps the form the last
// one saw (`beastform_before`) and only the step from none to a form counts.
void grant_beastform_hit_points(nlohmann::json& record, Edition edition);

}  // namespace tomewright::systems::dnd
