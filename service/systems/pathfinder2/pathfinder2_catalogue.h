#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace tomewright::systems::pathfinder2 {

// The Pathfinder 2 catalogues under service/data/pathfinder2, read once on
// first use and shared read-only between threads. A missing file reads as an
// empty list.

// spells.json "spells": catalogue spells (cantrips, ranks 1-10, focus spells).
const nlohmann::json& spell_list();
const nlohmann::json* find_spell(std::string_view id);

// feats.json "feats" and "tags" (tag key → localized label).
const nlohmann::json& feat_list();
const nlohmann::json& feat_tags();
const nlohmann::json* find_feat(std::string_view id);

// features.json "features": what ancestries, heritages, classes and
// subclasses grant by level. Each entry: slug, origin (static_race,
// static_subrace, static_class, static_subclass), owner (race, race/subrace,
// class or class/subclass key), level, title, description (localized), and
// optionally limit and limit_refresh.
const nlohmann::json& feature_list();

// pet_feats.json "feats": pet and familiar abilities (slug, title,
// description, origin "pet" or "familiar").
const nlohmann::json& pet_feat_list();
const nlohmann::json* find_pet_feat(std::string_view slug);

// animals.json "animals": animal companion kind → its statistics.
const nlohmann::json& animal_kinds();
const nlohmann::json* find_animal(std::string_view kind);

// backgrounds.json "backgrounds": background key → boosts and trained skills.
const nlohmann::json* find_background(std::string_view key);

}  // namespace tomewright::systems::pathfinder2
