#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

// A catalogue spell as the edition's spells tab reads it (names in `locale`).
nlohmann::json catalogue_spell_json(Edition edition, const nlohmann::json& spell, std::string_view locale);

// A character's spell: the stored entry ({id, spell_id, ready_to_use,
// prepared_by, notes, spell_ability}) joined with its catalogue spell.
// `data` is set for spells granted by features (static spells).
nlohmann::json character_spell_json(Edition edition, const nlohmann::json& stored, const nlohmann::json& spell,
                                    std::string_view locale, const nlohmann::json* data = nullptr);

}  // namespace tomewright::systems::dnd
