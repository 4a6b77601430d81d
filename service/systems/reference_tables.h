#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tomewright::systems {

// A system's reference table as the client ships it (client/systems/...),
// read once and kept: creation forms are checked against the same keys the
// client offers. An empty object when the file is missing.
const nlohmann::json& reference_table(std::string_view relative_path);

// The entry `key` of the table member `member`, or nullptr.
const nlohmann::json* reference_entry(const nlohmann::json& table, std::string_view member, std::string_view key);

// An entry's localized `name` in `locale`, falling back to English, then to `fallback`.
std::string localized_name(const nlohmann::json* entry, std::string_view locale, std::string_view fallback = {});
std::string localized_text(const nlohmann::json& text, std::string_view locale);

// A form key that must name an entry of the table when set: absent, null and
// "" read as none; anything else unknown is refused with the member's name.
std::string checked_key(const nlohmann::json& form, std::string_view name, const nlohmann::json& table,
                        std::string_view member);

}  // namespace tomewright::systems
