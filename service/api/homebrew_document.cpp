/*
 * Sets which homebrew systems and collections the client reads, and checks a user's document
 * against them. k_layout names them. empty_homebrew builds the all-empty shape from it, and
 * normalize_homebrew copies the listed collections over that shape after checking each one,
 * failing at the first fault. Systems and collections that are not listed are dropped without
 * error.
 */
#include "api/homebrew_document.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

// One system with the names of its collections.
struct Collections {
  const char* system;
  std::initializer_list<const char*> names;
};

const Collections k_layout[] = {
    {"daggerheart", {"races", "communities", "classes", "subclasses"}},
    {"dnd2024", {"races", "backgrounds", "subclasses", "spells"}},
};

// True only for an object whose keys are all non-empty and whose values are all objects. An empty
// object passes.
bool entries_are_objects(const json& map) {
  if (!map.is_object()) return false;
  for (const auto& [key, entry] : map.items()) {
    if (key.empty() || !entry.is_object()) return false;
  }
  return true;
}

// A spell is learned by level, so a homebrew spell without a level from 0 to
// 9 or without a name could never be shown or learned correctly.
std::string spell_fault(const json& spells) {
  // Reports only the first faulty spell, as "key.level" or "key.name". A name may be a string or
  // an object.
  for (const auto& [key, spell] : spells.items()) {
    auto level = spell.find("level");
    if (level == spell.end() || !level->is_number_integer() || level->get<std::int64_t>() < 0 ||
        level->get<std::int64_t>() > 9) {
      return key + ".level must be an integer from 0 to 9";
    }
    auto name = spell.find("name");
    if (name == spell.end() || !(name->is_string() || name->is_object())) return key + ".name must be a text";
  }
  return {};
}

}  // namespace

json empty_homebrew() {
  json out = json::object();
  for (const auto& layout : k_layout) {
    for (const char* name : layout.names) out[layout.system][name] = json::object();
  }
  return out;
}

Result<json, std::string> normalize_homebrew(const json& document) {
  using R = Result<json, std::string>;
  if (!document.is_object()) return R::fail("the homebrew must be a JSON object");
  json out = empty_homebrew();
  for (const auto& layout : k_layout) {
    auto system = document.find(layout.system);
    // A missing system keeps the empty collections that empty_homebrew gave it.
    if (system == document.end()) continue;
    if (!system->is_object()) return R::fail(std::string(layout.system) + " must be an object");
    for (const char* name : layout.names) {
      auto collection = system->find(name);
      if (collection == system->end()) continue;
      std::string path = std::string(layout.system) + "." + name;
      // Subclasses are maps by class key, and each class holds a map of entries.
      if (std::string_view(name) == "subclasses") {
        if (!collection->is_object()) return R::fail(path + " must be an object");
        for (const auto& [class_key, subclasses] : collection->items()) {
          if (!entries_are_objects(subclasses)) return R::fail(path + "." + class_key + " must map keys to objects");
        }
      } else if (!entries_are_objects(*collection)) {
        return R::fail(path + " must map keys to objects");
      } else if (std::string_view(name) == "spells") {
        // A fault reads, for example, "dnd2024.spells.fire.level must be an integer from 0 to 9".
        if (std::string fault = spell_fault(*collection); !fault.empty()) return R::fail(path + "." + fault);
      }
      out[layout.system][name] = *collection;
    }
  }
  return R::ok(std::move(out));
}

}  // namespace tomewright::api
