#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

#include "systems/catalogue_features.h"
#include "systems/dnd/dnd_derived.h"
#include "systems/dnd/dnd_spellcasting.h"

namespace tomewright::systems::dnd {

// Rebuilds `features` from service/data/dnd/features.json for the record's
// origin, classes and subclasses (and, in dnd2024, its chosen feats), keeping
// the player's `value`, `used_count` and `active` per slug and every entry the
// catalogue did not make. Then applies what the service itself owns: expertise
// doubles the proficiency of the chosen skills, the Defense fighting style
// adds 1 to an armoured character's AC. Runs after skills and AC are derived.
void assemble_features(nlohmann::json& record, const Derived& derived, const std::vector<ClassLevel>& classes);

using systems::k_catalogue_texts;

}  // namespace tomewright::systems::dnd
