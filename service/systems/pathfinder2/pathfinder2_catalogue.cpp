/*
 * Loads each Pathfinder 2 catalogue member from its data file into a function-local static on the
 * first call, so every later call returns the same parsed json without reading the file again.
 * Each load passes an empty array or object as the fallback. Lookups either scan a list catalogue
 * for the first entry whose string member equals the wanted key, or index an object catalogue by
 * key. Both return a pointer into that static, or null when nothing matches, and the pointer stays
 * valid for the rest of the program. feat_list and feat_tags each load feats.json separately.
 */
#include "systems/pathfinder2/pathfinder2_catalogue.h"

#include <string>

#include "catalogues/data_files.h"
#include "systems/record_reading.h"

namespace tomewright::systems::pathfinder2 {
namespace {

using nlohmann::json;

json load(const char* file, const char* member, json fallback) {
  return catalogues::load_data_member(std::string("pathfinder2/") + file, member, std::move(fallback));
}

const json* by_key(const json& list, const char* key, std::string_view wanted) {
  // An empty key finds nothing. Otherwise the first matching entry wins, so a later entry with a
  // duplicate key is never returned.
  if (wanted.empty()) return nullptr;
  for (const json& entry : list) {
    if (entry.is_object() && string_member(entry, key) == wanted) return &entry;
  }
  return nullptr;
}

const json* member_of(const json& object, std::string_view key) {
  // A catalogue that loaded as anything but an object answers null for every key instead of being
  // searched.
  if (key.empty() || !object.is_object()) return nullptr;
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

const json& spell_list() {
  // The language guards the initialization of a function-local static, so concurrent first calls
  // still load the file only once.
  static const json spells = load("spells.json", "spells", json::array());
  return spells;
}

const json* find_spell(std::string_view id) { return by_key(spell_list(), "id", id); }

const json& feat_list() {
  static const json feats = load("feats.json", "feats", json::array());
  return feats;
}

const json& feat_tags() {
  static const json tags = load("feats.json", "tags", json::object());
  return tags;
}

const json* find_feat(std::string_view id) { return by_key(feat_list(), "id", id); }

const json& feature_list() {
  static const json features = load("features.json", "features", json::array());
  return features;
}

const json& pet_feat_list() {
  static const json feats = load("pet_feats.json", "feats", json::array());
  return feats;
}

const json* find_pet_feat(std::string_view slug) { return by_key(pet_feat_list(), "slug", slug); }

const json& animal_kinds() {
  static const json animals = load("animals.json", "animals", json::object());
  return animals;
}

const json* find_animal(std::string_view kind) { return member_of(animal_kinds(), kind); }

const json* find_background(std::string_view key) {
  // Backgrounds have no list accessor, so this lookup is the only way to read them.
  static const json backgrounds = load("backgrounds.json", "backgrounds", json::object());
  return member_of(backgrounds, key);
}

}  // namespace tomewright::systems::pathfinder2
