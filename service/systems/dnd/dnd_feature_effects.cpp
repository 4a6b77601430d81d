/*
 * Adjusts a record whose skills and armor class are already derived. Expertise adds the
 * proficiency bonus to the chosen proficient skills, and Defense adds 1 to armor class while armor
 * is worn. Both read their choices from features whose effect matches and whose value names one
 * key or a list of keys. Expertise writes back the skills it chose, so in dnd2024 the next pass
 * can lower a skill whose choice was dropped.
 */
#include "systems/dnd/dnd_feature_effects.h"

#include <algorithm>
#include <set>
#include <string>

#include "systems/record_reading.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

namespace {

json member_value(const json& object, std::string_view name) {
  const json* member = find_member(object, name);
  return member ? *member : json(nullptr);
}

// The keys a feature's value names: one key or a list of them.
void add_keys(std::set<std::string, std::less<>>& out, const json& value) {
  // A string adds one key and an array adds its string elements; other values add nothing, and a
  // set merges repeats.
  if (value.is_string()) out.insert(value.get<std::string>());
  if (!value.is_array()) return;
  for (const json& key : value) {
    if (key.is_string()) out.insert(key.get<std::string>());
  }
}

std::set<std::string, std::less<>> chosen_by_effect(const json& record, std::string_view effect) {
  std::set<std::string, std::less<>> out;
  for (const json& feature : array_member(record, "features")) {
    if (string_member(feature, "effect") == effect) add_keys(out, member_value(feature, "value"));
  }
  return out;
}

// Expertise doubles the proficiency of skills the character is proficient in.
// dnd2024 shows it as level 2; the skills the previous rebuild raised are
// remembered so that dropping a choice lowers them again.
void apply_expertise(json& record, const Derived& d) {
  auto expert = chosen_by_effect(record, "expertise");
  std::set<std::string, std::less<>> raised;
  add_keys(raised, member_value(record, "expertise_skills"));
  json skills = array_member(record, "skills");
  for (json& skill : skills) {
    if (!skill.is_object()) continue;
    std::string slug = string_member(skill, "slug");
    int level = int_member(skill, "level", 0);
    int modifier = int_member(skill, "modifier", 0);
    bool chosen = expert.contains(slug);
    // In dnd5 the level stays as it is and the modifier grows by proficiency: proficiency 2 turns
    // modifier 5 into 7.
    if (d.edition == Edition::dnd5) {
      if (chosen && level >= 1) skill["modifier"] = modifier + d.proficiency;
    } else if (chosen && level == 1) {
      skill["level"] = 2;
      skill["modifier"] = modifier + d.proficiency;
    } else if (!chosen && raised.contains(slug) && level == 2) {
      skill["level"] = 1;
      skill["modifier"] = modifier - d.proficiency;
    }
  }
  record["skills"] = std::move(skills);
  // Stores this pass's choices for the next pass's comparison.
  record["expertise_skills"] = json(std::vector<std::string>(expert.begin(), expert.end()));
}

}  // namespace

// Class-feature styles and the keys in selected_feats go into one set, so the same style from both
// counts once.
std::set<std::string, std::less<>> fighting_styles(const json& record) {
  auto styles = chosen_by_effect(record, "fighting_style");
  add_keys(styles, member_value(record, "selected_feats"));
  return styles;
}

namespace {

void apply_defense(json& record, const Derived& d) {
  if (fighting_styles(record).contains("defense") && d.wears_armor) {
    // A record without armor_class counts from 10.
    record["armor_class"] = int_member(record, "armor_class", 10) + 1;
  }
}

}  // namespace

void apply_feature_effects(json& record, const Derived& d) {
  apply_expertise(record, d);
  apply_defense(record, d);
}

}  // namespace tomewright::systems::dnd
