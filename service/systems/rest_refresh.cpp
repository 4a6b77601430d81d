/*
 * Applies one system's rest rule to each limited feature of a record. The new `used_count` is
 * written into the feature and into its `feature_choices` entry by slug, when one exists.
 */
#include "systems/rest_refresh.h"

#include "systems/record_reading.h"

namespace tomewright::systems {

using nlohmann::json;

void refresh_feature_uses(json& record, const UsesAfterRest& after) {
  auto features = record.find("features");
  if (features == record.end() || !features->is_array()) return;
  auto choices = record.find("feature_choices");
  bool has_choices = choices != record.end() && choices->is_object();
  for (json& feature : *features) {
    // Features without `used_count` are not passed to `after`.
    if (!feature.is_object() || !feature.contains("used_count")) continue;
    std::optional<int> used = after(feature);
    if (!used) continue;
    feature["used_count"] = *used;
    if (!has_choices) continue;
    auto kept = choices->find(string_member(feature, "slug"));
    // Only an existing choice count is overwritten. None is created.
    if (kept != choices->end() && kept->is_object() && kept->contains("used_count")) (*kept)["used_count"] = *used;
  }
}

}  // namespace tomewright::systems
