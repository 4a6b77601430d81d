#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/messages.h"

namespace tomewright::systems::cosmere {

// The talent trees of service/data/cosmere/talents.json: `trees` holds the
// groups "ancestry", "heroic", "radiant" and "surge", each key → root node; a
// node has `id`, `title` and `description` (Localized texts) and may have
// `feats` (its children). Radiant roots also name their two `surges`.
const nlohmann::json& talent_catalogue();

// The talents the record holds that the catalogue still knows, in the order taken.
std::vector<std::string> held_talents(const nlohmann::json& record);

// The root id of a heroic path's tree: the key talent every character of that
// path starts with. Empty when the catalogue has no such path.
std::string key_talent(std::string_view path);

// Surge keys the held radiant roots grant, in catalogue order.
std::vector<std::string> granted_surges(const nlohmann::json& record);
bool holds_radiant_root(const nlohmann::json& record);

// The surge's attribute (for its skill), empty for an unknown surge.
std::string surge_attribute(std::string_view surge);

// Why a talent cannot be taken or given up now; nothing when it can.
std::optional<i18n::Message> refuse_taking(const nlohmann::json& record, std::string_view id);
std::optional<i18n::Message> refuse_giving_up(const nlohmann::json& record, std::string_view id);

// Held talents as sheet features (origin and origin value from the tree they
// belong to), with their texts in every language for the reply to pick from.
nlohmann::json talent_features(const nlohmann::json& record);

// Singer forms the record's talents open, key → {name, description} as
// Localized texts; dullform and mateform are always open.
nlohmann::json open_singer_forms(const nlohmann::json& record);

}  // namespace tomewright::systems::cosmere
