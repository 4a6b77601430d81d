/*
 * Implements the cosmere game system on top of GenericSystem. `create` builds a new record from
 * the client's ancestry, path and culture choices. `check_update` validates a client patch against
 * a merged copy of the stored record. `recompute` rederives every computed member (attributes,
 * skills, defenses, pools, attacks, features, singer forms) and normalizes the hand-entered lists.
 * Members listed in `k_derived` are stripped from patches, so `recompute` is the only place they
 * are produced. `modifier` reads back `recompute`'s outputs, so it is only current after
 * `recompute` has run on the record.
 */
#include "systems/cosmere/cosmere_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "systems/bonus_values.h"
#include "systems/cosmere/cosmere_rules.h"
#include "systems/cosmere/cosmere_sheet.h"
#include "systems/cosmere/cosmere_talents.h"
#include "systems/form_refusal.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"
#include "text/utf8.h"

namespace tomewright::systems::cosmere {
namespace {

using nlohmann::json;
using i18n::Message;

// `create` allows at most two cultures, counted after duplicates are removed.
constexpr int k_max_cultures = 2;
constexpr std::size_t k_max_additional_skills = 50;
constexpr std::size_t k_max_skill_name = 50;
constexpr std::size_t k_max_expertise_name = 50;
constexpr std::size_t k_max_expertise_desc = 500;
// Goal counters are clamped to the range 0..3 in `recompute`.
constexpr int k_goal_marks = 3;
// Members the service derives: whatever a client sends for them is dropped.
constexpr const char* k_derived[] = {"attribute_points", "skill_points", "talent_points", "tier", "skills",
                                     "modified_abilities", "defense", "health_max", "focus_max", "investiture_max",
                                     "features", "attacks", "singer_forms", "selected_talents"};

const json& table() { return reference_table("cosmere/reference.json"); }

// The bonus total is clamped to ±1,000,000 before rounding to the nearest integer, so `lround`
// cannot overflow; rounding is half away from zero (2.5 gives 3, -2.5 gives -3). A missing total
// or a NaN/infinite total yields 0.
int bonus_of(const json& record, std::string_view target, const FormulaNames& names = {}) {
  auto total = bonus_total(record, target, names);
  if (!total || !std::isfinite(*total)) return 0;
  return static_cast<int>(std::lround(std::clamp(*total, -1'000'000.0, 1'000'000.0)));
}

// Trimmed, not empty, at most `max` characters.
bool text_within(const json& value, std::size_t max) {
  // When `code_point_count` returns no count, `value_or(max + 1)` makes the check fail.
  if (!value.is_string()) return false;
  std::string_view trimmed = text::trim_ascii(value.get_ref<const std::string&>());
  return !trimmed.empty() && text::code_point_count(trimmed).value_or(max + 1) <= max;
}

// The value is read as `long long`, so huge integers are compared without truncation. JSON floats
// such as 2.0 are not integers and are refused.
bool whole_in(const json& value, int low, int high) {
  if (!value.is_number_integer()) return false;
  auto n = value.get<long long>();
  return n >= low && n <= high;
}

// Ranks by slug: the `selected_skills` map, or for records saved before it
// existed, the levels of the `skills` list.
json ranks_of(const json& record) {
  // An object under `selected_skills` wins even when it is empty; the legacy `skills` list is read
  // only when that member is missing or not an object.
  if (const json* selected = find_member(record, "selected_skills"); selected && selected->is_object()) {
    return *selected;
  }
  json ranks = json::object();
  for (const json& skill : array_member(record, "skills")) {
    std::string slug = string_member(skill, "slug");
    if (!slug.empty() && int_member(skill, "level") > 0) ranks[slug] = int_member(skill, "level");
  }
  return ranks;
}

// Keeps at most 50 entries, in the JSON object's iteration order. It drops entries whose ability
// is not an attribute or whose slug is a standard skill. Names are copied unvalidated;
// `check_update` is where they are checked.
json clean_additional_skills(const json& record) {
  json out = json::object();
  const json given = object_member(record, "additional_skills");
  for (const auto& [slug, entry] : given.items()) {
    if (out.size() >= k_max_additional_skills) break;
    std::string ability = string_member(entry, "ability");
    if (!is_attribute(ability) || is_standard_skill(slug)) continue;
    out[slug] = {{"name", string_member(entry, "name")}, {"ability", ability}};
  }
  return out;
}

// Every slug a rank may be kept for, with its attribute, in sheet order.
std::vector<std::pair<std::string, std::string>> skill_slots(const json& record, const json& additional) {
  std::vector<std::pair<std::string, std::string>> slots;
  for (const auto& s : k_skills) slots.emplace_back(s.skill, s.attribute);
  for (const std::string& surge : granted_surges(record)) slots.emplace_back(surge, surge_attribute(surge));
  // `additional` must come from `clean_additional_skills`, which guarantees each entry has a
  // string `ability`.
  for (const auto& [slug, entry] : additional.items()) slots.emplace_back(slug, entry["ability"].get<std::string>());
  return slots;
}

// Only slots from `skill_slots` are charged, so ranks stored under unknown slugs cost nothing, and
// negative ranks count as 0. Example: the path skill at rank 2 plus one other skill at rank 1
// gives 3 - 1 = 2 points spent.
int spent_skill_ranks(const json& record, const json& ranks) {
  int spent = 0;
  for (const auto& [slug, ability] : skill_slots(record, clean_additional_skills(record))) {
    spent += std::max(0, int_member(ranks, slug));
  }
  // The heroic path's own skill starts with a rank that costs nothing.
  if (auto own = path_skill(string_member(record, "path")); !own.empty() && int_member(ranks, own) > 0) spent -= 1;
  return spent;
}

// Heavy weapons use `str` plus the `heavy_weaponry` rank; everything else uses `spd` plus
// `light_weaponry`. Example: spd 3, rank 2 and a general attack bonus of 1 give an attack bonus of
// 6. The id falls back to the item's name, and melee weapons get distance 5.
json attack_of(const json& item, const json& attributes, const json& ranks, const json& record,
               const FormulaNames& names) {
  json info = object_member(item, "info");
  json states = object_member(item, "states");
  bool heavy = string_member(info, "weapon_skill") == "heavy_weaponry";
  bool ranged = string_member(info, "type") == "range";
  std::string skill = heavy ? "heavy_weaponry" : "light_weaponry";
  int attack = int_member(attributes, heavy ? "str" : "spd") + std::max(0, int_member(ranks, skill)) +
               bonus_of(record, "attack", names) + bonus_of(record, ranged ? "range_attacks" : "melee_attacks", names);
  int damage = bonus_of(record, "damage", names) + bonus_of(record, ranged ? "range_damage" : "melee_damage", names);
  json out = {{"id", item.contains("id") ? item["id"] : json(string_member(item, "name"))},
              {"name", string_member(item, "name")},
              {"ready_to_use", int_member(states, "hands", 0) > 0},
              {"attack_bonus", attack},
              {"damage", string_member(info, "damage")},
              {"damage_bonus", damage},
              {"damage_type", string_member(info, "damage_type")},
              {"tags", json::object()},
              {"features", json::array()},
              {"notes", string_member(item, "notes")}};
  out["distance"] = ranged ? json(string_member(info, "range")) : json(5);
  return out;
}

class CosmereSystem : public GenericSystem {
public:
  CosmereSystem() : GenericSystem(Traits{"cosmere", {"ancestry", "cultures", "path"}, {}, true}) {}

  // Ancestry and path are checked against the reference table; an empty key is stored as null. The
  // path's skill starts at rank 1, which `spent_skill_ranks` treats as free, and the path's key
  // talent is preselected.
  json create(const json& body, std::string_view locale) const override {
    (void)locale;
    json record = new_record_base(body, true);
    std::string ancestry = checked_key(body, "ancestry", table(), "ancestries");
    std::string path = checked_key(body, "path", table(), "paths");
    json cultures = json::array();
    if (const json* given = find_member(body, "cultures"); given && !given->is_null()) {
      if (!given->is_array()) throw FormRefused(Message::character_unknown_key, "cultures");
      for (const json& culture : *given) {
        if (!culture.is_string() || !reference_entry(table(), "cultures", culture.get<std::string>())) {
          throw FormRefused(Message::character_unknown_key, "cultures");
        }
        // Duplicates are dropped before the size check, so ["a", "a", "b"] passes as two cultures.
        if (std::find(cultures.begin(), cultures.end(), culture) == cultures.end()) cultures.push_back(culture);
      }
      if (cultures.size() > k_max_cultures) throw FormRefused(Message::cosmere_too_many_cultures);
    }
    record["ancestry"] = ancestry.empty() ? json(nullptr) : json(ancestry);
    record["path"] = path.empty() ? json(nullptr) : json(path);
    record["cultures"] = cultures;
    json abilities = json::object();
    for (auto key : k_attributes) abilities[std::string(key)] = 0;
    record["abilities"] = abilities;
    record["selected_skills"] = json::object();
    if (auto skill = path_skill(path); !skill.empty()) record["selected_skills"][std::string(skill)] = 1;
    record["additional_skills"] = json::object();
    record["selected_talents"] = json::array();
    if (std::string key = key_talent(path); !key.empty()) record["selected_talents"].push_back(key);
    record["singer_form"] = ancestry == "singer" ? json("dullform") : json(nullptr);
    // Culture expertises start out as the chosen cultures.
    record["expertises"] = {{"weapon", json::array()}, {"armor", json::array()}, {"culture", cultures}};
    for (const char* key : {"purpose", "obstacle"}) record[key] = "";
    for (const char* key : {"goals", "connections", "custom_expertises"}) record[key] = json::array();
    // `health_max`, `focus_max` and `investiture_max` exist only after `recompute`, which must run
    // first so the new character's pools start full.
    recompute(record);
    record["health"] = record["health_max"];
    record["focus"] = record["focus_max"];
    record["investiture"] = record["investiture_max"];
    return record;
  }

  // Mutates the caller's patch by removing derived members, then overlays the patch shallowly onto
  // a copy of the stored record. Only members present in the patch are validated, but point totals
  // are checked on the merged record, so unchanged stored values still count. The first refusal
  // found is returned.
  std::optional<UpdateRefusal> check_update(const json& stored, json& sent) const override {
    if (!sent.is_object()) return std::nullopt;
    for (const char* member : k_derived) sent.erase(member);
    json record = stored.is_object() ? stored : json::object();
    for (const auto& [key, value] : sent.items()) record[key] = value;

    // The level is validated from the patch; the clamp below reads the merged record, so a stored
    // level applies when none is sent.
    if (sent.contains("level") && !whole_in(sent["level"], 1, k_max_level)) {
      return UpdateRefusal{Message::member_wrong_type, "level"};
    }
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    if (sent.contains("abilities")) {
      const json& abilities = sent["abilities"];
      if (!abilities.is_object()) return UpdateRefusal{Message::member_wrong_type, "abilities"};
      // Level 1 characters use a lower per-attribute cap than later levels.
      const int cap = level == 1 ? k_first_level_attribute_cap : k_attribute_cap;
      int spent = 0;
      for (auto key : k_attributes) {
        const json* value = find_member(abilities, key);
        if (!value) continue;
        if (!value->is_number_integer()) return UpdateRefusal{Message::member_wrong_type, "abilities"};
        if (!whole_in(*value, 0, cap)) return UpdateRefusal{Message::cosmere_attribute_out_of_range, ""};
      }
      // The merge replaced the whole `abilities` object, so this sums the sent values, and
      // attributes the patch omits count as 0.
      for (auto key : k_attributes) spent += std::max(0, int_member(object_member(record, "abilities"), key));
      if (spent > attribute_points_total(level)) return UpdateRefusal{Message::cosmere_attribute_points_overspent, ""};
    }
    if (sent.contains("additional_skills")) {
      const json& additional = sent["additional_skills"];
      if (!additional.is_object() || additional.size() > k_max_additional_skills) {
        return UpdateRefusal{Message::member_wrong_type, "additional_skills"};
      }
      for (const auto& [slug, entry] : additional.items()) {
        const json* name = find_member(entry, "name");
        const json* ability = find_member(entry, "ability");
        // The slug length limit counts bytes (`size()`), not code points.
        bool ok = !slug.empty() && slug.size() <= 20 && !is_standard_skill(slug) && name &&
                  text_within(*name, k_max_skill_name) && ability && ability->is_string() &&
                  is_attribute(ability->get_ref<const std::string&>());
        if (!ok) return UpdateRefusal{Message::member_wrong_type, "additional_skills"};
      }
    }
    if (sent.contains("selected_skills")) {
      const json& selected = sent["selected_skills"];
      if (!selected.is_object()) return UpdateRefusal{Message::member_wrong_type, "selected_skills"};
      // The highest allowed rank depends on the tier derived from the merged level.
      const int highest = max_skill_rank(tier_of(level));
      for (const auto& [slug, rank] : selected.items()) {
        if (!rank.is_number_integer() || rank.get<long long>() < 0) {
          return UpdateRefusal{Message::member_wrong_type, "selected_skills"};
        }
        if (rank.get<long long>() > highest) return UpdateRefusal{Message::cosmere_skill_rank_too_high, ""};
      }
    }
    // Adding or removing an additional skill adds or removes a slot whose rank is charged, so the
    // spend is rechecked when either member changes.
    if (sent.contains("selected_skills") || sent.contains("additional_skills")) {
      if (spent_skill_ranks(record, ranks_of(record)) > skill_points_total(level)) {
        return UpdateRefusal{Message::cosmere_skill_points_overspent, ""};
      }
    }
    if (sent.contains("custom_expertises")) {
      const json& list = sent["custom_expertises"];
      // At most 100 custom expertises; each needs a trimmed, nonempty name and description within
      // their length limits.
      if (!list.is_array() || list.size() > 100) return UpdateRefusal{Message::member_wrong_type, "custom_expertises"};
      for (const json& entry : list) {
        const json* name = find_member(entry, "name");
        const json* desc = find_member(entry, "desc");
        bool ok = name && desc && text_within(*name, k_max_expertise_name) && text_within(*desc, k_max_expertise_desc);
        if (!ok) return UpdateRefusal{Message::member_wrong_type, "custom_expertises"};
      }
    }
    return std::nullopt;
  }

  // Order matters here: level and tier come first; held talents are normalized before surges and
  // skills read them; modified attributes are filled into `names` before any other formula uses
  // them; ranks exist before attacks; maximums are set before current pools are clamped.
  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    const int tier = tier_of(level);
    record["level"] = level;
    record["tier"] = tier;
    // For example, level 3 grants 4 talent points.
    record["talent_points"] = level + 1;
    record["selected_talents"] = held_talents(record);

    const json stored = object_member(record, "abilities");
    json abilities = json::object();
    json modified = json::object();
    FormulaNames names{{"level", level}, {"tier", tier}};
    int spent = 0;
    for (auto key : k_attributes) {
      std::string k(key);
      // Stored values are clamped to the general cap, not to the level 1 cap.
      int value = std::clamp(int_member(stored, k), 0, k_attribute_cap);
      abilities[k] = value;
      spent += value;
      // Attribute bonuses take no variables: every other formula reads these.
      modified[k] = value + bonus_of(record, k);
      names[k] = modified[k].get<int>();
    }
    record["abilities"] = abilities;
    record["modified_abilities"] = modified;
    record["attribute_points"] = attribute_points_total(level) - spent;
    auto attr = [&](std::string_view key) { return int_member(modified, key); };

    json additional = clean_additional_skills(record);
    record["additional_skills"] = additional;
    // Ranks are read after the additional skills are cleaned, so slots for dropped additional
    // skills get no rank.
    const json given_ranks = ranks_of(record);
    const int highest = max_skill_rank(tier);
    json ranks = json::object();
    json skills = json::array();
    for (const auto& [slug, ability] : skill_slots(record, additional)) {
      // Ranks above the tier's maximum are lowered: with a maximum of 2, a stored 5 becomes 2.
      int rank = std::clamp(int_member(given_ranks, slug), 0, highest);
      if (rank > 0) ranks[slug] = rank;
      skills.push_back({{"slug", slug},
                        {"ability", ability},
                        {"level", rank},
                        {"modifier", attr(ability) + rank + bonus_of(record, "skills." + slug, names)}});
    }
    // Ranks of unknown slugs (a surge no longer open, a removed skill) are dropped.
    record["selected_skills"] = ranks;
    record["skills"] = skills;
    record["skill_points"] = skill_points_total(level) - spent_skill_ranks(record, ranks);

    // Each defense is 10 plus two modified attributes, e.g. str 2 and spd 3 give physical 15
    // before bonuses.
    record["defense"] = {{"physical", 10 + attr("str") + attr("spd") + bonus_of(record, "defense.physical", names)},
                         {"cognitive", 10 + attr("int") + attr("wil") + bonus_of(record, "defense.cognitive", names)},
                         {"spiritual", 10 + attr("awa") + attr("pre") + bonus_of(record, "defense.spiritual", names)}};
    record["movement"] = movement_of(attr("spd")) + bonus_of(record, "movement", names);
    record["senses_range"] = senses_of(attr("awa")) + bonus_of(record, "senses_range", names);
    record["recovery_die"] = recovery_die_of(attr("wil"));
    // Deflect takes the highest equipped armor value; armor values are not summed.
    int armor_deflect = 0;
    json attacks = json::array();
    for (const json& item : array_member(record, "items_in_use")) {
      std::string kind = string_member(item, "kind");
      if (kind == "armor" && int_member(object_member(item, "states"), "equipment") > 0) {
        armor_deflect = std::max(armor_deflect, int_member(object_member(item, "info"), "deflect"));
      } else if (kind == "weapon") {
        attacks.push_back(attack_of(item, modified, ranks, record, names));
      }
    }
    record["deflect"] = armor_deflect + bonus_of(record, "deflect", names);
    record["attacks"] = attacks;

    // Health is never below 1, and focus and investiture never below 0. Investiture is nonzero
    // only when a radiant root is held, and uses the higher of awa and pre: awa 3, pre 1 give 2 +
    // 3 = 5.
    record["health_max"] = std::max(1, health_max_base(level, attr("str")) + bonus_of(record, "health_max", names));
    record["focus_max"] = std::max(0, 2 + attr("wil") + bonus_of(record, "focus_max", names));
    record["investiture_max"] =
        holds_radiant_root(record)
            ? std::max(0, 2 + std::max(attr("awa"), attr("pre")) + bonus_of(record, "investiture_max", names))
            : 0;
    // A missing current value defaults to its maximum; present values are kept within 0..max.
    for (auto [current, max] : {std::pair{"health", "health_max"}, {"focus", "focus_max"}, {"investiture", "investiture_max"}}) {
      int top = record[max].get<int>();
      record[current] = std::clamp(int_member(record, current, top), 0, top);
    }

    // Talent features keep the use counts the sheet marked on them.
    json previous = array_member(record, "features");
    // Features are rebuilt from held talents, and `used_count` is carried over by matching id.
    // Features whose talent is no longer held disappear.
    json features = talent_features(record);
    for (json& feature : features) {
      for (const json& old : previous) {
        if (old.is_object() && old.value("id", json()) == feature["id"] && old.contains("used_count")) {
          feature["used_count"] = old["used_count"];
        }
      }
    }
    record["features"] = features;

    if (string_member(record, "ancestry") == "singer") {
      json forms = open_singer_forms(record);
      record["singer_forms"] = forms;
      // A form that is not open, or is missing, falls back to dullform.
      if (!forms.contains(string_member(record, "singer_form"))) record["singer_form"] = "dullform";
    } else {
      record["singer_forms"] = json::object();
    }

    json expertises = object_member(record, "expertises");
    json clean_expertises = json::object();
    // Only the three known expertise lists are kept, and non-string entries are dropped.
    for (const char* key : {"weapon", "armor", "culture"}) {
      json list = json::array();
      for (const json& entry : array_member(expertises, key)) {
        if (entry.is_string()) list.push_back(entry);
      }
      clean_expertises[key] = list;
    }
    record["expertises"] = clean_expertises;

    json goals = json::array();
    for (const json& goal : array_member(record, "goals")) {
      if (!goal.is_object()) continue;
      // Non-object goals are dropped, a missing id becomes 0, and counters are held within 0..3.
      goals.push_back({{"id", goal.value("id", json(0))},
                       {"text", string_member(goal, "text")},
                       {"counter", std::clamp(int_member(goal, "counter"), 0, k_goal_marks)}});
    }
    record["goals"] = goals;
    json connections = json::array();
    for (const json& connection : array_member(record, "connections")) {
      if (connection.is_object()) {
        connections.push_back({{"id", connection.value("id", json(0))}, {"text", string_member(connection, "text")}});
      }
    }
    record["connections"] = connections;
    // Coerces these members to a string and to arrays, so readers can rely on their types.
    for (const char* key : {"purpose", "obstacle"}) record[key] = string_member(record, key);
    for (const char* key : {"custom_expertises", "cultures"}) record[key] = array_member(record, key);
    // Every recompute stamps the record as updated.
    record["updated_at"] = current_timestamp();
  }

  // Skill and attribute checks read values stored by `recompute` and give no result for unknown
  // keys; other check kinds defer to GenericSystem.
  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    if (kind == CheckKind::skill) {
      for (const json& skill : array_member(record, "skills")) {
        if (string_member(skill, "slug") == key) return int_member(skill, "modifier");
      }
      return std::nullopt;
    }
    if (kind == CheckKind::attribute) {
      const json value_holder = object_member(record, "modified_abilities");  // a copy: keep it alive
      const json* value = find_member(value_holder, key);
      if (value && value->is_number()) return int_value(*value);
      return std::nullopt;
    }
    return GenericSystem::modifier(record, kind, key);
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }
};

}  // namespace

// Each call returns a new, independent system object.
std::unique_ptr<GameSystem> make_system() { return std::make_unique<CosmereSystem>(); }

}  // namespace tomewright::systems::cosmere
