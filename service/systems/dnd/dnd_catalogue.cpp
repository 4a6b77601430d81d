/*
 * Loads each D&D catalogue as a JSON array the first time its accessor runs and keeps it in a
 * function-local static, so later calls reuse the same parsed value. Lookups walk that array in
 * order and return a pointer into it, which stays valid for the life of the program. Items are
 * kept as two lists, one per edition.
 */
#include "systems/dnd/dnd_catalogue.h"

#include <string>

#include "catalogues/data_files.h"
#include "systems/record_reading.h"

namespace tomewright::systems::dnd {
namespace {

using nlohmann::json;

json load_list(const std::string& relative, const char* member) {
  return catalogues::load_data_member(relative, member, json::array());
}

// An empty slug returns nullptr before any scan, so entries with an empty or missing slug are
// never matched. Non-object entries are skipped, and the first matching entry wins when slugs
// repeat.
const json* by_slug(const json& list, std::string_view slug) {
  if (slug.empty()) return nullptr;
  for (const json& entry : list) {
    if (entry.is_object() && string_member(entry, "slug") == slug) return &entry;
  }
  return nullptr;
}

}  // namespace

const json& spell_list() {
  static const json spells = load_list("dnd/spells.json", "spells");
  return spells;
}

const json* find_spell(std::string_view slug) { return by_slug(spell_list(), slug); }

const json& feat_list() {
  static const json feats = load_list("dnd/feats.json", "feats");
  return feats;
}

const json* find_feat(std::string_view slug) { return by_slug(feat_list(), slug); }

const json* find_beastform(std::string_view key) {
  static const json beastforms = load_list("dnd/beastforms.json", "beastforms");
  return by_slug(beastforms, key);
}

const json& craft_recipes() {
  static const json recipes = load_list("dnd/craft.json", "tools");
  return recipes;
}

// Both statics are initialised on the first call whatever the edition, so both item files are read
// together.
const json& item_list(Edition edition) {
  static const json dnd5 = load_list("items/dnd5.json", "items");
  static const json dnd2024 = load_list("items/dnd2024.json", "items");
  return edition == Edition::dnd5 ? dnd5 : dnd2024;
}

const json* find_item(Edition edition, std::string_view slug) { return by_slug(item_list(edition), slug); }

}  // namespace tomewright::systems::dnd
