#include "systems/dc20/dc20_system.h"

#include <algorithm>
#include <array>
#include <set>

#include "systems/dc20/dc20_ancestries.h"
#include "systems/dc20/dc20_sheet.h"
#include "systems/form_refusal.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::dc20 {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr int k_max_level = 20;
constexpr int k_start_ancestry_points = 5;
constexpr int k_max_ancestries = 2;
constexpr int k_max_negative = 2;
constexpr int k_max_minor = 1;
constexpr std::array<std::string_view, 4> k_attributes{"mig", "agi", "int", "cha"};
// The standard array, given to the attributes in the order the class prefers.
constexpr std::array<int, 4> k_standard_array{3, 1, 0, -2};

struct ClassRules {
  std::string_view key;
  std::array<std::string_view, 4> preference;
  int hit_points;
  int stamina;
  int mana;
  int maneuvers;
  int spells;
  std::string_view spell_list;
};
constexpr std::array<ClassRules, 6> k_classes{{
    {"barbarian", {"mig", "agi", "cha", "int"}, 9, 2, 0, 4, 0, ""},
    {"commander", {"mig", "cha", "agi", "int"}, 8, 1, 0, 4, 0, ""},
    {"spellblade", {"mig", "int", "agi", "cha"}, 8, 1, 3, 2, 2, "arcane"},
    {"wizard", {"int", "agi", "cha", "mig"}, 6, 0, 6, 0, 3, "arcane"},
    {"rogue", {"agi", "int", "cha", "mig"}, 8, 1, 0, 4, 0, ""},
    {"hunter", {"agi", "mig", "int", "cha"}, 8, 1, 0, 4, 0, ""},
}};
constexpr ClassRules k_no_class{"", {"mig", "agi", "int", "cha"}, 8, 0, 0, 0, 0, ""};

const ClassRules& class_rules(std::string_view key) {
  for (const auto& c : k_classes) {
    if (c.key == key) return c;
  }
  return k_no_class;
}

struct SkillAbility {
  std::string_view skill;
  std::string_view ability;
};
constexpr std::array<SkillAbility, 12> k_skills{{
    {"acrobatics", "agi"}, {"animal", "cha"},        {"athletics", "mig"}, {"awareness", "prime"},
    {"influence", "cha"},  {"insight", "cha"},       {"intimidation", "mig"}, {"investigation", "int"},
    {"trickery", "agi"},   {"stealth", "agi"},       {"medicine", "int"},  {"survival", "int"},
}};
constexpr std::array<std::string_view, 5> k_trades{"arcana", "history", "nature", "occultism", "religion"};

struct DamageGroup {
  std::string_view group;
  std::array<std::string_view, 5> members;
};
constexpr std::array<DamageGroup, 3> k_damage_groups{{
    {"physical", {"bludge", "pierce", "slash", "", ""}},
    {"elemental", {"fire", "cold", "lightning", "poison", "corrosion"}},
    {"mystical", {"psychic", "radiant", "umbral", "", ""}},
}};

const json& table() { return reference_table("dc20/reference.json"); }

struct AncestryChoice {
  json feats = json::object();
  int points = k_start_ancestry_points;
};

// The traits bought on the form: known ancestries and slugs, no repeats, and
// the picker's three limits.
AncestryChoice checked_ancestry_feats(const json& form) {
  AncestryChoice choice;
  const json* given = find_member(form, "ancestry_feats");
  if (!given || given->is_null()) return choice;
  if (!given->is_object()) throw FormRefused(Message::character_unknown_key, "ancestry_feats");
  int ancestries = 0;
  int negative = 0;
  int minor = 0;
  for (const auto& [ancestry, slugs] : given->items()) {
    if (!reference_entry(table(), "ancestries", ancestry) || !slugs.is_array()) {
      throw FormRefused(Message::character_unknown_key, "ancestry_feats");
    }
    std::set<std::string> seen;
    json kept = json::array();
    for (const json& slug : slugs) {
      const json* trait = slug.is_string() ? find_trait(ancestry, slug.get<std::string>()) : nullptr;
      if (!trait) throw FormRefused(Message::character_unknown_key, "ancestry_feats");
      if (!seen.insert(slug.get<std::string>()).second) continue;
      int price = int_member(*trait, "price");
      choice.points -= price;
      if (price == 0) ++minor;
      if (price < 0) ++negative;
      kept.push_back(slug);
    }
    if (kept.empty()) continue;
    ++ancestries;
    choice.feats[ancestry] = kept;
  }
  if (ancestries > k_max_ancestries) throw FormRefused(Message::dc20_too_many_ancestries);
  if (negative > k_max_negative) throw FormRefused(Message::dc20_too_many_negative_traits);
  if (minor > k_max_minor) throw FormRefused(Message::dc20_too_many_minor_traits);
  return choice;
}

// What the stored traits cost. Stored records are read leniently: a trait the
// catalogue no longer has costs nothing.
int stored_traits_price(const json& feats) {
  int price = 0;
  if (!feats.is_object()) return price;
  for (const auto& [ancestry, slugs] : feats.items()) {
    if (!slugs.is_array()) continue;
    for (const json& slug : slugs) {
      const json* trait = slug.is_string() ? find_trait(ancestry, slug.get<std::string>()) : nullptr;
      if (trait) price += int_member(*trait, "price");
    }
  }
  return price;
}

json entry_list(const json& stored, std::string_view slug_key, std::string_view ability) {
  json entry = stored.is_object() ? stored : json::object();
  entry["slug"] = slug_key;
  if (!find_member(entry, "ability") || !find_member(entry, "ability")->is_string()) entry["ability"] = ability;
  entry["level"] = std::clamp(int_member(entry, "level"), 0, 5);
  const json* expertise = find_member(entry, "expertise");
  entry["expertise"] = expertise && expertise->is_boolean() && expertise->get<bool>();
  return entry;
}

class Dc20System : public GenericSystem {
public:
  Dc20System()
      : GenericSystem(Traits{"dc20", {"main_class", "ancestry_feats"}, {"ancestries", "main_class"}, true}) {}

  json create(const json& body, std::string_view locale) const override {
    json record = new_record_base(body, true);
    std::string main_class = checked_key(body, "main_class", table(), "classes");
    AncestryChoice ancestry = checked_ancestry_feats(body);
    record["main_class"] = main_class.empty() ? json(nullptr) : json(main_class);
    record["subclass"] = "";
    record["ancestry_feats"] = ancestry.feats;
    record["ancestry_points"] = ancestry.points;
    record["locale"] = std::string(locale);

    const ClassRules& rules = class_rules(main_class);
    json abilities = json::object();
    for (std::size_t i = 0; i < 4; ++i) abilities[std::string(rules.preference[i])] = k_standard_array[i];
    record["abilities"] = abilities;
    record["attribute_points"] = 0;
    json skills = json::array();
    for (const auto& s : k_skills) skills.push_back(entry_list(json::object(), s.skill, s.ability));
    record["skills"] = skills;
    json trades = json::array();
    for (auto t : k_trades) trades.push_back(entry_list(json::object(), t, "int"));
    record["trades"] = trades;
    record["language_levels"] = {{"common", 2}};
    record["trade_knowledge"] = json::object();
    record["spell_list"] = rules.spell_list.empty() ? json::array() : json{rules.spell_list};
    record["maneuvers"] = json::array();
    record["selected_talents"] = json::object();
    record["selected_additional_talents"] = 0;
    record["paths"] = {{"martial", 0}, {"spellcaster", 0}};
    record["resistances"] = json::array();
    record["conditions_v2"] = json::object();
    recompute(record);
    return record;
  }

  // The sheet's trait picker saves through an update: the traits obey the same
  // rules as on the creation form, and the points left must be what the
  // character's points buy after them, so no update can grant points.
  std::optional<UpdateRefusal> check_update(const json& stored, json& sent) const override {
    if (!sent.is_object() || (!sent.contains("ancestry_feats") && !sent.contains("ancestry_points"))) {
      return std::nullopt;
    }
    const json record = stored.is_object() ? stored : json::object();
    const int budget = int_member(record, "ancestry_points", k_start_ancestry_points) +
                       stored_traits_price(object_member(record, "ancestry_feats"));
    int spent = stored_traits_price(object_member(record, "ancestry_feats"));
    if (sent.contains("ancestry_feats")) {
      try {
        AncestryChoice choice = checked_ancestry_feats(json{{"ancestry_feats", sent["ancestry_feats"]}});
        spent = k_start_ancestry_points - choice.points;
        sent["ancestry_feats"] = std::move(choice.feats);
      } catch (const FormRefused& refused) {
        return UpdateRefusal{refused.message(), refused.member()};
      }
    }
    const int left = budget - spent;
    const json* points = find_member(sent, "ancestry_points");
    if (!points) {
      sent["ancestry_points"] = left;
      return std::nullopt;
    }
    if (!points->is_number_integer()) return UpdateRefusal{Message::member_wrong_type, "ancestry_points"};
    if (points->get<std::int64_t>() != left) return UpdateRefusal{Message::dc20_ancestry_points_mismatch, ""};
    return std::nullopt;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    const ClassRules& rules = class_rules(string_member(record, "main_class"));
    const int mastery = (level + 1) / 2;
    record["combat_mastery"] = mastery;

    json stored = object_member(record, "abilities");
    json abilities = json::object();
    json modified = json::object();
    int prime = -100;
    for (auto key : k_attributes) {
      std::string k(key);
      int value = std::clamp(int_member(stored, k), -5, 10);
      abilities[k] = value;
      modified[k] = value + bonus_points(record, k);
      prime = std::max(prime, modified[k].get<int>());
    }
    modified["prime"] = prime;
    record["abilities"] = abilities;
    record["modified_abilities"] = modified;
    auto attr = [&](std::string_view key) { return int_member(modified, key); };

    json saves = json::object();
    for (auto key : k_attributes) saves[std::string(key)] = attr(key) + mastery + bonus_points(record, "attribute_saves." + std::string(key));
    record["attribute_saves"] = saves;
    record["initiative"] = attr("agi") + mastery + bonus_points(record, "initiative");
    record["attack"] = prime + mastery + bonus_points(record, "attack");
    record["precision_defense"] = {{"default", 8 + mastery + attr("agi") + attr("int") + bonus_points(record, "precision_defense")}};
    record["area_defense"] = {{"default", 8 + mastery + attr("mig") + attr("cha") + bonus_points(record, "area_defense")}};

    int max_hp = std::max(1, rules.hit_points + attr("mig") + 2 * (level - 1) + bonus_points(record, "health.max"));
    json health = object_member(record, "health");
    const json* current = find_member(health, "current");
    record["health"] = {
        {"current", current && current->is_number() ? std::clamp(int_value(*current), -max_hp, max_hp) : max_hp},
        {"temp", std::max(0, int_member(health, "temp"))},
        {"max", max_hp},
        {"bloodied", max_hp / 2},
        {"well_bloodied", max_hp / 4},
        {"death_threshold", -(prime + mastery)},
    };
    pool(record, "stamina_points", rules.stamina + (rules.stamina > 0 ? (level - 1) / 4 : 0));
    pool(record, "mana_points", rules.mana + (rules.mana > 0 ? 2 * (level - 1) : 0));
    pool(record, "rest_points", max_hp);
    pool(record, "grit_points", std::max(0, 2 + attr("cha")));
    json speeds = object_member(record, "speeds");
    for (const char* kind : {"ground", "swim", "climb", "flight", "glide"}) {
      int base = std::string_view(kind) == "ground" ? 5 : 0;
      speeds[kind] = base + bonus_points(record, std::string("speeds.") + kind);
    }
    record["speeds"] = speeds;
    record["jump"] = std::max(1, attr("agi"));
    record["breath"] = std::max(1, attr("mig"));

    json feats = object_member(record, "ancestry_feats");
    json ancestries = json::array();
    for (const auto& [key, slugs] : feats.items()) ancestries.push_back(key);
    record["ancestries"] = ancestries;
    bool small = feats.contains("halfling") || feats.contains("gnome");
    if (!find_member(record, "size") || !find_member(record, "size")->is_string()) {
      record["size"] = feats.contains("giantborn") ? "large" : small ? "small" : "medium";
    }
    record["ancestry_points"] = int_member(record, "ancestry_points", k_start_ancestry_points);

    skills(record, level, modified, prime);
    record["mana_spend_limit"] = mastery;
    record["spells"] = rules.spells + (rules.spells > 0 ? level - 1 : 0);
    record["maneuver_points"] = std::max(0, rules.maneuvers - static_cast<int>(array_member(record, "maneuvers").size()));
    record["path_points"] = std::max(0, level / 2 - int_member(object_member(record, "paths"), "martial") -
                                            int_member(object_member(record, "paths"), "spellcaster"));
    record["talent_points"] = std::max(0, (level - 1) / 2);
    damages(record);
    for (const char* key : {"conditions_v2", "selected_talents", "trade_knowledge", "paths"}) {
      record[key] = object_member(record, key);
    }
    for (const char* key : {"maneuvers", "spell_list", "resistances"}) record[key] = array_member(record, key);
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    auto in_list = [&](const char* holder) -> std::optional<int> {
      for (const json& entry : array_member(record, holder)) {
        if (string_member(entry, "slug") == key) return int_member(entry, "modifier");
      }
      return std::nullopt;
    };
    auto in_map = [&](const char* holder) -> std::optional<int> {
      const json value_holder = object_member(record, holder);  // a copy: keep it alive
      const json* value = find_member(value_holder, key);
      if (value && value->is_number()) return int_value(*value);
      return std::nullopt;
    };
    switch (kind) {
      case CheckKind::attribute: return in_map("modified_abilities");
      case CheckKind::save: return in_map("attribute_saves");
      case CheckKind::skill:
        if (auto skill = in_list("skills")) return skill;
        return in_list("trades");
      case CheckKind::initiative: return int_member(record, "initiative");
      case CheckKind::attack:
        if (key == "self") return int_member(record, "attack");
        return GenericSystem::modifier(record, kind, key);
      case CheckKind::spell_attack: return int_member(record, "attack");
      case CheckKind::language: {
        const json level_holder = object_member(record, "language_levels");  // a copy: keep it alive
        const json* level = find_member(level_holder, key);
        if (level && level->is_number()) return int_value(*level) * 2;
        return std::nullopt;
      }
      default: return GenericSystem::modifier(record, kind, key);
    }
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }

private:
  static void pool(json& record, const char* name, int max) {
    json stored = object_member(record, name);
    const json* current = find_member(stored, "current");
    record[name] = {{"current", current && current->is_number() ? std::clamp(int_value(*current), 0, max) : max},
                    {"max", max}};
  }

  // One list of skills or trades with each entry's modifier; returns the
  // levels and the expertise spent in it.
  static std::pair<int, int> rebuild(json& record, const char* holder, const json& modified, int prime,
                                     const std::vector<std::pair<std::string, std::string>>& defaults) {
    const bool trades = std::string_view(holder) == "trades";
    const json knowledge = object_member(record, "trade_knowledge");
    const json stored = array_member(record, holder);
    json list = json::array();
    std::set<std::string> present;
    int spent = 0;
    int expertise = 0;
    auto add = [&](json clean) {
      std::string slug = clean["slug"].get<std::string>();
      std::string ability = clean["ability"].get<std::string>();
      int base = ability == "prime" ? prime : int_member(modified, ability);
      clean["modifier"] = base + 2 * clean["level"].get<int>() + bonus_points(record, std::string(holder) + "." + slug);
      spent += clean["level"].get<int>();
      expertise += clean["expertise"].get<bool>() ? 1 : 0;
      list.push_back(std::move(clean));
    };
    for (const json& entry : stored) {
      std::string slug = string_member(entry, "slug");
      if (slug.empty() || !present.insert(slug).second) continue;
      json clean = entry_list(entry, slug, "int");
      std::string custom = trades ? string_member(knowledge, slug) : std::string();
      if (!custom.empty()) clean["ability"] = custom;
      add(std::move(clean));
    }
    for (const auto& [slug, ability] : defaults) {
      if (!present.count(slug)) add(entry_list(json::object(), slug, ability));
    }
    record[holder] = std::move(list);
    return {spent, expertise};
  }

  // Skills and trades carry their modifier; the pools are what is left to
  // spend of this level's allowance.
  static void skills(json& record, int level, const json& modified, int prime) {
    std::vector<std::pair<std::string, std::string>> skill_defaults, trade_defaults;
    for (const auto& s : k_skills) skill_defaults.emplace_back(std::string(s.skill), std::string(s.ability));
    for (auto t : k_trades) trade_defaults.emplace_back(std::string(t), "int");
    auto [spent_skills, skill_expertise] = rebuild(record, "skills", modified, prime, skill_defaults);
    auto [spent_trades, trade_expertise] = rebuild(record, "trades", modified, prime, trade_defaults);
    int expertise_allowance = level / 5;
    record["skill_points"] = std::max(0, 4 + int_member(modified, "int") + (level - 1)) - spent_skills;
    record["skill_expertise_points"] = expertise_allowance - skill_expertise;
    record["trade_points"] = 3 + (level - 1) / 2 - spent_trades;
    record["trade_expertise_points"] = expertise_allowance - trade_expertise;
    json languages = json::object();
    int spent_languages = 0;
    const nlohmann::json language_levels_entries = object_member(record, "language_levels");
    for (const auto& [name, value] : language_levels_entries.items()) {
      int known = std::clamp(int_value(value), 0, 2);
      languages[name] = known;
      if (name != "common") spent_languages += known;
    }
    record["language_levels"] = languages;
    record["language_points"] = 2 - spent_languages;
  }

  // Manual resistances as the damage table the sheet shows; a group names every type in it.
  static void damages(json& record) {
    json table_out = json::object();
    auto apply = [&](std::string_view type, const std::string& impact, const json* value) {
      json& entry = table_out[std::string(type)];
      if (!entry.is_object()) entry = {{"immune", false}, {"abs", 0}, {"multi", 0}};
      int sign = impact == "resist" ? 1 : -1;
      if (impact == "immune") {
        entry["immune"] = true;
      } else if (value && value->is_string()) {
        entry["multi"] = entry["multi"].get<int>() + sign;
      } else if (value) {
        entry["abs"] = entry["abs"].get<int>() + sign * std::clamp(int_value(*value), 0, 10);
      }
    };
    for (const json& resistance : array_member(record, "resistances")) {
      if (!resistance.is_array() || resistance.size() < 2 || !resistance[0].is_string() || !resistance[1].is_string()) continue;
      std::string key = resistance[0].get<std::string>();
      std::string impact = resistance[1].get<std::string>();
      if (impact != "immune" && impact != "resist" && impact != "vulner") continue;
      const json* value = resistance.size() > 2 ? &resistance[2] : nullptr;
      bool grouped = false;
      for (const auto& group : k_damage_groups) {
        if (group.group != key) continue;
        grouped = true;
        for (auto member : group.members) {
          if (!member.empty()) apply(member, impact, value);
        }
      }
      if (!grouped) apply(key, impact, value);
    }
    record["damages"] = table_out;
  }
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<Dc20System>(); }

}  // namespace tomewright::systems::dc20
