#include "systems/cosmere/cosmere_system.h"

#include <algorithm>
#include <array>

#include "systems/form_refusal.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::cosmere {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr int k_max_level = 21;
constexpr int k_max_cultures = 2;
constexpr int k_attribute_points = 12;
constexpr int k_skill_points = 4;
constexpr std::array<std::string_view, 6> k_attributes{"str", "spd", "int", "wil", "awa", "pre"};

struct SkillAbility {
  std::string_view skill;
  std::string_view ability;
};
constexpr std::array<SkillAbility, 18> k_skills{{
    {"agility", "spd"},     {"athletics", "str"},  {"heavy_weaponry", "str"}, {"light_weaponry", "spd"},
    {"stealth", "spd"},     {"thievery", "spd"},   {"crafting", "int"},       {"deduction", "int"},
    {"discipline", "wil"},  {"intimidation", "wil"}, {"lore", "int"},         {"medicine", "int"},
    {"deception", "pre"},   {"insight", "awa"},    {"leadership", "pre"},     {"perception", "awa"},
    {"persuation", "pre"},  {"survival", "awa"},
}};

// The skill each heroic path starts trained in.
struct PathSkill {
  std::string_view path;
  std::string_view skill;
};
constexpr std::array<PathSkill, 6> k_path_skills{{
    {"agent", "insight"}, {"envoy", "discipline"}, {"hunter", "perception"},
    {"leader", "leadership"}, {"scholar", "lore"}, {"warrior", "athletics"},
}};

const json& table() { return reference_table("cosmere/reference.json"); }

// Derived stats grow in steps of the attribute: 0, 1–2, 3–4, 5–6, 7–8, 9+.
int step_of(int value) { return value <= 0 ? 0 : value <= 2 ? 1 : value <= 4 ? 2 : value <= 6 ? 3 : value <= 8 ? 4 : 5; }

json singer_forms(std::string_view locale) {
  auto text = [&](const char* en, const char* ru, const char* es) {
    return locale == "ru" ? std::string(ru) : locale == "es" ? std::string(es) : std::string(en);
  };
  return {
      {"dullform", {{"name", text("Dullform", "Тусклая форма", "Forma apagada")},
                    {"description", text("A form of no special talents; singers in it are easily overlooked.",
                                         "Форма без особых талантов; певцов в ней легко не заметить.",
                                         "Una forma sin talentos especiales; quienes la adoptan pasan desapercibidos.")}}},
      {"mateform", {{"name", text("Mateform", "Брачная форма", "Forma de pareja")},
                    {"description", text("A gentle form suited to companionship and family life.",
                                         "Мягкая форма для близости и семейной жизни.",
                                         "Una forma amable, pensada para la compañía y la vida familiar.")}}},
  };
}

class CosmereSystem : public GenericSystem {
public:
  CosmereSystem() : GenericSystem(Traits{"cosmere", {"ancestry", "cultures", "path"}, {}, true}) {}

  json create(const json& body, std::string_view locale) const override {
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
    json selected = json::object();
    for (const auto& p : k_path_skills) {
      if (p.path == path) selected[std::string(p.skill)] = 1;
    }
    record["skills"] = json::array();
    for (const auto& s : k_skills) {
      record["skills"].push_back({{"slug", s.skill}, {"ability", s.ability}, {"level", int_member(selected, s.skill)}});
    }
    record["additional_skills"] = json::object();
    record["singer_forms"] = ancestry == "singer" ? singer_forms(locale) : json::object();
    record["singer_form"] = ancestry == "singer" ? json("dullform") : json(nullptr);
    record["expertises"] = {{"weapon", json::array()}, {"armor", json::array()}, {"culture", cultures}};
    for (const char* key : {"purpose", "obstacle"}) record[key] = "";
    for (const char* key : {"goals", "connections", "custom_expertises", "features", "attacks"}) record[key] = json::array();
    recompute(record);
    record["health"] = record["health_max"];
    record["focus"] = record["focus_max"];
    record["investiture"] = record["investiture_max"];
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    record["tier"] = std::min(5, (level - 1) / 5 + 1);
    json stored = object_member(record, "abilities");
    json abilities = json::object();
    json modified = json::object();
    int spent = 0;
    for (auto key : k_attributes) {
      std::string k(key);
      int value = std::clamp(int_member(stored, k), 0, 10);
      abilities[k] = value;
      spent += value;
      modified[k] = value + bonus_points(record, k);
    }
    record["abilities"] = abilities;
    record["modified_abilities"] = modified;
    record["attribute_points"] = k_attribute_points + (level - 1) / 3 - spent;
    auto attr = [&](std::string_view key) { return int_member(modified, key); };

    json additional = json::object();
    const nlohmann::json additional_skills_entries = object_member(record, "additional_skills");
    for (const auto& [slug, entry] : additional_skills_entries.items()) {
      std::string ability = string_member(entry, "ability");
      if (std::find(k_attributes.begin(), k_attributes.end(), ability) == k_attributes.end()) ability = "int";
      additional[slug] = {{"name", string_member(entry, "name")}, {"ability", ability}};
    }
    record["additional_skills"] = additional;
    json ranks = json::object();
    for (const json& skill : array_member(record, "skills")) {
      std::string slug = string_member(skill, "slug");
      if (!slug.empty()) ranks[slug] = std::clamp(int_member(skill, "level"), 0, 5);
    }
    json skills = json::array();
    int ranked = 0;
    auto add = [&](const std::string& slug, std::string_view ability) {
      int rank = int_member(ranks, slug);
      ranked += rank;
      skills.push_back({{"slug", slug}, {"ability", ability}, {"level", rank},
                        {"modifier", attr(ability) + rank + bonus_points(record, "skills." + slug)}});
    };
    for (const auto& s : k_skills) add(std::string(s.skill), s.ability);
    for (const auto& [slug, entry] : additional.items()) add(slug, entry["ability"].get<std::string>());
    record["skills"] = skills;
    record["skill_points"] = k_skill_points + 1 + 2 * (level - 1) + attr("int") - ranked;

    record["defense"] = {{"physical", 10 + attr("str") + attr("spd") + bonus_points(record, "defense.physical")},
                         {"cognitive", 10 + attr("int") + attr("wil") + bonus_points(record, "defense.cognitive")},
                         {"spiritual", 10 + attr("awa") + attr("pre") + bonus_points(record, "defense.spiritual")}};
    constexpr int movement[] = {20, 25, 30, 40, 60, 80};
    constexpr int senses[] = {5, 10, 20, 50, 100, 100};
    constexpr int recovery[] = {4, 6, 8, 10, 12, 20};
    record["movement"] = movement[step_of(attr("spd"))] + bonus_points(record, "movement");
    record["senses_range"] = senses[step_of(attr("awa"))] + bonus_points(record, "senses_range");
    record["recovery_die"] = recovery[step_of(attr("wil"))];
    record["deflect"] = bonus_points(record, "deflect");
    int radiant = object_member(object_member(record, "expertises"), "radiant").empty() ? 0 : 1;
    record["health_max"] = 10 + attr("str") + 5 * (level - 1) + bonus_points(record, "health_max");
    record["focus_max"] = 2 + attr("wil") + bonus_points(record, "focus_max");
    record["investiture_max"] = radiant ? 2 + std::max(attr("awa"), attr("pre")) : bonus_points(record, "investiture_max");
    for (auto [current, max] : {std::pair{"health", "health_max"}, {"focus", "focus_max"}, {"investiture", "investiture_max"}}) {
      record[current] = std::clamp(int_member(record, current, record[max].get<int>()), 0, record[max].get<int>());
    }
    record["talent_points"] = 1 + level;
    json expertises = object_member(record, "expertises");
    for (const char* key : {"weapon", "armor", "culture"}) expertises[key] = array_member(expertises, key);
    record["expertises"] = expertises;
    for (const char* key : {"goals", "connections", "custom_expertises", "features", "attacks", "cultures"}) {
      record[key] = array_member(record, key);
    }
    record["singer_forms"] = object_member(record, "singer_forms");
    record["updated_at"] = current_timestamp();
  }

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
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<CosmereSystem>(); }

}  // namespace tomewright::systems::cosmere
