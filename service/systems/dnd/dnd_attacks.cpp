#include <algorithm>
#include <cmath>
#include <string>

#include "systems/dnd/dnd_catalogue.h"
#include "systems/dnd/dnd_derived.h"
#include "systems/dnd/dnd_feature_effects.h"
#include "systems/record_reading.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

namespace {

bool contains(const json& list, std::string_view value) {
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(),
                     [&](const json& v) { return v.is_string() && v.get_ref<const std::string&>() == value; });
}

// The catalogue slug of a character's item: catalogue ids are
// "<provider>-<slug>".
std::string item_slug(Edition edition, const json& item) {
  std::string id = string_member(item, "item_id");
  std::string prefix = std::string(provider_of(edition)) + "-";
  return id.starts_with(prefix) ? id.substr(prefix.size()) : std::string();
}

int martial_arts_die(Edition edition, int monk_level) {
  int step = monk_level >= 17 ? 3 : monk_level >= 11 ? 2 : monk_level >= 5 ? 1 : 0;
  return (edition == Edition::dnd5 ? 4 : 6) + 2 * step;
}

json unarmed_strike(const json& record, const Derived& d) {
  int monk = int_member(object_member(record, "classes"), "monk", 0);
  int ability = d.modifier("str");
  std::string damage = "1";
  if (monk > 0) {
    ability = std::max(ability, d.modifier("dex"));
    damage = "1d" + std::to_string(martial_arts_die(d.edition, monk));
  }
  int attack = ability + d.proficiency + bonus(record, d, "attack") - d.d20_penalty();
  int damage_bonus = ability;
  if (d.edition == Edition::dnd2024) {
    attack += bonus(record, d, "unarmed_attacks");
    damage_bonus += bonus(record, d, "damage") + bonus(record, d, "unarmed_damage");
  }
  return {{"id", "unarmed"},    {"name", "Unarmed strike"},      {"ready_to_use", true},
          {"attack_bonus", attack}, {"damage", damage},          {"damage_bonus", damage_bonus},
          {"distance", 5},      {"tags", json::object()},        {"features", json::array()},
          {"notes", ""},        {"damage_type", "bludge"}};
}

// What the character's fighting styles change on its weapon attacks.
struct Styles {
  bool archery = false;
  bool dueling = false;
  bool great_weapon = false;
  int weapons_in_hands = 0;
};

json localized(const char* en, const char* ru, const char* es) { return {{"en", en}, {"ru", ru}, {"es", es}}; }

json great_weapon_note(Edition edition) {
  if (edition == Edition::dnd5) {
    return localized("Great Weapon Fighting: reroll a 1 or 2 on a damage die once, wielded in two hands",
                     "Сражение большим оружием: перебросьте 1 или 2 на кости урона один раз, держа оружие двумя руками",
                     "Combate con armas grandes: repite una vez un 1 o un 2 en un dado de daño, empuñada a dos manos");
  }
  return localized("Great Weapon Fighting: a 1 or 2 on a damage die counts as 3, held in two hands",
                   "Сражение большим оружием: 1 или 2 на кости урона считаются за 3, если оружие в двух руках",
                   "Combate con armas grandes: un 1 o un 2 en un dado de daño cuenta como 3, sujeta a dos manos");
}

json weapon_attack(const json& record, const Derived& d, const json& item, const Styles& styles) {
  json info = object_member(item, "info");
  json caption = object_member(info, "caption");
  json states = object_member(item, "states");
  std::string type = string_member(info, "type");
  bool finesse = caption.contains("finesse");
  int str = d.modifier("str");
  int dex = d.modifier("dex");
  int ability = type == "range" ? dex : finesse ? std::max(str, dex) : str;

  std::string skill = string_member(info, "weapon_skill");
  bool proficient = contains(array_member(record, "weapon_core_skills"), skill) ||
                    contains(array_member(record, "weapon_skills"), item_slug(d.edition, item));
  int attack = ability + (proficient ? d.proficiency : 0) + bonus(record, d, "attack") - d.d20_penalty();
  int damage_bonus = ability;
  if (d.edition == Edition::dnd2024) {
    damage_bonus += bonus(record, d, "damage");
    if (type == "range") {
      attack += bonus(record, d, "range_attacks");
      damage_bonus += bonus(record, d, "range_damage");
    } else {
      attack += bonus(record, d, "melee_attacks");
      damage_bonus += bonus(record, d, "melee_damage");
    }
  }
  // Archery: ranged weapons, thrown ones are melee weapons. Dueling: one
  // melee weapon, held in one hand, and no other.
  json features = json::array();
  int in_hands = int_member(states, "hands", 0);
  if (styles.archery && type == "range") attack += 2;
  bool melee = type == "melee" || type == "thrown";
  if (styles.dueling && melee && in_hands == 1 && styles.weapons_in_hands == 1 && !caption.contains("two_handed")) {
    damage_bonus += 2;
  }
  if (styles.great_weapon && melee && (caption.contains("two_handed") || caption.contains("versatile"))) {
    features.push_back(great_weapon_note(d.edition));
  }
  json tags = json::object();
  for (const auto& [key, value] : caption.items()) tags[key] = key;
  json out = {{"id", item.contains("id") ? item["id"] : json(string_member(item, "name"))},
              {"name", string_member(item, "name")},
              {"ready_to_use", int_member(states, "hands", 0) > 0},
              {"attack_bonus", attack},
              {"damage", string_member(info, "damage")},
              {"damage_bonus", damage_bonus},
              {"damage_type", string_member(info, "damage_type")},
              {"tags", std::move(tags)},
              {"features", std::move(features)},
              {"notes", string_member(item, "notes")}};
  if (type == "melee") {
    out["distance"] = caption.contains("reach") ? 10 : 5;
  } else {
    out["distance"] = string_member(info, "dist");
  }
  if (type == "thrown") {
    int thrown = std::max(str, finesse ? dex : str) + (proficient ? d.proficiency : 0) + bonus(record, d, "attack") -
                 d.d20_penalty();
    if (d.edition == Edition::dnd2024) thrown += bonus(record, d, "thrown_attacks");
    out["thrown_attack_bonus"] = thrown;
  }
  return out;
}

}  // namespace

int bonus(const json& record, const Derived& derived, std::string_view target) {
  auto total = bonus_total(record, target, derived.names);
  if (!total) return 0;
  return static_cast<int>(std::lround(std::clamp(*total, -1'000'000.0, 1'000'000.0)));
}

json build_attacks(const json& record, const Derived& d) {
  json attacks = json::array();
  std::string beastform = string_member(record, "beastform");
  if (d.edition == Edition::dnd2024 && !beastform.empty()) {
    if (const json* form = find_beastform(beastform)) {
      for (const json& feature : array_member(*form, "features")) attacks.push_back(feature);
      return attacks;
    }
  }
  attacks.push_back(unarmed_strike(record, d));
  const json items = array_member(record, "items_in_use");
  auto is_weapon = [](const json& item) { return string_member(item, "kind").find("weapon") != std::string::npos; };
  auto chosen = fighting_styles(record);
  Styles styles{chosen.contains("archery"), chosen.contains("dueling"), chosen.contains("great_weapon_fighting"), 0};
  for (const json& item : items) {
    if (is_weapon(item)) styles.weapons_in_hands += std::max(0, int_member(object_member(item, "states"), "hands", 0));
  }
  for (const json& item : items) {
    if (is_weapon(item)) attacks.push_back(weapon_attack(record, d, item, styles));
  }
  return attacks;
}

}  // namespace tomewright::systems::dnd
