#pragma once

#include <nlohmann/json.hpp>

namespace tomewright::systems::daggerheart {

// Rebuilds `features` from the catalogues: the ancestry's (or a mixed
// ancestry's two chosen) features, the community's, each class's up to the
// level, each subclass's up to its mastery rank, the loadout's domain cards
// and the active beastform's features. The player's `used_count`, `value` and
// `active` stay per slug; entries the catalogues did not make are kept.
void assemble_features(nlohmann::json& record);

// The slugs of the character's ancestry features: the mixed ancestry's
// choice when it made one, else the heritage's two.
nlohmann::json ancestry_feature_slugs(const nlohmann::json& record);

// The beastform entry the character's numbers come from, with an upgraded
// beast's bonuses laid over its base form; null in natural form.
nlohmann::json active_form(const nlohmann::json& record);

// `attacks`: the active form's attack in beastform, else each weapon in use,
// rolled with the weapon's trait plus `attack` bonuses and proficiency dice.
nlohmann::json build_attacks(const nlohmann::json& record, int proficiency, int attack_bonus);

}  // namespace tomewright::systems::daggerheart
