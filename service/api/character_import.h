#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace tomewright::api {

// What a D&D Beyond character export tells about a character, as the members
// of a D&D creation form plus the numbers the form has no field for:
// {form: {name, race|species, subrace|legacy, main_class}, classes: {key: level},
//  abilities: {str...: score}, health: {current, max, temp}}. Keys that the
// edition's reference table does not know are left out. Nothing when the
// document is not a character export at all.
std::optional<nlohmann::json> read_beyond_export(const nlohmann::json& document, std::string_view provider);

}  // namespace tomewright::api
