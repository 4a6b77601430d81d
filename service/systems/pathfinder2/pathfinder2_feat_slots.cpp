/*
 * Decides whether a chosen feat may fill a feat slot, and which slots a character has.
 * has_feat_slot holds the per-level schedule; feat_slot_count adds it up level by level;
 * feat_refusal calls it after checking the slot type and level. feat_refusal then looks through
 * the record's selected_feats and the feat's conditions and tags. The checks run in a fixed order
 * and the first failure is returned, so the order decides which reason the player sees.
 */
#include "systems/pathfinder2/pathfinder2_feat_slots.h"

#include <algorithm>

#include "systems/record_reading.h"

namespace tomewright::systems::pathfinder2 {

namespace {

using nlohmann::json;
using i18n::Message;

// Bounds both the slot schedule and the clamped character level.
constexpr int k_max_level = 20;

// True only when origin_values is an array holding exactly this string; any other shape counts as
// no tag.
bool has_tag(const json& feat, std::string_view tag) {
  const json* tags = find_member(feat, "origin_values");
  if (!tags || !tags->is_array()) return false;
  return std::any_of(tags->begin(), tags->end(), [&](const json& t) { return t.is_string() && t.get<std::string>() == tag; });
}

// Catalogue entries keep `multiple` under `info`; an older shape had it at the top.
bool is_multiple(const json& feat) {
  // info is checked before the feat itself, and the first boolean found wins, so info's value
  // overrides a top-level one. Non-boolean values are skipped.
  for (const json* holder : {find_member(feat, "info"), &feat}) {
    if (!holder || !holder->is_object()) continue;
    const json* value = find_member(*holder, "multiple");
    if (value && value->is_boolean()) return value->get<bool>();
  }
  return false;
}

// A condition counts as set when it is a non-empty string, true, a non-empty array or object, or
// any number (0 included). It counts as unset when absent or null.
bool has_condition(const json& conditions, std::string_view name) {
  const json* value = find_member(conditions, name);
  if (!value || value->is_null()) return false;
  if (value->is_string()) return !value->get<std::string>().empty();
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_array() || value->is_object()) return !value->empty();
  return true;
}

}  // namespace

// Exact, case-sensitive match against the five listed types.
bool is_feat_slot_type(std::string_view type) {
  return std::find(std::begin(k_feat_slot_types), std::end(k_feat_slot_types), type) != std::end(k_feat_slot_types);
}

// Ancestry slots come at 1, 5, 9, 13 and 17. Class slots come at even levels, plus level 1 for
// fighter, rogue and ranger. General slots come at 3, 7, 11, 15 and 19. Skill slots come at even
// levels, or at every level for a rogue. Additional slots come at every level, and an unknown type
// never has a slot.
bool has_feat_slot(std::string_view type, int level, std::string_view main_class) {
  if (level < 1 || level > k_max_level) return false;
  if (type == "ancestry") return level % 4 == 1;
  if (type == "class") {
    return level % 2 == 0 || (level == 1 && (main_class == "fighter" || main_class == "rogue" || main_class == "ranger"));
  }
  if (type == "general") return level % 4 == 3;
  if (type == "skill") return level % 2 == 0 || main_class == "rogue";
  return type == "additional";
}

// Levels above 20 count as 20, and a level below 1 gives 0. Example: a fighter's class slots at
// level 5 fall at levels 1, 2 and 4, giving 3.
int feat_slot_count(std::string_view type, int level, std::string_view main_class) {
  if (type == "additional") return 0;
  int count = 0;
  for (int n = 1; n <= std::min(level, k_max_level); ++n) count += has_feat_slot(type, n, main_class) ? 1 : 0;
  return count;
}

std::optional<Message> feat_refusal(const json& record, const json& feat, std::string_view type, int level) {
  if (!is_feat_slot_type(type)) return Message::pf2_rules_feat_slot_unknown;
  // A missing level is read as 1, and the level is kept within 1..20.
  const int character_level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
  // A slot above the character's level cannot be filled: a level 3 character cannot fill a level 4
  // slot.
  if (level < 1 || level > character_level) return Message::pf2_rules_feat_slot_level;
  const std::string main_class = string_member(record, "main_class");
  if (!has_feat_slot(type, level, main_class)) return Message::pf2_rules_feat_no_slot;

  const std::string feat_id = string_member(feat, "id");
  const json* chosen = find_member(record, "selected_feats");
  if (chosen && chosen->is_array()) {
    for (const json& entry : *chosen) {
      if (!entry.is_object()) continue;
      // Additional slots are never full. Any other slot is full once one entry has the same type
      // and level.
      if (type != "additional" && string_member(entry, "type") == type && int_member(entry, "level") == level) {
        return Message::pf2_rules_feat_slot_filled;
      }
      // The duplicate check is skipped when the feat has no id. Both checks share one pass, so
      // whichever matching entry comes first decides the message.
      if (!feat_id.empty() && string_member(entry, "feat_id") == feat_id && !is_multiple(feat)) {
        return Message::dnd_talent_taken;
      }
    }
  }

  const json conditions = object_member(feat, "conditions");
  // The feat's own minimum level is compared with the slot, not the character: a level 4 feat is
  // refused in a level 2 slot.
  if (int_member(conditions, "level") > level) return Message::pf2_rules_feat_level_too_high;
  // Any set selected_feature condition refuses the feat with the requirement message.
  if (has_condition(conditions, "selected_feature")) return Message::dnd_talent_requirement;
  const std::string excluded = string_member(conditions, "exclude_class");
  if (!excluded.empty() && excluded == main_class) return Message::dnd_talent_requirement;
  // Only skill and general slots demand a matching tag; ancestry, class and additional slots
  // accept any feat that gets this far.
  if (type == "skill" && !has_tag(feat, "skill")) return Message::pf2_rules_feat_wrong_slot;
  if (type == "general" && !has_tag(feat, "general")) return Message::pf2_rules_feat_wrong_slot;
  return std::nullopt;
}

}  // namespace tomewright::systems::pathfinder2
