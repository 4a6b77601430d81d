#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tomewright::systems {

// Records are edited by head-only updates that store whatever the client sent,
// so every read tolerates a missing member or one of the wrong type.

const nlohmann::json* find_member(const nlohmann::json& object, std::string_view name);

// A whole number (a float is rounded), or `fallback`; kept within ±1,000,000
// so later arithmetic cannot overflow.
int int_member(const nlohmann::json& object, std::string_view name, int fallback = 0);
int int_value(const nlohmann::json& value, int fallback = 0);

std::string string_member(const nlohmann::json& object, std::string_view name);

// The member when it is an object (or array), else an empty one.
nlohmann::json object_member(const nlohmann::json& object, std::string_view name);
nlohmann::json array_member(const nlohmann::json& object, std::string_view name);

// A form member that must be absent, null, empty or a string; a value of any
// other type is refused like an unknown key.
std::string optional_key(const nlohmann::json& form, std::string_view name);

}  // namespace tomewright::systems

namespace tomewright::systems {

// What the record's enabled bonuses add to one target, rounded; 0 for none.
int bonus_points(const nlohmann::json& record, std::string_view target);

// The current ISO-8601 UTC time: sheets refresh their working copies when a
// record's `updated_at` changes.
std::string current_timestamp();

}  // namespace tomewright::systems
