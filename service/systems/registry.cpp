#include <array>
#include <memory>

#include "systems/generic_system.h"

namespace tomewright::systems {
namespace {

using nlohmann::json;

std::string string_member(const json& record, const char* name) {
  auto it = record.find(name);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The list shows a Daggerheart ancestry by name and the subclasses by key.
void derive_daggerheart(json& record) {
  std::string ancestry = string_member(record, "heritage_name");
  if (ancestry.empty()) ancestry = string_member(record, "heritage");
  json names = record.contains("names") && record["names"].is_object() ? record["names"] : json::object();
  names["ancestry_name"] = ancestry;
  if (!names.contains("subclass_names") || !names["subclass_names"].is_object()) {
    names["subclass_names"] = json::object();
    std::string subclass = string_member(record, "subclass");
    if (!subclass.empty()) names["subclass_names"][subclass] = string_member(record, "main_class");
  }
  record["names"] = std::move(names);
}

// DC20 ancestries are the keys of the traits picked from them.
void derive_dc20(json& record) {
  auto feats = record.find("ancestry_feats");
  if (feats == record.end() || !feats->is_object()) return;
  json ancestries = json::array();
  for (const auto& [key, value] : feats->items()) ancestries.push_back(key);
  record["ancestries"] = std::move(ancestries);
}

constexpr std::array<std::string_view, 9> k_providers{"dnd5", "dnd2024", "pathfinder2", "daggerheart", "fate",
                                                      "fallout", "cosmere", "dc20", "cthulhu7"};

// Built once, before any thread asks (function-local static), and never changed.
const std::array<std::unique_ptr<GameSystem>, 9>& registry() {
  using T = GenericSystem::Traits;
  static const std::array<std::unique_ptr<GameSystem>, 9> systems{
      std::make_unique<GenericSystem>(T{"dnd5", {"race", "subrace", "main_class", "alignment", "abilities"},
                                        {"race", "subrace", "classes"}, true, true}),
      std::make_unique<GenericSystem>(T{"dnd2024",
                                        {"species", "legacy", "size", "background", "main_class", "alignment",
                                         "abilities"},
                                        {"species", "legacy", "classes"}, true, true}),
      std::make_unique<GenericSystem>(T{"pathfinder2",
                                        {"race", "subrace", "main_class", "subclass", "background", "main_ability",
                                         "abilities"},
                                        {"race", "subrace", "classes"}, true, false}),
      std::make_unique<GenericSystem>(T{"daggerheart",
                                        {"heritage", "heritage_name", "heritage_features", "main_feature",
                                         "secondary_feature", "community", "main_class", "subclass", "traits"},
                                        {"names"}, true, false, derive_daggerheart}),
      std::make_unique<GenericSystem>(T{"fate", {"aspects", "skills", "stunts"}, {}, false, false}),
      std::make_unique<GenericSystem>(T{"fallout", {"origin", "attributes", "skills"}, {"origin"}, true, false}),
      std::make_unique<GenericSystem>(T{"cosmere", {"ancestry", "cultures", "path", "attributes"}, {}, true, false}),
      std::make_unique<GenericSystem>(T{"dc20",
                                        {"main_class", "ancestry_feats", "ancestry_points", "attributes"},
                                        {"ancestries", "main_class"}, true, false, derive_dc20}),
      std::make_unique<GenericSystem>(T{"cthulhu7", {"characteristics", "skills"}, {}, true, false}),
  };
  return systems;
}

}  // namespace

const GameSystem* find_system(std::string_view provider) {
  for (const auto& system : registry()) {
    if (system->provider() == provider) return system.get();
  }
  return nullptr;
}

std::span<const std::string_view> providers() { return k_providers; }

}  // namespace tomewright::systems
