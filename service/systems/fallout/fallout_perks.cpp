/*
 * Loads the Fallout perk catalogue once and answers perk questions for a character record. It
 * reports how many ranks the record holds, what level the next rank needs, and whether that rank
 * can be taken now. Records store perks as a slug-to-rank object, and the catalogue list is looked
 * up by the same slug.
 */
#include "systems/fallout/fallout_perks.h"

#include "catalogues/data_files.h"
#include "systems/record_reading.h"

namespace tomewright::systems::fallout {

using nlohmann::json;

const json& perk_list() {
  // Built on the first call and kept for the process. A missing or unreadable file gives an empty
  // list, and entries that are not objects or have no slug are dropped.
  static const json perks = [] {
    auto loaded = catalogues::load_json(catalogues::data_root() / "fallout" / "perks.json");
    json list = loaded ? array_member(*loaded, "perks") : json::array();
    json out = json::array();
    for (json& perk : list) {
      if (perk.is_object() && !string_member(perk, "slug").empty()) out.push_back(std::move(perk));
    }
    return out;
  }();
  return perks;
}

const json* find_perk(std::string_view slug) {
  for (const json& perk : perk_list()) {
    // A linear scan that returns the first match. The pointer refers into the static list, so it
    // stays valid.
    if (string_member(perk, "slug") == slug) return &perk;
  }
  return nullptr;
}

int perk_rank(const json& record, std::string_view slug) {
  const json perks = object_member(record, "perks");
  // Negative stored ranks read as 0.
  return std::max(0, int_member(perks, slug, 0));
}

int next_rank_level(const json& perk, int taken) {
  // Example: level 4 with level_step 3 and one rank taken asks for level 7; without a step, every
  // rank asks for the same level.
  return int_member(perk, "level", 1) + taken * int_member(perk, "level_step", 0);
}

// A perk with no "ranks" member has a single rank.
bool full_ranked(const json& perk, int taken) { return taken >= int_member(perk, "ranks", 1); }

bool meets_requirements(const json& perk, const json& record, int taken) {
  if (full_ranked(perk, taken)) return false;
  if (int_member(record, "level", 1) < next_rank_level(perk, taken)) return false;
  const json attrs = object_member(perk, "attrs");
  const json modified = object_member(record, "modified_abilities");
  for (const auto& [key, minimum] : attrs.items()) {
    // An attribute missing from the modified abilities counts as 0, so any positive minimum on it
    // fails.
    if (int_member(modified, key, 0) < int_value(minimum, 0)) return false;
  }
  return true;
}

}  // namespace tomewright::systems::fallout
