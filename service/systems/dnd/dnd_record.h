#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "i18n/messages.h"

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

// A first-level character from the creation form. Throws FormRefused for a
// key that is not in the client's reference tables, std::invalid_argument
// for a missing or blank name.
nlohmann::json create_record(Edition edition, const nlohmann::json& form, std::string_view locale);

// Folds the inputs a full update may carry (`abilities`, `selected_skills`,
// `classes`, the three damage-condition lists ...) into the record and
// derives every rules value the sheet shows. Never throws on odd members.
void recompute_record(nlohmann::json& record, Edition edition);

// Why the record's class levels cannot be saved: a total above 20, or a
// class at its subclass's level without one. Nothing when they can.
std::optional<i18n::Message> class_levels_refusal(const nlohmann::json& record, Edition edition);

}  // namespace tomewright::systems::dnd
