/*
 * Loads the cosmere talent catalogue once and answers questions about it. It reports which talents
 * a record holds, which surges and singer forms those talents open, and whether a talent may be
 * taken or given up. The catalogue's trees are grouped by origin; each root nests child talents in
 * `feats` arrays, which `walk` visits depth first, and the searches below filter that walk. Held
 * talents always come from the record's `selected_talents` filtered against the catalogue, so
 * unknown ids and duplicates never count. Taking a talent needs its parent held, and giving one up
 * needs none of its descendants held.
 */
#include "systems/cosmere/cosmere_talents.h"

#include <algorithm>
#include <functional>

#include "catalogues/data_files.h"
#include "systems/dnd/dnd_features.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::cosmere {
namespace {

using nlohmann::json;
using i18n::Message;

// This table maps each catalogue tree group to the origin label written into features, and also
// fixes the order in which groups are walked.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> k_origins{{
    {"ancestry", "ancestry"}, {"heroic", "heroic_path"}, {"radiant", "radiant_path"}, {"surge", "surge"}}};

// `node` and `parent` point into the static catalogue, so they stay valid; `parent` is null for a
// root.
struct Located {
  const json* node = nullptr;
  const json* parent = nullptr;
  std::string group;
  std::string key;
};

// Every node with its parent and tree, depth first.
void walk(const std::function<void(const Located&)>& visit) {
  const json& trees = talent_catalogue()["trees"];
  for (const auto& entry : k_origins) {
    // Named copies: older clang cannot capture structured bindings in a lambda.
    const std::string group(entry.first);
    auto g = trees.find(group);
    if (g == trees.end() || !g->is_object()) continue;
    for (const auto& item : g->items()) {
      const std::string key = item.key();
      const json& root = item.value();
      // The recursive `std::function` captures itself by reference to descend through every
      // nesting level.
      std::function<void(const json&, const json*)> down = [&](const json& node, const json* parent) {
        visit(Located{&node, parent, group, key});
        if (auto children = node.find("feats"); children != node.end() && children->is_array()) {
          for (const json& child : *children) down(child, &node);
        }
      };
      down(root, nullptr);
    }
  }
}

std::optional<Located> locate(std::string_view id) {
  std::optional<Located> found;
  walk([&](const Located& at) {
    // If an id repeats, the first node in walk order wins; later matches are ignored.
    if (!found && string_member(*at.node, "id") == id) found = at;
  });
  return found;
}

bool holds(const std::vector<std::string>& held, std::string_view id) {
  return std::find(held.begin(), held.end(), id) != held.end();
}

bool any_descendant_held(const json& node, const std::vector<std::string>& held) {
  for (const json& child : array_member(node, "feats")) {
    if (holds(held, string_member(child, "id")) || any_descendant_held(child, held)) return true;
  }
  return false;
}

}  // namespace

const json& talent_catalogue() {
  // Loaded on first use; a missing or malformed file yields an empty catalogue whose three members
  // are still objects, so lookups elsewhere need no type checks.
  static const json loaded = [] {
    auto file = catalogues::load_json(catalogues::data_root() / "cosmere" / "talents.json");
    json out = file && file->is_object() ? *file : json::object();
    if (!out["trees"].is_object()) out["trees"] = json::object();
    if (!out["surges"].is_object()) out["surges"] = json::object();
    if (!out["singer_forms"].is_object()) out["singer_forms"] = json::object();
    return out;
  }();
  return loaded;
}

// Each call walks the whole catalogue. The result keeps the record's order and drops non-strings,
// unknown ids and duplicates: ["a", "x", "a"] with "x" unknown gives ["a"].
std::vector<std::string> held_talents(const json& record) {
  std::vector<std::string> known;
  walk([&](const Located& at) { known.push_back(string_member(*at.node, "id")); });
  std::vector<std::string> held;
  for (const json& id : array_member(record, "selected_talents")) {
    if (!id.is_string()) continue;
    const std::string& text = id.get_ref<const std::string&>();
    if (holds(known, text) && !holds(held, text)) held.push_back(text);
  }
  return held;
}

// Returns the id of the heroic root keyed by the path; callers treat an empty result as "no key
// talent".
std::string key_talent(std::string_view path) {
  const json& heroic = talent_catalogue()["trees"].value("heroic", json::object());
  return string_member(object_member(heroic, path), "id");
}

// Surges are collected from every held radiant root, then reordered by the catalogue's `surges`
// object; surges missing from that object are dropped.
std::vector<std::string> granted_surges(const json& record) {
  std::vector<std::string> held = held_talents(record);
  std::vector<std::string> surges;
  const json radiant = object_member(talent_catalogue()["trees"], "radiant");
  for (const auto& [key, root] : radiant.items()) {
    if (!holds(held, string_member(root, "id"))) continue;
    for (const json& surge : array_member(root, "surges")) {
      if (surge.is_string() && !holds(surges, surge.get<std::string>())) surges.push_back(surge.get<std::string>());
    }
  }
  // Catalogue order, whatever order the orders were taken in.
  std::vector<std::string> ordered;
  for (const auto& [key, entry] : talent_catalogue()["surges"].items()) {
    if (holds(surges, key)) ordered.push_back(key);
  }
  return ordered;
}

bool holds_radiant_root(const json& record) {
  std::vector<std::string> held = held_talents(record);
  const json radiant = object_member(talent_catalogue()["trees"], "radiant");
  for (const auto& [key, root] : radiant.items()) {
    if (holds(held, string_member(root, "id"))) return true;
  }
  return false;
}

std::string surge_attribute(std::string_view surge) {
  return string_member(object_member(talent_catalogue()["surges"], surge), "attribute");
}

// Checks run in this order: unknown, already held, parent not held, surge closed, out of points.
// The points check reads the stored `talent_points`: with 3 points, a record holding 3 talents is
// refused.
std::optional<Message> refuse_taking(const json& record, std::string_view id) {
  auto at = locate(id);
  if (!at) return Message::cosmere_talent_unknown;
  std::vector<std::string> held = held_talents(record);
  if (holds(held, id)) return Message::cosmere_talent_held;
  if (at->parent && !holds(held, string_member(*at->parent, "id"))) return Message::cosmere_talent_needs_parent;
  // A surge is only open to the orders that use it.
  if (!at->parent && at->group == "surge" && !holds(granted_surges(record), at->key)) {
    return Message::cosmere_talent_surge_closed;
  }
  if (static_cast<int>(held.size()) >= int_member(record, "talent_points", 0)) return Message::cosmere_talent_no_points;
  return std::nullopt;
}

std::optional<Message> refuse_giving_up(const json& record, std::string_view id) {
  auto at = locate(id);
  if (!at) return Message::cosmere_talent_unknown;
  std::vector<std::string> held = held_talents(record);
  if (!holds(held, id)) return Message::cosmere_talent_not_held;
  if (any_descendant_held(*at->node, held)) return Message::cosmere_talent_nested;
  // A radiant root carries its surges: their trees go first.
  if (!at->parent && at->group == "radiant") {
    json without = record;
    json rest = json::array();
    for (const auto& h : held) {
      if (h != id) rest.push_back(h);
    }
    without["selected_talents"] = rest;
    std::vector<std::string> still = granted_surges(without);
    const json surge_trees = object_member(talent_catalogue()["trees"], "surge");
    for (const json& surge : array_member(*at->node, "surges")) {
      if (!surge.is_string() || holds(still, surge.get<std::string>())) continue;
      const json root = object_member(surge_trees, surge.get<std::string>());
      if (holds(held, string_member(root, "id"))) return Message::cosmere_talent_nested;
    }
  }
  return std::nullopt;
}

json talent_features(const json& record) {
  std::vector<std::string> held = held_talents(record);
  json features = json::array();
  // Features follow walk order; the title uses English text, while the full localized title and
  // description are kept under the catalogue-texts key.
  walk([&](const Located& at) {
    std::string id = string_member(*at.node, "id");
    if (!holds(held, id)) return;
    std::string origin;
    for (const auto& [group, name] : k_origins) {
      if (group == at.group) origin = name;
    }
    features.push_back({{"id", id},
                        {"slug", id},
                        {"title", localized_text(object_member(*at.node, "title"), "en")},
                        {"origin", origin},
                        {"origin_value", at.key},
                        {dnd::k_catalogue_texts,
                         {{"title", object_member(*at.node, "title")},
                          {"description", object_member(*at.node, "description")}}}});
  });
  return features;
}

json open_singer_forms(const json& record) {
  std::vector<std::string> held = held_talents(record);
  json forms = json::object();
  for (const auto& [key, form] : talent_catalogue()["singer_forms"].items()) {
    std::string opener = string_member(form, "opened_by");
    // A form with no `opened_by` is always open.
    if (!opener.empty() && !holds(held, opener)) continue;
    forms[key] = {{"name", object_member(form, "name")}, {"description", object_member(form, "description")}};
  }
  return forms;
}

}  // namespace tomewright::systems::cosmere
