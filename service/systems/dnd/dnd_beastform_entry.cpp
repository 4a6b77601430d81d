#include "systems/dnd/dnd_beastform_entry.h"

#include <algorithm>

#include "systems/record_reading.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

void grant_beastform_hit_points(json& record, Edition edition) {
  if (edition != Edition::dnd2024) return;
  const json* before = find_member(record, "beastform_before");
  json now = record.contains("beastform") && record["beastform"].is_string() ? record["beastform"] : json(nullptr);
  // A record from before this was kept has no last form: nothing is known to
  // have changed, so nothing is granted.
  if (before && before->is_null() && now.is_string()) {
    int druid = int_member(object_member(record, "classes"), "druid", 0);
    json health = object_member(record, "health");
    health["temp"] = std::max(int_member(health, "temp", 0), druid);
    record["health"] = std::move(health);
  }
  record["beastform_before"] = now;
}

}  // namespace tomewright::systems::dnd
