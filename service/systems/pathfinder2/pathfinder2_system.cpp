#include "systems/pathfinder2/pathfinder2_system.h"

#include <algorithm>
#include <functional>
#include <cmath>

#include "systems/form_refusal.h"
#include "systems/generic_system.h"
#include "systems/pathfinder2/pathfinder2_rules.h"
#include "systems/pathfinder2/pathfinder2_sheet.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::pathfinder2 {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr int k_max_level = 20;
constexpr int k_start_score = 10;
constexpr int k_background_boosts = 2;
constexpr int k_base_boosts = 4;
constexpr int k_max_dying = 4;
constexpr const char* k_saves[] = {"fortitude", "reflex", "will"};
constexpr const char* k_save_abilities[] = {"con", "dex", "wis"};
constexpr const char* k_weapon_skills[] = {"unarmed", "simple", "martial", "advanced"};
constexpr const char* k_armor_skills[] = {"unarmored", "light", "medium", "heavy"};
constexpr const char* k_impacts[] = {"immune", "resistance", "weakness"};

const json& table() { return reference_table("pathfinder2/reference.json"); }

int modifier_of(int score) { return static_cast<int>(std::floor(score / 2.0 - 5.0)); }
int rank_of(const json& value) { return std::clamp(int_value(value), 0, 4); }

// The main abilities a class (and its subclass) allow, subclass options first.
std::vector<std::string> main_ability_options(const json* klass, const json* subclass) {
  std::vector<std::string> options;
  for (const json* holder : {subclass, klass}) {
    if (!holder) continue;
    for (const json& option : array_member(*holder, "main_ability_options")) {
      if (option.is_string() && std::find(options.begin(), options.end(), option) == options.end()) {
        options.push_back(option.get<std::string>());
      }
    }
  }
  return options;
}

json rank_map(const char* const (&keys)[4], const std::array<int, 4>& ranks, const json& stored) {
  json out = json::object();
  for (std::size_t i = 0; i < 4; ++i) {
    const json* value = find_member(stored, keys[i]);
    out[keys[i]] = value ? rank_of(*value) : ranks[i];
  }
  return out;
}

class Pathfinder2System : public GenericSystem {
public:
  Pathfinder2System()
      : GenericSystem(Traits{"pathfinder2",
                             {"race", "subrace", "main_class", "subclass", "background", "main_ability"},
                             {"race", "subrace", "classes"},
                             true}) {}

  json create(const json& body, std::string_view locale) const override {
    json record = new_record_base(body, true);
    const json& t = table();
    std::string race = checked_key(body, "race", t, "races");
    std::string subrace = optional_key(body, "subrace");
    if (!subrace.empty() && (race.empty() || !reference_entry(*reference_entry(t, "races", race), "subraces", subrace))) {
      throw FormRefused(Message::character_unknown_key, "subrace");
    }
    std::string background = checked_key(body, "background", t, "backgrounds");
    std::string main_class = checked_key(body, "main_class", t, "classes");
    const json* klass = reference_entry(t, "classes", main_class);
    std::string subclass = optional_key(body, "subclass");
    const json* sub = klass && !subclass.empty() ? reference_entry(*klass, "subclasses", subclass) : nullptr;
    if (!subclass.empty() && !sub) throw FormRefused(Message::character_unknown_key, "subclass");
    auto options = main_ability_options(klass, sub);
    std::string main_ability = optional_key(body, "main_ability");
    if (!main_ability.empty() && std::find(options.begin(), options.end(), main_ability) == options.end()) {
      throw FormRefused(Message::character_unknown_key, "main_ability");
    }
    if (main_ability.empty() && !options.empty()) main_ability = options.front();

    for (const char* key : {"race", "subrace", "background", "main_class", "subclass", "main_ability"}) {
      record[key] = nullptr;
    }
    if (!race.empty()) record["race"] = race;
    if (!subrace.empty()) record["subrace"] = subrace;
    if (!background.empty()) record["background"] = background;
    if (!main_class.empty()) record["main_class"] = main_class;
    if (!subclass.empty()) record["subclass"] = subclass;
    if (!main_ability.empty()) record["main_ability"] = main_ability;
    record["locale"] = std::string(locale);

    // Fixed ancestry boosts and the class's key ability go straight into the
    // scores; the free boosts wait for the player (the abilities guide step).
    json abilities = json::object();
    for (auto key : k_abilities) abilities[std::string(key)] = k_start_score;
    int free_boosts = k_background_boosts + k_base_boosts;
    const Ancestry* ancestry = find_ancestry(race);
    if (ancestry) {
      for (auto boost : ancestry->boosts) {
        if (!boost.empty()) abilities[std::string(boost)] = abilities[std::string(boost)].get<int>() + 2;
      }
      if (!ancestry->flaw.empty()) abilities[std::string(ancestry->flaw)] = abilities[std::string(ancestry->flaw)].get<int>() - 2;
      free_boosts += ancestry->free_boosts;
      record["languages"] = ancestry->language.empty() ? json{"common"} : json{"common", ancestry->language};
    } else {
      free_boosts += 2;
      record["languages"] = json{"common"};
    }
    if (!main_ability.empty()) abilities[main_ability] = abilities[main_ability].get<int>() + 2;
    record["abilities"] = abilities;
    int total = 0;
    for (const auto& [key, value] : abilities.items()) total += value.get<int>();
    record["ability_boost_baseline"] = total;
    record["ability_boost_allowance"] = free_boosts;
    record["ability_boost_race"] = ancestry ? ancestry->free_boosts : 2;

    const ClassRules* rules = find_class(main_class);
    json selected = json::object();
    int fixed = 0;
    if (rules) {
      for (auto skill : rules->fixed_skills) {
        if (!skill.empty()) selected[std::string(skill)] = 1, ++fixed;
      }
      record["saving_throws"] = {{"fortitude", rules->saves[0]}, {"reflex", rules->saves[1]}, {"will", rules->saves[2]}};
      record["perception_rank"] = rules->perception;
      record["weapon_skills"] = rank_map(k_weapon_skills, rules->weapon_ranks, json::object());
      record["armor_skills"] = rank_map(k_armor_skills, rules->armor_ranks, json::object());
    }
    record["selected_skills"] = selected;
    record["trained_skill_allowance"] =
        fixed + (rules ? rules->trained_skills : 2) + std::max(0, modifier_of(abilities["int"].get<int>()));
    record["hero_points"] = 1;
    record["experience"] = 0;
    record["dying_condition_value"] = 0;
    record["health"] = {{"current", nullptr}, {"max", 0}, {"temp", 0}};
    recompute(record);
    record["health"]["current"] = record["health"]["max"];
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const json& t = table();
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    std::string main_class = string_member(record, "main_class");
    std::string subclass = string_member(record, "subclass");
    std::string locale = string_member(record, "locale");
    if (locale.empty()) locale = "en";
    const ClassRules* rules = find_class(main_class);
    const Ancestry* ancestry = find_ancestry(string_member(record, "race"));
    record["classes"] = main_class.empty() ? json::object() : json{{main_class, level}};

    // Scores and modifiers.
    json stored = object_member(record, "abilities");
    json abilities = json::object();
    json modified = json::object();
    int total = 0;
    for (auto key : k_abilities) {
      std::string k(key);
      int score = std::clamp(int_member(stored, k, k_start_score), 1, 30);
      abilities[k] = score;
      total += score;
      modified[k] = modifier_of(score) + bonus_points(record, k);
    }
    record["abilities"] = abilities;
    record["raw_abilities"] = abilities;
    record["modified_abilities"] = modified;
    auto mod = [&](std::string_view key) { return modified[std::string(key)].get<int>(); };

    pending_ability_boosts(record, total);

    // Saving throws.
    json saves_stored = object_member(record, "saving_throws");
    json ranks = json::object();
    json values = json::object();
    for (std::size_t i = 0; i < 3; ++i) {
      const json* value = find_member(saves_stored, k_saves[i]);
      int rank = value ? rank_of(*value) : (rules ? rules->saves[i] : 1);
      ranks[k_saves[i]] = rank;
      values[k_saves[i]] = mod(k_save_abilities[i]) + proficiency(rank, level) +
                           bonus_points(record, std::string("saving_throws_value.") + k_saves[i]);
    }
    record["saving_throws"] = ranks;
    record["saving_throws_value"] = values;

    skills(record, level, mod);

    record["weapon_skills"] = rank_map(k_weapon_skills, rules ? rules->weapon_ranks : std::array<int, 4>{1, 1, 0, 0},
                                       object_member(record, "weapon_skills"));
    record["armor_skills"] = rank_map(k_armor_skills, rules ? rules->armor_ranks : std::array<int, 4>{1, 0, 0, 0},
                                      object_member(record, "armor_skills"));

    int perception_rank = std::clamp(int_member(record, "perception_rank", rules ? rules->perception : 1), 0, 4);
    record["perception"] = mod("wis") + proficiency(perception_rank, level) + bonus_points(record, "perception");
    record["armor_class"] = armor_class(record, level, mod("dex"));
    std::string main_ability = string_member(record, "main_ability");
    record["class_dc"] = main_ability.empty() ? json(nullptr) : json(10 + mod(main_ability) + proficiency(1, level));

    int base_speed = ancestry ? ancestry->speed : 25;
    record["speed"] = base_speed + bonus_points(record, "speed");
    json speeds = object_member(record, "speeds");
    for (const char* kind : {"swim", "fly", "climb", "burrow"}) {
      int bonus = bonus_points(record, std::string("speeds.") + kind);
      if (bonus != 0) speeds[kind] = bonus;
    }
    record["speeds"] = speeds;

    int max_hp = (ancestry ? ancestry->hit_points : 8) + std::max(1, (rules ? rules->hit_points : 8) + mod("con")) * level +
                 bonus_points(record, "health.max");
    json health = object_member(record, "health");
    const json* current = find_member(health, "current");
    int now = current && current->is_number() ? std::clamp(int_value(*current), 0, max_hp) : max_hp;
    record["health"] = {{"current", now}, {"max", max_hp}, {"temp", std::max(0, int_member(health, "temp"))}};
    record["max_dying"] = k_max_dying;
    record["dying_condition_value"] = std::clamp(int_member(record, "dying_condition_value"), 0, k_max_dying);
    record["hero_points"] = std::clamp(int_member(record, "hero_points", 1), 0, 3);
    record["experience"] = std::max(0, int_member(record, "experience"));
    damage_reduction(record);

    record["info"] = {
        {"subrace", subrace_name(record, locale)},
        {"background", localized_name(reference_entry(t, "backgrounds", string_member(record, "background")), locale)},
        {"class", localized_name(reference_entry(t, "classes", main_class), locale)},
        {"subclass", subclass_name(main_class, subclass, locale)},
    };
    spells(record, level, rules, subclass, mod);
    record["can_have_familiar"] = main_class == "witch";
    record["can_have_pet"] = false;
    record["can_have_animal"] = main_class == "druid" && subclass == "animal";
    for (const char* key : {"archetypes", "lores", "spent_spell_slots", "archetype_spells", "spent_archetype_spell_slots"}) {
      record[key] = object_member(record, key);
    }
    for (const char* key : {"formatted_static_spells", "attacks", "languages"}) record[key] = array_member(record, key);
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    auto from = [&](const char* holder) -> std::optional<int> {
      const json value_holder = object_member(record, holder);  // a copy: keep it alive
      const json* value = find_member(value_holder, key);
      if (value && value->is_number()) return int_value(*value);
      return std::nullopt;
    };
    switch (kind) {
      case CheckKind::attribute: return from("modified_abilities");
      case CheckKind::save: return from("saving_throws_value");
      case CheckKind::skill:
        for (const json& skill : array_member(record, "skills")) {
          if (string_member(skill, "slug") == key) return int_member(skill, "total_modifier");
        }
        return std::nullopt;
      case CheckKind::initiative: return int_member(record, "perception");
      case CheckKind::spell_attack: {
        const json* info = find_member(record, "spells_info");
        if (info && info->is_object()) return int_member(*info, "spell_attack");
        return std::nullopt;
      }
      default: return GenericSystem::modifier(record, kind, key);
    }
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }

private:
  // Free boosts still to spend: each spent boost raised the scores' sum by 2
  // over the creation baseline. The first go to the ancestry, then the
  // background, then the base four.
  static void pending_ability_boosts(json& record, int total) {
    if (!find_member(record, "ability_boost_allowance")) {
      record.erase("ability_boosts_v2");
      return;
    }
    int allowance = int_member(record, "ability_boost_allowance");
    int spent = std::max(0, (total - int_member(record, "ability_boost_baseline")) / 2);
    if (allowance - spent <= 0) {
      record.erase("ability_boosts_v2");
      return;
    }
    int race = std::clamp(int_member(record, "ability_boost_race"), 0, allowance);
    int background = std::min(k_background_boosts, allowance - race);
    int base = allowance - race - background;
    int used = spent;
    auto take = [&](int& group) {
      int off = std::min(group, used);
      group -= off;
      used -= off;
    };
    take(race);
    take(background);
    take(base);
    json boosts = json::object();
    if (background > 0) boosts["background"] = {{"free", background}};
    if (race > 0) boosts["race"] = {{"free", race}};
    if (base > 0) boosts["base"] = {{"free", base}};
    record["ability_boosts_v2"] = boosts;
  }

  // Plain functions, not templates over the lambda: clang 14 leaks braced
  // initialiser temporaries inside such templates.
  using Mod = std::function<int(std::string_view)>;
  static void skills(json& record, int level, const Mod& mod) {
    json selected = object_member(record, "selected_skills");
    json lores = json::object();
    const nlohmann::json lores_entries = object_member(record, "lores");
    for (const auto& [slug, name] : lores_entries.items()) {
      if (name.is_string()) lores[slug] = name;
    }
    record["lores"] = lores;
    json list = json::array();
    int trained = 0;
    auto add = [&](const std::string& slug, std::string_view ability) {
      const json* value = find_member(selected, slug);
      int rank = value ? rank_of(*value) : 0;
      if (rank > 0) ++trained;
      list.push_back({{"slug", slug}, {"ability", ability}, {"level", rank},
                      {"total_modifier", mod(ability) + proficiency(rank, level)}});
    };
    for (auto skill : k_skills) add(std::string(skill), skill_ability(skill));
    for (const auto& [slug, name] : lores.items()) add(slug, "int");
    record["skills"] = list;
    json clean = json::object();
    for (const auto& [slug, rank] : selected.items()) {
      if (rank_of(rank) > 0) clean[slug] = rank_of(rank);
    }
    record["selected_skills"] = clean;
    int left = int_member(record, "trained_skill_allowance") - trained;
    if (left > 0) {
      record["skill_boosts"] = {{"free", left}};
    } else {
      record.erase("skill_boosts");
    }
  }

  // Armour worn (an item in use of kind "armor") gives its AC and caps Dexterity.
  static int armor_class(const json& record, int level, int dex) {
    int item_ac = 0;
    std::string armor_skill = "unarmored";
    std::optional<int> max_dex;
    for (const json& item : array_member(record, "items_in_use")) {
      if (string_member(item, "kind") != "armor") continue;
      json info = object_member(item, "info");
      item_ac = int_member(info, "ac");
      std::string skill = string_member(info, "armor_skill");
      if (!skill.empty()) armor_skill = skill;
      if (const json* cap = find_member(info, "max_dex"); cap && cap->is_number()) max_dex = int_value(*cap);
      break;
    }
    int rank = std::clamp(int_member(object_member(record, "armor_skills"), armor_skill), 0, 4);
    int dex_part = max_dex ? std::min(dex, *max_dex) : dex;
    return 10 + dex_part + proficiency(rank, level) + item_ac + bonus_points(record, "armor_class");
  }

  static void damage_reduction(json& record) {
    json own = object_member(record, "damage_reduction");
    json clean = json::object();
    json total = json::object();
    for (const char* impact : k_impacts) {
      clean[impact] = json::object();
      const nlohmann::json impact_entries = object_member(own, impact);
      for (const auto& [type, value] : impact_entries.items()) {
        int amount = std::max(0, int_value(value, 1));
        clean[impact][type] = amount;
        if (std::string_view(impact) == "immune") {
          total[type]["immune"] = true;
        } else {
          total[type][impact] = amount;
        }
      }
    }
    record["damage_reduction"] = clean;
    record["total_damage_reduction"] = total;
  }

  static std::string subrace_name(const json& record, const std::string& locale) {
    const json* race = reference_entry(table(), "races", string_member(record, "race"));
    if (!race) return {};
    const json* subrace = reference_entry(*race, "subraces", string_member(record, "subrace"));
    return localized_name(subrace ? subrace : race, locale);
  }

  static std::string subclass_name(const std::string& main_class, const std::string& subclass, const std::string& locale) {
    const json* klass = reference_entry(table(), "classes", main_class);
    return klass ? localized_name(reference_entry(*klass, "subclasses", subclass), locale) : std::string();
  }

  static void spells(json& record, int level, const ClassRules* rules, const std::string& subclass, const Mod& mod) {
    if (!rules || rules->tradition.empty()) {
      record["spells_info"] = nullptr;
      record["spell_list"] = nullptr;
      record["can_have_signature_spells"] = false;
      return;
    }
    std::string tradition(rules->key == "witch" ? witch_tradition(subclass) : rules->tradition);
    int max_rank = std::min(10, (level + 1) / 2);
    json slots = json::object();
    for (int rank = 1; rank <= max_rank; ++rank) {
      // The newest rank has two slots until the next odd level fills it.
      slots[std::to_string(rank)] = rank == max_rank && level % 2 == 1 ? 2 : 3;
    }
    std::string ability = string_member(record, "main_ability");
    int attack = (ability.empty() ? 0 : mod(ability)) + proficiency(1, level);
    record["spells_info"] = {
        {"max_spell_level", max_rank}, {"spell_attack", attack},        {"spell_dc", 10 + attack},
        {"only_focus", false},         {"prepare", rules->prepared},    {"learn", !rules->prepared},
        {"cantrip_slots", 5},          {"spells_slots", slots},         {"cantrips_amount", 5},
        {"spells_amount", 2 + 2 * (level - 1) + 1},                    {"spell_list", tradition},
    };
    record["spell_list"] = tradition;
    record["can_have_signature_spells"] = rules->key == "bard";
  }
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<Pathfinder2System>(); }

}  // namespace tomewright::systems::pathfinder2
