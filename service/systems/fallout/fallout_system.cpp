/*
 * Implements the Fallout system on top of the generic one, with its own create, update checks,
 * recompute and check modifiers. create seeds every attribute at 5, sets mutant attribute caps and
 * empty choices, then runs recompute so the derived members exist before health and luck are
 * filled. check_update first drops the members only the service writes, then checks the level,
 * attributes and skills against the stored record with the sent members laid over it. recompute
 * clamps the stored choices and rebuilds point pools, perk features, skill entries, health, luck
 * and attacks. modifier turns a skill slug, a localized skill name or a weapon name into a check
 * total.
 */
#include "systems/fallout/fallout_system.h"

#include <algorithm>
#include <array>

#include "systems/fallout/fallout_perks.h"
#include "systems/fallout/fallout_rules.h"
#include "systems/fallout/fallout_sheet.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"
#include "text/case_fold.h"

namespace tomewright::systems::fallout {
namespace {

using nlohmann::json;

constexpr int k_start_attribute = 5;
constexpr int k_min_attribute = 4;
constexpr int k_default_max_attribute = 10;
// Sum of all attributes at their starting value, so a record left at the start has spent no
// attribute points; spending is counted as the total minus this.
constexpr int k_attribute_baseline = k_start_attribute * static_cast<int>(k_attributes.size());
constexpr int k_tag_bonus = 2;
// Stored skill ranks are clamped to 0..6 when entries are rebuilt; the tag bonus is added on top
// of the rank, in the entry's modifier.
constexpr int k_max_stored_rank = 6;

// What only the service writes: point pools, caps, chosen perks (the perk
// endpoint adds them) and the values derived from them.
constexpr const char* k_service_members[] = {
    "attribute_baseline", "ability_boosts", "skill_boosts", "tag_skill_boosts", "perks_boosts", "perks",
    "additional_perks",   "max_abilities",  "modified_abilities", "origin",      "features",     "attacks"};

const json& table() { return reference_table("fallout/reference.json"); }

bool is_skill(std::string_view slug) {
  return std::any_of(k_skills.begin(), k_skills.end(), [&](const SkillAbility& s) { return s.skill == slug; });
}

// False for anything that is not an array, and only string elements are compared, so numbers or
// objects in a tag list never match.
bool contains(const json& list, std::string_view value) {
  return list.is_array() && std::any_of(list.begin(), list.end(), [&](const json& v) {
           return v.is_string() && v.get_ref<const std::string&>() == value;
         });
}

// Ranks (slug → points spent, tag bonus not included) and tags as the record
// holds them: the sheet saves a map and a list, the record keeps a list of
// skill entries.
struct SkillChoice {
  json ranks = json::object();
  json tags = json::array();
};

// Accepts both shapes: an object of slug to rank plus a separate "tag_skills" list, or a list of
// entries whose "level" is the rank and whose "expertise" set to true marks a tag. With no
// "skills" member, or one of another type, both ranks and tags stay empty.
SkillChoice skill_choice(const json& record) {
  SkillChoice choice;
  const json* skills = find_member(record, "skills");
  if (skills && skills->is_object()) {
    choice.ranks = *skills;
    choice.tags = array_member(record, "tag_skills");
  } else if (skills && skills->is_array()) {
    for (const json& entry : *skills) {
      std::string slug = string_member(entry, "slug");
      choice.ranks[slug] = int_member(entry, "level");
      const json* tagged = find_member(entry, "expertise");
      if (tagged && tagged->is_boolean() && tagged->get<bool>()) choice.tags.push_back(slug);
    }
  }
  return choice;
}

// Only JSON integers count; floats and strings give nullopt. The ±1,000,000 bound keeps the
// narrowing cast and the sums built from these values inside int.
std::optional<int> whole_number(const json* value) {
  if (!value || !value->is_number_integer()) return std::nullopt;
  auto n = value->get<std::int64_t>();
  if (n < -1'000'000 || n > 1'000'000) return std::nullopt;
  return static_cast<int>(n);
}

using Refusal = GameSystem::UpdateRefusal;

// Checks the complete set of attributes after the update: each one is the sent value, else the
// stored value, else 5. Every value must lie between 4 and the attribute's cap (10 unless
// max_abilities sets another), and the total spent must not exceed the attribute points the stored
// record allows.
std::optional<Refusal> check_attributes(const json& stored, const json& sent, const json& abilities) {
  if (!abilities.is_object()) return Refusal{i18n::Message::member_wrong_type, "abilities"};
  const json max_abilities = object_member(stored, "max_abilities");
  const json before = object_member(stored, "abilities");
  int total = 0;
  for (auto key : k_attributes) {
    const json* value = find_member(abilities, key);
    // A missing sent attribute falls back to the stored one, so a partial update is still checked
    // as a whole set.
    std::optional<int> number = value ? whole_number(value) : int_member(before, key, k_start_attribute);
    if (!number) return Refusal{i18n::Message::number_invalid, std::string(key)};
    if (*number < k_min_attribute || *number > int_member(max_abilities, key, k_default_max_attribute)) {
      return Refusal{i18n::Message::fallout_attribute_out_of_range, std::string(key)};
    }
    total += *number;
  }
  (void)sent;
  // The budget is computed from the stored record, not from the sent members.
  if (total - k_attribute_baseline > attribute_points(stored)) {
    return Refusal{i18n::Message::fallout_attribute_points_overspent, {}};
  }
  return std::nullopt;
}

// Validates the skill choice the record would have after the update. Sent "skills" and
// "tag_skills" replace the stored ones whole rather than merging, while sent abilities are merged
// key by key, so a changed Intelligence changes the point budget.
std::optional<Refusal> check_skills(const json& stored, const json& sent) {
  SkillChoice choice = skill_choice(stored);
  if (const json* skills = find_member(sent, "skills")) {
    if (!skills->is_object()) return Refusal{i18n::Message::member_wrong_type, "skills"};
    choice.ranks = *skills;
  }
  if (const json* tags = find_member(sent, "tag_skills")) {
    if (!tags->is_array()) return Refusal{i18n::Message::member_wrong_type, "tag_skills"};
    choice.tags = *tags;
  }
  // Works on a copy so that a sent level, rather than the stored one, sets the rank cap and the
  // point budget.
  json level_holder = stored;
  if (const json* level = find_member(sent, "level")) level_holder["level"] = *level;
  const int level = int_member(level_holder, "level", 1);
  json abilities = object_member(stored, "abilities");
  if (const json* sent_abilities = find_member(sent, "abilities"); sent_abilities && sent_abilities->is_object()) {
    for (const auto& [key, value] : sent_abilities->items()) abilities[key] = value;
  }

  // Tags are deduplicated before counting, so a tag sent twice uses one tag slot; a single tag
  // that is not a string or not a known skill refuses the whole update.
  json tags = json::array();
  for (const json& tag : choice.tags) {
    if (!tag.is_string() || !is_skill(tag.get_ref<const std::string&>())) {
      return Refusal{i18n::Message::character_unknown_key, "tag_skills"};
    }
    if (!contains(tags, tag.get_ref<const std::string&>())) tags.push_back(tag);
  }
  if (static_cast<int>(tags.size()) > tag_skill_count(stored)) {
    return Refusal{i18n::Message::fallout_too_many_tag_skills, {}};
  }
  int spent = 0;
  std::string over;
  // Every rank must be a whole number of at least 0. Ranks above the cap are collected rather than
  // refused one at a time, so the message names them all: if max_skill_rank(level) gave 5, a
  // tagged rank 4 counts as 6 and its slug is added to the list.
  for (const auto& [slug, rank] : choice.ranks.items()) {
    if (!is_skill(slug)) return Refusal{i18n::Message::character_unknown_key, "skills"};
    auto number = whole_number(&rank);
    if (!number || *number < 0) return Refusal{i18n::Message::number_invalid, slug};
    spent += *number;
    if (*number + (contains(tags, slug) ? k_tag_bonus : 0) > max_skill_rank(level)) {
      over += (over.empty() ? "" : ", ") + slug;
    }
  }
  if (!over.empty()) return Refusal{i18n::Message::fallout_skill_rank_too_high, over};
  // Points are the sum of untagged ranks; the tag bonus costs nothing. Intelligence defaults to 5
  // when the record has none.
  if (spent > skill_points(level, int_member(abilities, "int", k_start_attribute))) {
    return Refusal{i18n::Message::fallout_skill_points_overspent, {}};
  }
  return std::nullopt;
}

// One feature per chosen perk that find_perk knows; unknown slugs are dropped without a refusal.
// The rank is passed on as it stands in the perk map.
json perk_features(const json& perks) {
  json features = json::array();
  for (const auto& [slug, rank] : perks.items()) {
    const json* perk = find_perk(slug);
    if (!perk) continue;
    features.push_back({{"id", "perk-" + slug},
                        {"slug", slug},
                        {"kind", "perk"},
                        {"origin", "general"},
                        {"origin_value", "perks"},
                        {"rank", rank},
                        {"catalogue_texts",
                         {{"title", object_member(*perk, "name")}, {"description", object_member(*perk, "description")}}}});
  }
  return features;
}

// Walks k_skills rather than the choice, so the list always holds every skill in that order,
// unchosen ones at rank 0, and slugs that are not skills fall away. clean_tags and spent are
// outputs: tags are added only once and only for real skills, and spent sums the clamped ranks. A
// tagged rank 3 gives level 3 and modifier 5.
json skill_entries(const SkillChoice& choice, const json& modified, json& clean_tags, int& spent) {
  json list = json::array();
  for (const auto& s : k_skills) {
    std::string slug(s.skill);
    int rank = std::clamp(int_member(choice.ranks, slug), 0, k_max_stored_rank);
    bool tagged = contains(choice.tags, slug) && !contains(clean_tags, slug);
    spent += rank;
    if (tagged) clean_tags.push_back(slug);
    list.push_back({{"slug", slug},
                    {"ability", s.ability},
                    {"level", rank},
                    {"expertise", tagged},
                    {"modifier", rank + (tagged ? k_tag_bonus : 0)},
                    {"attribute_modifier", int_member(modified, s.ability)}});
  }
  return list;
}

// Weapons in hands or on the body attack with the skill their kind names;
// melee and unarmed weapons add the Strength damage bonus.
json weapon_attacks(const json& record, int melee_bonus) {
  json attacks = json::array();
  for (const json& item : array_member(record, "items_in_use")) {
    auto skill = weapon_skill(string_member(item, "kind"));
    if (!skill) continue;
    const json info = object_member(item, "info");
    int damage = std::max(0, int_member(info, "damage"));
    if (*skill == "melee_weapons" || *skill == "unarmed") damage += melee_bonus;
    const json states = object_member(item, "states");
    // Numeric ids are turned into strings, so the attack list holds string ids; other ids, or null
    // when the item has none, pass through.
    json id = item.contains("id") ? item["id"] : json(nullptr);
    attacks.push_back({{"id", id.is_number() ? json(std::to_string(id.get<std::int64_t>())) : id},
                       {"name", string_member(item, "name")},
                       {"kind", std::string(*skill)},
                       {"ready_to_use", int_member(states, "hands") > 0},
                       {"damage", damage},
                       {"damage_bonus", 0},
                       {"range", string_member(info, "range")},
                       {"features", array_member(info, "features")},
                       {"notes", ""}});
  }
  return attacks;
}

// Extends GenericSystem, but replaces its create, check_update, recompute, modifier and sheet with
// the Fallout rules above.
class FalloutSystem : public GenericSystem {
public:
  FalloutSystem() : GenericSystem(Traits{"fallout", {"origin"}, {"origin"}, true}) {}

  // Builds the record itself rather than calling GenericSystem::create; only the name, level and
  // guide step come from the shared base.
  json create(const json& body, std::string_view) const override {
    json record = new_record_base(body, true);
    // The form sends "" until an origin is chosen.
    std::string origin = checked_key(body, "origin", table(), "origins");
    record["origin"] = origin;
    json abilities = json::object();
    for (auto key : k_attributes) abilities[std::string(key)] = k_start_attribute;
    record["abilities"] = abilities;
    record["max_abilities"] = origin == "mutant" ? json{{"str", 12}, {"end", 12}, {"int", 6}, {"cha", 6}} : json::object();
    record["skills"] = json::object();
    record["tag_skills"] = json::array();
    record["perks"] = json::object();
    record["additional_perks"] = 0;
    // Must run before health and luck points are copied, because it is what writes health_max and
    // luck_points_max.
    recompute(record);
    record["health"] = record["health_max"];
    record["luck_points"] = record["luck_points_max"];
    return record;
  }

  std::optional<UpdateRefusal> check_update(const json& stored, json& sent) const override {
    // Members the service derives are removed from the update, so a client cannot set pools, caps,
    // perks or attacks directly.
    for (const char* member : k_service_members) sent.erase(member);
    if (const json* level = find_member(sent, "level")) {
      auto number = whole_number(level);
      if (!number || *number < 1 || *number > k_max_level) return Refusal{i18n::Message::level_invalid, {}};
    }
    if (const json* abilities = find_member(sent, "abilities")) {
      if (auto refusal = check_attributes(stored, sent, *abilities)) return refusal;
    }
    // Each of these four members changes the skill budget or cap, so stored ranks must be checked
    // again: lowering Intelligence or the level can make them overspent. At most one check runs.
    for (const char* member : {"skills", "tag_skills", "level", "abilities"}) {
      if (find_member(sent, member)) return check_skills(stored, sent);
    }
    return std::nullopt;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    // The baseline is a constant here, so any stored copy of it is dropped.
    record.erase("attribute_baseline");
    json max_abilities = object_member(record, "max_abilities");
    json stored = object_member(record, "abilities");
    json abilities = json::object();
    json modified = json::object();
    int total = 0;
    for (auto key : k_attributes) {
      std::string k(key);
      // Each attribute is clamped into 4..cap; the modified value adds bonus_points on top, and
      // this is what skills and derived values read.
      int value = std::clamp(int_member(stored, k, k_start_attribute), k_min_attribute,
                             int_member(max_abilities, k, k_default_max_attribute));
      abilities[k] = value;
      total += value;
      modified[k] = value + bonus_points(record, k);
    }
    record["abilities"] = abilities;
    record["modified_abilities"] = modified;
    record["max_abilities"] = max_abilities;
    record["ability_boosts"] = std::max(0, attribute_points(record) - (total - k_attribute_baseline));

    json perks = json::object();
    int perk_ranks = 0;
    const json perks_entries = object_member(record, "perks");
    for (const auto& [id, rank] : perks_entries.items()) {
      // Ranks are clamped to 1..10 and additional picks to 0..the total, so perks_boosts can never
      // exceed the level. With level 3, 2 perk ranks and 1 additional pick, 3 - (2 - 1) = 2 picks
      // remain.
      int r = std::clamp(int_value(rank, 1), 1, 10);
      perks[id] = r;
      perk_ranks += r;
    }
    record["perks"] = perks;
    const int additional = std::clamp(int_member(record, "additional_perks", 0), 0, perk_ranks);
    record["additional_perks"] = additional;
    // One perk at level 1 and one per level after; additional picks are the
    // player's own and use none of them up.
    record["perks_boosts"] = std::max(0, level - (perk_ranks - additional));
    record["features"] = perk_features(perks);

    // Reads the skills in whichever shape they are stored and writes them back as the list of
    // entries, so the sheet's map is converted here and running recompute again on the list gives
    // the same list.
    SkillChoice choice = skill_choice(record);
    json tags = json::array();
    int spent = 0;
    record["skills"] = skill_entries(choice, modified, tags, spent);
    record["tag_skills"] = tags;
    // Not floored at 0, so an overspend shows as a negative number of skill points left.
    record["skill_boosts"] = skill_points(level, int_member(abilities, "int")) - spent;
    record["tag_skill_boosts"] = std::max(0, tag_skill_count(record) - static_cast<int>(tags.size()));

    Derived derived = derive(modified, level, string_member(record, "origin"), perk_rank(record, "strong_back"));
    record["load"] = derived.load;
    record["health_max"] = derived.health_max;
    // A missing health starts at the maximum; any other value is kept inside 0..max after the
    // maximum changes. Luck points follow the same rule.
    record["health"] = std::clamp(int_member(record, "health", derived.health_max), 0, derived.health_max);
    record["defence"] = derived.defence;
    record["initiative"] = derived.initiative;
    record["melee_damage_bonus"] = derived.melee_damage_bonus;
    record["luck_points_max"] = derived.luck_points;
    record["luck_points"] = std::clamp(int_member(record, "luck_points", derived.luck_points), 0, derived.luck_points);
    // Runs last because the melee damage bonus comes from derive.
    record["attacks"] = weapon_attacks(record, derived.melee_damage_bonus);
  }

  // For skills the total is the entry's rank plus tag bonus plus its attribute_modifier, which
  // holds the modified attribute value itself: a tagged rank 3 (modifier 5) with that attribute at
  // 6 gives 11.
  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    if (kind == CheckKind::skill) {
      if (auto slug = skill_named(key)) {
        for (const json& skill : array_member(record, "skills")) {
          if (string_member(skill, "slug") == *slug) {
            return int_member(skill, "modifier") + int_member(skill, "attribute_modifier");
          }
        }
      }
      // A weapon attack sends the weapon's name: the total of its skill.
      const std::string folded = text::fold_case(key);
      for (const json& attack : array_member(record, "attacks")) {
        if (text::fold_case(string_member(attack, "name")) == folded) {
          // The attack's kind is a skill slug, so this second call is answered by the slug lookup
          // above.
          return modifier(record, kind, string_member(attack, "kind"));
        }
      }
      return std::nullopt;
    }
    if (kind == CheckKind::attribute) {
      const json value_holder = object_member(record, "modified_abilities");  // a copy: keep it alive
      const json* value = find_member(value_holder, key);
      if (value && value->is_number()) return int_value(*value);
      return std::nullopt;
    }
    // Every other check kind uses the generic lookup.
    return GenericSystem::modifier(record, kind, key);
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }

private:
  // The sheet names skills in the reader's language, with the reference
  // table's spelling ("Speach", "athletics"); any locale's name, in any case,
  // and the slug itself name the skill.
  static std::optional<std::string> skill_named(std::string_view key) {
    // The first skill in k_skills order that matches wins; the slug is compared before the
    // localized names.
    const std::string folded = text::fold_case(key);
    for (const auto& s : k_skills) {
      if (text::fold_case(s.skill) == folded) return std::string(s.skill);
      const json* entry = reference_entry(table(), "skills", s.skill);
      if (!entry) continue;
      const json names = object_member(*entry, "name");
      for (const auto& [locale, name] : names.items()) {
        if (name.is_string() && text::fold_case(name.get_ref<const std::string&>()) == folded) {
          return std::string(s.skill);
        }
      }
    }
    return std::nullopt;
  }
};

}  // namespace

// The only entry point for this system; the class itself stays in the anonymous namespace.
std::unique_ptr<GameSystem> make_system() { return std::make_unique<FalloutSystem>(); }

}  // namespace tomewright::systems::fallout
