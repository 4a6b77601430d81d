/*
 * Rebuilds a record's features list in place. The old entries are first split into catalogue-made
 * ones, indexed by slug so their play state carries over, and personal ones. New entries are then
 * built in this order: ancestry, heritage, class and subclass features up to the level; the
 * background's feat; the chosen feats by level. The first entry for a slug wins, and personal
 * entries are appended last. Old catalogue entries whose slug is not rebuilt are dropped.
 */
#include "systems/pathfinder2/pathfinder2_features.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "systems/catalogue_features.h"
#include "systems/dnd/dnd_features.h"
#include "systems/pathfinder2/pathfinder2_catalogue.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::pathfinder2 {
namespace {

using nlohmann::json;
// The presence of this key is how assemble_features tells built entries from personal ones, so
// every built entry must carry it.
constexpr const char* k_texts = dnd::k_catalogue_texts;

// Daily preparations are this system's long rest.
std::string refresh_of(const json& feature) {
  // An empty or "day" refresh becomes long_rest; any other value passes through unchanged.
  std::string refresh = string_member(feature, "limit_refresh");
  return refresh.empty() || refresh == "day" ? "long_rest" : refresh;
}

// Builds one entry: English title and description text, with the full localised objects kept under
// k_texts. kind defaults to update_result; continious is true only for a boolean true; options are
// copied only when they are an object.
json built_entry(const json& f, const std::string& slug, const std::string& origin, const std::string& origin_value,
                 const json& state) {
  json title = object_member(f, "title");
  json description = object_member(f, "description");
  json entry = {{"id", stable_feature_id(slug)},
                {"slug", slug},
                {"title", localized_text(title, "en")},
                {"description", localized_text(description, "en")},
                {k_texts, {{"title", title}, {"description", description}}},
                {"kind", f.contains("kind") && f["kind"].is_string() ? string_member(f, "kind") : "update_result"},
                {"info", json::object()},
                {"price", json::object()},
                {"continious", f.contains("continious") && f["continious"].is_boolean() && f["continious"].get<bool>()},
                {"origin", origin},
                {"origin_value", origin_value}};
  if (const json* options = find_member(f, "options"); options && options->is_object()) entry["options"] = *options;
  const json* value = find_member(state, "value");
  // Only value, active and used_count are taken from the previous entry; everything else comes
  // fresh from the catalogue.
  entry["value"] = value ? *value : json(nullptr);
  const json* active = find_member(state, "active");
  entry["active"] = active && active->is_boolean() && active->get<bool>();
  const json* limit = find_member(f, "limit");
  // Only a numeric limit makes a limited entry. Uses are clamped to 0..1000, and used_count is
  // capped at the limit when it is positive: limit 3 with 5 used gives 3. A non-numeric limit
  // leaves no limit key, a null used_count and an empty refresh.
  if (limit && limit->is_number()) {
    int uses = std::clamp(int_value(*limit), 0, 1000);
    int used = std::max(0, int_member(state, "used_count"));
    entry["limit"] = uses;
    entry["used_count"] = uses > 0 ? std::min(used, uses) : used;
    entry["limit_refresh"] = refresh_of(f);
  } else {
    entry["used_count"] = nullptr;
    entry["limit_refresh"] = "";
  }
  return entry;
}

// The origin label given to built entries, with the catalogue owner key that selects them; subrace
// and subclass keys are written as "race/subrace" and "class/subclass".
struct Owner {
  const char* origin;
  std::string key;
};

}  // namespace

void assemble_features(json& record, const json& catalogue) {
  const int level = std::clamp(int_member(record, "level", 1), 1, 20);
  std::map<std::string, json, std::less<>> previous;
  json personal = json::array();
  for (const json& entry : array_member(record, "features")) {
    if (!entry.is_object()) continue;
    // emplace keeps the first entry when two old catalogue entries share a slug.
    if (entry.contains(k_texts)) {
      previous.emplace(string_member(entry, "slug"), entry);
    } else {
      personal.push_back(entry);
    }
  }
  // Returns a copy of the old entry for the slug, or an empty object, which gives a null value,
  // inactive and no uses.
  auto state_of = [&](const std::string& slug) {
    auto it = previous.find(slug);
    return it == previous.end() ? json::object() : it->second;
  };

  std::string race = string_member(record, "race");
  std::string subrace = string_member(record, "subrace");
  std::string main_class = string_member(record, "main_class");
  std::string subclass = string_member(record, "subclass");
  std::vector<Owner> owners;
  // A subrace is looked at only when a race is set, and a subclass only when a main class is set.
  if (!race.empty()) {
    owners.push_back({"static_race", race});
    if (!subrace.empty()) owners.push_back({"static_subrace", race + "/" + subrace});
  }
  if (!main_class.empty()) {
    owners.push_back({"static_class", main_class});
    if (!subclass.empty()) owners.push_back({"static_subclass", main_class + "/" + subclass});
  }

  json features = json::array();
  std::set<std::string> seen;
  // An empty slug is dropped. A repeated slug is ignored, so ancestry features shadow class ones
  // and the background feat shadows the same feat chosen later.
  auto add = [&](json entry) {
    std::string slug = string_member(entry, "slug");
    if (slug.empty() || !seen.insert(slug).second) return;
    features.push_back(std::move(entry));
  };

  for (const Owner& owner : owners) {
    std::vector<const json*> found;
    if (catalogue.is_array()) {
      for (const json& f : catalogue) {
        if (!f.is_object()) continue;
        // A catalogue entry without a level counts as level 1.
        if (string_member(f, "owner") != owner.key || int_member(f, "level", 1) > level) continue;
        // The owner key says whose feature it is; the origin must agree with its shape.
        std::string origin = string_member(f, "origin");
        // An entry with no origin is accepted for whichever owner key it names.
        if (!origin.empty() && origin != owner.origin) continue;
        found.push_back(&f);
      }
    }
    // stable_sort keeps catalogue order among features of the same level.
    std::stable_sort(found.begin(), found.end(),
                     [](const json* a, const json* b) { return int_member(*a, "level", 1) < int_member(*b, "level", 1); });
    for (const json* f : found) {
      std::string slug = string_member(*f, "slug");
      add(built_entry(*f, slug, owner.origin, owner.key, state_of(slug)));
    }
  }

  // The background's skill feat, then the chosen feats in level order.
  if (const json* background = find_background(string_member(record, "background"))) {
    std::string feat_id = string_member(*background, "feat");
    // The background feat is labelled with the skill origin and uses the feat id as its slug; it
    // is skipped when the feat is not found.
    if (const json* feat = feat_id.empty() ? nullptr : find_feat(feat_id)) {
      add(built_entry(*feat, feat_id, "skill", feat_id, state_of(feat_id)));
    }
  }
  std::vector<json> chosen;
  for (const json& entry : array_member(record, "selected_feats")) {
    if (entry.is_object()) chosen.push_back(entry);
  }
  // Chosen feats without a level sort as level 1, and the record's order is kept within a level.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const json& a, const json& b) { return int_member(a, "level", 1) < int_member(b, "level", 1); });
  for (const json& entry : chosen) {
    std::string feat_id = string_member(entry, "feat_id");
    const json* feat = find_feat(feat_id);
    if (!feat) continue;
    std::string origin = string_member(entry, "type");
    // Additional or untyped picks take the feat's info kind as their origin, else general.
    if (origin == "additional" || origin.empty()) {
      origin = string_member(object_member(*feat, "info"), "kind");
      if (origin.empty()) origin = "general";
    }
    add(built_entry(*feat, feat_id, origin, feat_id, state_of(feat_id)));
  }

  // Personal entries follow all built ones, in their old order.
  for (json& entry : personal) features.push_back(std::move(entry));
  record["features"] = std::move(features);
}

}  // namespace tomewright::systems::pathfinder2
