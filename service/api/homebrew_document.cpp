#include "api/homebrew_document.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

struct Collections {
  const char* system;
  std::initializer_list<const char*> names;
};

const Collections k_layout[] = {
    {"daggerheart", {"races", "communities", "classes", "subclasses"}},
    {"dnd2024", {"races", "backgrounds", "subclasses"}},
};

bool entries_are_objects(const json& map) {
  if (!map.is_object()) return false;
  for (const auto& [key, entry] : map.items()) {
    if (key.empty() || !entry.is_object()) return false;
  }
  return true;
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
    if (system == document.end()) continue;
    if (!system->is_object()) return R::fail(std::string(layout.system) + " must be an object");
    for (const char* name : layout.names) {
      auto collection = system->find(name);
      if (collection == system->end()) continue;
      std::string path = std::string(layout.system) + "." + name;
      if (std::string_view(name) == "subclasses") {
        if (!collection->is_object()) return R::fail(path + " must be an object");
        for (const auto& [class_key, subclasses] : collection->items()) {
          if (!entries_are_objects(subclasses)) return R::fail(path + "." + class_key + " must map keys to objects");
        }
      } else if (!entries_are_objects(*collection)) {
        return R::fail(path + " must map keys to objects");
      }
      out[layout.system][name] = *collection;
    }
  }
  return R::ok(std::move(out));
}

}  // namespace tomewright::api
