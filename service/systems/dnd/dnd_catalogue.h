#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

// The D&D catalogues under service/data/, read once on first use and shared
// read-only between threads. A missing file reads as an empty list.

// service/data/dnd/spells.json: every spell of both editions.
const nlohmann::json& spell_list();
const nlohmann::json* find_spell(std::string_view slug);

// service/data/dnd/feats.json.
const nlohmann::json& feat_list();
const nlohmann::json* find_feat(std::string_view slug);

// service/data/dnd/beastforms.json.
const nlohmann::json* find_beastform(std::string_view key);

// service/data/dnd/craft.json: tool slug → items it makes.
const nlohmann::json& craft_recipes();

// service/data/items/<provider>.json's items.
const nlohmann::json& item_list(Edition edition);
const nlohmann::json* find_item(Edition edition, std::string_view slug);

}  // namespace tomewright::systems::dnd
