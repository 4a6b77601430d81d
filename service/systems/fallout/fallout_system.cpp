#include "systems/fallout/fallout_system.h"

#include <algorithm>
#include <array>

#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::fallout {
namespace {

using nlohmann::json;

constexpr int k_max_level = 50;
constexpr int k_start_attribute = 5;
constexpr int k_min_attribute = 4;
constexpr int k_attribute_points = 5;
constexpr int k_tag_skills = 3;
constexpr int k_tag_bonus = 2;
constexpr int k_max_rank = 6;
constexpr std::array<std::string_view, 7> k_attributes{"str", "per", "end", "cha", "int", "agi", "lck"};

struct SkillAbility {
  std::string_view skill;
  std::string_view ability;
};
constexpr std::array<SkillAbility, 17> k_skills{{
    {"athletics", "str"},   {"barter", "cha"},   {"big_guns", "end"}, {"energy_weapons", "per"},
    {"explosives", "per"},  {"lockpick", "per"}, {"medicine", "int"}, {"melee_weapons", "str"},
    {"pilot", "per"},       {"repair", "int"},   {"science", "int"},  {"small_guns", "agi"},
    {"sneak", "agi"},       {"speech", "cha"},   {"survival", "end"}, {"throwing", "agi"},
    {"unarmed", "str"},
}};

const json& table() { return reference_table("fallout/reference.json"); }

class FalloutSystem : public GenericSystem {
public:
  FalloutSystem() : GenericSystem(Traits{"fallout", {"origin"}, {"origin"}, true}) {}

  json create(const json& body, std::string_view) const override {
    json record = new_record_base(body, true);
    // The form sends "" until an origin is chosen.
    std::string origin = checked_key(body, "origin", table(), "origins");
    record["origin"] = origin;
    json abilities = json::object();
    for (auto key : k_attributes) abilities[std::string(key)] = k_start_attribute;
    record["abilities"] = abilities;
    record["attribute_baseline"] = k_start_attribute * static_cast<int>(k_attributes.size());
    record["max_abilities"] = origin == "mutant" ? json{{"str", 12}, {"end", 12}, {"int", 6}, {"cha", 6}} : json::object();
    record["skills"] = json::object();
    record["tag_skills"] = json::array();
    record["perks"] = json::object();
    recompute(record);
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    json max_abilities = object_member(record, "max_abilities");
    json stored = object_member(record, "abilities");
    json abilities = json::object();
    json modified = json::object();
    int total = 0;
    for (auto key : k_attributes) {
      std::string k(key);
      int value = std::clamp(int_member(stored, k, k_start_attribute), k_min_attribute, int_member(max_abilities, k, 10));
      abilities[k] = value;
      total += value;
      modified[k] = value + bonus_points(record, k);
    }
    record["abilities"] = abilities;
    record["modified_abilities"] = modified;
    record["max_abilities"] = max_abilities;
    int baseline = int_member(record, "attribute_baseline", total);
    record["ability_boosts"] = std::max(0, k_attribute_points - (total - baseline));

    // The sheet saves ranks as a map and the tags as a list; the record keeps
    // the list the sheet reads.
    json ranks = json::object();
    json tags = json::array();
    const json* skills = find_member(record, "skills");
    if (skills && skills->is_object()) {
      ranks = *skills;
      tags = array_member(record, "tag_skills");
    } else if (skills && skills->is_array()) {
      for (const json& entry : *skills) {
        std::string slug = string_member(entry, "slug");
        ranks[slug] = int_member(entry, "level");
        const json* tagged = find_member(entry, "expertise");
        if (tagged && tagged->is_boolean() && tagged->get<bool>()) tags.push_back(slug);
      }
    }
    json list = json::array();
    int spent = 0;
    int tagged_count = 0;
    json clean_tags = json::array();
    for (const auto& s : k_skills) {
      std::string slug(s.skill);
      int rank = std::clamp(int_member(ranks, slug), 0, k_max_rank);
      bool tagged = std::find(tags.begin(), tags.end(), slug) != tags.end();
      spent += rank;
      if (tagged) ++tagged_count, clean_tags.push_back(slug);
      list.push_back({{"slug", slug}, {"ability", s.ability}, {"level", rank}, {"expertise", tagged},
                      {"modifier", rank + (tagged ? k_tag_bonus : 0)},
                      {"attribute_modifier", int_member(modified, s.ability)}});
    }
    record["skills"] = list;
    record["tag_skills"] = clean_tags;
    record["skill_boosts"] = 9 + int_member(abilities, "int") + (level - 1) - spent;
    record["tag_skill_boosts"] = k_tag_skills - tagged_count;
    json perks = json::object();
    int perk_ranks = 0;
    const nlohmann::json perks_entries = object_member(record, "perks");
    for (const auto& [id, rank] : perks_entries.items()) {
      int r = std::clamp(int_value(rank, 1), 1, 10);
      perks[id] = r;
      perk_ranks += r;
    }
    record["perks"] = perks;
    record["perks_boosts"] = std::max(0, level - perk_ranks);
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    if (kind == CheckKind::skill) {
      // The sheet names skills in the reader's language; the slug and every
      // reference name are accepted.
      for (const json& skill : array_member(record, "skills")) {
        std::string slug = string_member(skill, "slug");
        const json* entry = reference_entry(table(), "skills", slug);
        bool named = slug == key;
        if (entry && !named) {
          const nlohmann::json name_entries = object_member(*entry, "name");
          for (const auto& [locale, name] : name_entries.items()) named = named || name == key;
        }
        if (named) return int_member(skill, "modifier") + int_member(skill, "attribute_modifier");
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
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<FalloutSystem>(); }

}  // namespace tomewright::systems::fallout
