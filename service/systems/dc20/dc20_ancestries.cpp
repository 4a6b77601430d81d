/*
 * Loads the DC20 ancestry trait catalogue once and finds a trait by the ancestry that offers it
 * and its slug.
 */
#include "systems/dc20/dc20_ancestries.h"

#include "catalogues/data_files.h"
#include "systems/record_reading.h"

namespace tomewright::systems::dc20 {

using nlohmann::json;

const json& ancestry_traits() {
  // Built on the first call and shared afterwards; a file that fails to load gives an empty list.
  static const json traits = [] {
    auto document = catalogues::load_json(catalogues::data_root() / "dc20" / "ancestries.json");
    json list = document ? array_member(*document, "ancestries") : json::array();
    json clean = json::array();
    for (const json& trait : list) {
      // Traits without a slug or origin_value, or whose price is not an integer, are dropped, so
      // every kept trait has all three.
      if (string_member(trait, "slug").empty() || string_member(trait, "origin_value").empty()) continue;
      if (const json* price = find_member(trait, "price"); !price || !price->is_number_integer()) continue;
      clean.push_back(trait);
    }
    return clean;
  }();
  return traits;
}

// A linear scan that returns the first trait matching both keys, or null; the pointer stays valid
// because the list is a function-local static that is never changed after it is built.
const json* find_trait(std::string_view ancestry, std::string_view slug) {
  for (const json& trait : ancestry_traits()) {
    if (string_member(trait, "origin_value") == ancestry && string_member(trait, "slug") == slug) return &trait;
  }
  return nullptr;
}

}  // namespace tomewright::systems::dc20
