/*
 * Implements Fate Core on top of the generic system. create sets both subsystems to core with no
 * skills, stunts or stress, runs recompute, then gives the character fate points equal to its
 * refresh. recompute keeps only known keys and clamps every rating, derives refresh from the stunt
 * count and stress boxes from Physique and Will, and masks marked stress to the boxes that exist.
 * check_update strips the two derived members and refuses malformed stunt and skill members.
 * modifier answers skill and stunt checks from the ratings and passes every other kind to the
 * generic lookup.
 */
#include "systems/fate/fate_system.h"

#include <algorithm>

#include "systems/fate/fate_sheet.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::fate {
namespace {

using nlohmann::json;

constexpr int k_refresh = 3;
constexpr int k_max_rating = 5;
constexpr int k_free_stunts = 3;
constexpr std::size_t k_max_stunts = 5;

const json& skill_table() { return reference_table("fate/reference.json"); }
bool known_skill(std::string_view key) { return reference_entry(skill_table(), "skills", key) != nullptr; }

// Fate Core: three stunts come free, each further one costs a refresh, and
// refresh never drops below 1.
int refresh_for(std::size_t stunts) {
  // Refresh is 3 minus the stunts past the third, never below 1: 4 stunts give 2, and 5 give 1.
  int extra = static_cast<int>(stunts > k_free_stunts ? stunts - k_free_stunts : 0);
  return std::max(1, k_refresh - extra);
}

// Fate Core: Physique (or Will) at Average or Fair adds a third box, at Good or better a fourth.
int stress_boxes(int rating) { return rating >= 3 ? 4 : rating >= 1 ? 3 : 2; }

// Keeps only the named keys, each as a string through string_member; any other members of the
// stored object are dropped.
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
    record["skills_system"] = "core";
    record["stress_system"] = "core";
    record["selected_skills"] = json::object();
    record["stunts"] = json::array();
    record["selected_stress"] = {{"physical", 0}, {"mental", 0}};
    recompute(record);
    // A new character starts with as many fate points as its refresh.
    record["fate_points"] = record["refresh_points"];
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    // Fate has no levels or creation guide, so both are pinned on every recompute.
    record["level"] = 1;
    record["guide_step"] = nullptr;
    record["aspects"] = text_record(object_member(record, "aspects"), {"concept", "trouble", "a", "b", "c"});
    record["phase_trio"] = text_record(object_member(record, "phase_trio"), {"a", "b", "c"});
    record["consequences"] = text_record(object_member(record, "consequences"), {"mild", "moderate", "severe"});
    json skills = json::object();
    const nlohmann::json selected_skills_entries = object_member(record, "selected_skills");
    // Unknown skill keys are dropped and ratings are clamped to 0..5 (Mediocre to Superb).
    for (const auto& [key, value] : selected_skills_entries.items()) {
      if (known_skill(key)) skills[key] = std::clamp(int_value(value), 0, k_max_rating);
    }
    record["selected_skills"] = skills;
    json stunts = json::array();
    for (const json& stunt : array_member(record, "stunts")) {
      // Non-object entries are skipped and only the first five stunts are kept; a stunt naming an
      // unknown skill keeps a null skill.
      if (!stunt.is_object() || stunts.size() >= k_max_stunts) continue;
      std::string skill = string_member(stunt, "skill");
      stunts.push_back({{"id", stunt.value("id", json(0))},
                        {"title", string_member(stunt, "title")},
                        {"description", string_member(stunt, "description")},
                        {"skill", known_skill(skill) ? json(skill) : json(nullptr)}});
    }
    record["stunts"] = stunts;
    record["refresh_points"] = refresh_for(stunts.size());
    // Defaults to 3 when missing and is floored at 0, but has no upper cap, so fate points may
    // exceed the refresh.
    record["fate_points"] = std::max(0, int_member(record, "fate_points", k_refresh));
    json max_stress = {{"physical", stress_boxes(int_member(skills, "physique"))},
                       {"mental", stress_boxes(int_member(skills, "will"))}};
    record["max_stress"] = max_stress;
    json marked = object_member(record, "selected_stress");
    json stress = json::object();
    for (const char* track : {"physical", "mental"}) {
      // Each track's box count is 2 to 4, so the shift stays small. With 3 boxes the mask is 7; a
      // marked value of 12 (boxes 3 and 4) becomes 4, and only box 3 stays marked.
      unsigned mask = (1u << max_stress[track].get<int>()) - 1;
      stress[track] = static_cast<int>(static_cast<unsigned>(std::max(0, int_member(marked, track))) & mask);
    }
    record["selected_stress"] = stress;
    for (const char* key : {"skills_system", "stress_system"}) {
      if (string_member(record, key).empty()) record[key] = "core";
    }
  }

  // More than five stunts are refused here, while recompute would quietly keep the first five.
  std::optional<UpdateRefusal> check_update(const json& stored, json& sent) const override {
    (void)stored;
    sent.erase("refresh_points");
    sent.erase("max_stress");
    if (const json* stunts = find_member(sent, "stunts")) {
      if (!stunts->is_array()) return UpdateRefusal{i18n::Message::member_wrong_type, "stunts"};
      if (stunts->size() > k_max_stunts) return UpdateRefusal{i18n::Message::fate_too_many_stunts, ""};
    }
    if (const json* skills = find_member(sent, "selected_skills"); skills && !skills->is_object()) {
      return UpdateRefusal{i18n::Message::member_wrong_type, "selected_skills"};
    }
    return std::nullopt;
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    json skills = object_member(record, "selected_skills");
    if (kind == CheckKind::skill) {
      // An unrated skill of the ladder is Mediocre (+0), not a mistake.
      return int_member(skills, key);
    }
    if (kind == CheckKind::stunt) {
      for (const json& stunt : array_member(record, "stunts")) {
        // The title must match exactly, case included; the roll is the stunt skill's rating plus
        // 2.
        if (string_member(stunt, "title") == key) return int_member(skills, string_member(stunt, "skill")) + 2;
      }
      return std::nullopt;
    }
    return GenericSystem::modifier(record, kind, key);
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<FateSystem>(); }

}  // namespace tomewright::systems::fate
