#include "systems/fate/fate_system.h"

#include <algorithm>

#include "systems/generic_system.h"
#include "systems/record_reading.h"

namespace tomewright::systems::fate {
namespace {

using nlohmann::json;

constexpr int k_refresh = 3;
constexpr int k_max_rating = 5;

// Fate Core: Physique (or Will) at Average or Fair adds a third box, at Good or better a fourth.
int stress_boxes(int rating) { return rating >= 3 ? 4 : rating >= 1 ? 3 : 2; }

json text_record(const json& stored, std::initializer_list<const char*> keys) {
  json out = json::object();
  for (const char* key : keys) out[key] = string_member(stored, key);
  return out;
}

class FateSystem : public GenericSystem {
public:
  FateSystem() : GenericSystem(Traits{"fate", {}, {}, false}) {}

  json create(const json& body, std::string_view) const override {
    json record = new_record_base(body, false);
    record["fate_points"] = k_refresh;
    record["refresh_points"] = k_refresh;
    record["skills_system"] = "core";
    record["stress_system"] = "core";
    record["selected_skills"] = json::object();
    record["stunts"] = json::array();
    record["selected_stress"] = {{"physical", 0}, {"mental", 0}};
    recompute(record);
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    record["level"] = 1;
    record["guide_step"] = nullptr;
    record["aspects"] = text_record(object_member(record, "aspects"), {"concept", "trouble", "a", "b", "c"});
    record["phase_trio"] = text_record(object_member(record, "phase_trio"), {"a", "b", "c"});
    record["consequences"] = text_record(object_member(record, "consequences"), {"mild", "moderate", "severe"});
    json skills = json::object();
    const nlohmann::json selected_skills_entries = object_member(record, "selected_skills");
    for (const auto& [key, value] : selected_skills_entries.items()) {
      skills[key] = std::clamp(int_value(value), 0, k_max_rating);
    }
    record["selected_skills"] = skills;
    record["refresh_points"] = std::max(1, int_member(record, "refresh_points", k_refresh));
    record["fate_points"] = std::max(0, int_member(record, "fate_points", k_refresh));
    json max_stress = {{"physical", stress_boxes(int_member(skills, "physique"))},
                       {"mental", stress_boxes(int_member(skills, "will"))}};
    record["max_stress"] = max_stress;
    json marked = object_member(record, "selected_stress");
    json stress = json::object();
    for (const char* track : {"physical", "mental"}) {
      unsigned mask = (1u << max_stress[track].get<int>()) - 1;
      stress[track] = static_cast<int>(static_cast<unsigned>(std::max(0, int_member(marked, track))) & mask);
    }
    record["selected_stress"] = stress;
    record["stunts"] = array_member(record, "stunts");
    for (const char* key : {"skills_system", "stress_system"}) {
      if (string_member(record, key).empty()) record[key] = "core";
    }
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    json skills = object_member(record, "selected_skills");
    if (kind == CheckKind::skill) {
      // An unrated skill of the ladder is Mediocre (+0), not a mistake.
      return int_member(skills, key);
    }
    if (kind == CheckKind::stunt) {
      for (const json& stunt : array_member(record, "stunts")) {
        if (string_member(stunt, "title") == key) return int_member(skills, string_member(stunt, "skill")) + 2;
      }
      return std::nullopt;
    }
    return GenericSystem::modifier(record, kind, key);
  }
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<FateSystem>(); }

}  // namespace tomewright::systems::fate
