/*
 * Builds the sheet view of a Pathfinder 2 companion from its stored record and its master's
 * record. companion_view copies the name, caption and avatar, then fills in numbers by type.
 * pet_numbers mostly borrows the master's level, armour class and saves. animal_numbers reads
 * abilities, speeds, skills and attacks from the animals catalogue and raises them for a mature
 * companion. The health maximum and the clamped current health are added last. Dice parsing, size
 * growth, the health formula and the familiar ability limit are defined outside the anonymous
 * namespace.
 */
#include "systems/pathfinder2/pathfinder2_companion.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "systems/pathfinder2/pathfinder2_catalogue.h"
#include "systems/pathfinder2/pathfinder2_rules.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::pathfinder2 {
namespace {

using nlohmann::json;

// These limits cap parse_dice's count and size, and also cap the dice of a mature companion's
// doubled attacks.
constexpr int k_max_dice = 10;
constexpr int k_max_die_size = 20;
// A familiar's and a pet's own land speed.
constexpr int k_familiar_speed = 25;
// Maturing adds this much to every speed unless the kind says otherwise.
constexpr int k_mature_speed_bonus = 10;

// A master with no level counts as level 1. Levels are clamped to 1..20.
int master_level(const json& master) { return std::clamp(int_member(master, "level", 1), 1, 20); }

bool is_mature(const json& stored) { return string_member(stored, "age") == "mature"; }

// A kind's ability modifiers; maturing raises the physical ones and Wisdom.
json animal_abilities(const json& kind, bool mature) {
  json out = json::object();
  const json stored = object_member(kind, "abilities");
  // Every ability key gets an entry: a missing one is 0, and each is clamped to -5..10. So the mod
  // lookups below always find an int for these keys. Maturing adds 1 to every ability except
  // Intelligence and Charisma.
  for (auto key : k_abilities) {
    std::string k(key);
    int value = std::clamp(int_member(stored, k, 0), -5, 10);
    if (mature && k != "int" && k != "cha") ++value;
    out[k] = value;
  }
  return out;
}

// Trained is 2 + level; expert 4 + level.
int rank_bonus(int rank, int level) { return proficiency(rank, level); }

std::string damage_type_label(std::string_view type, std::string_view locale) {
  struct Label {
    std::string_view key, en, ru, es;
  };
  static constexpr Label k_labels[] = {
      {"piercing", "Piercing", "Колющий", "Perforante"},
      {"slashing", "Slashing", "Рубящий", "Cortante"},
      {"bludgeoning", "Bludgeoning", "Дробящий", "Contundente"},
      {"poison", "Poison", "Яд", "Veneno"},
  };
  for (const Label& label : k_labels) {
    if (label.key != type) continue;
    if (locale == "ru") return std::string(label.ru);
    if (locale == "es") return std::string(label.es);
    return std::string(label.en);
  }
  // An unknown damage type is shown as its raw key.
  return std::string(type);
}

json skill_entry(std::string_view slug, std::string_view ability, int modifier) {
  return {{"slug", slug}, {"ability", ability}, {"modifier", modifier}};
}

void pet_numbers(const json& master, const json& stored, json& out) {
  int level = master_level(master);
  const json master_mods = object_member(master, "modified_abilities");
  // Perception, Acrobatics and Stealth follow the master's spellcasting
  // attribute, or Charisma for a master who casts no spells.
  std::string ability = "cha";
  const json* info = find_member(master, "spells_info");
  std::string main_ability = string_member(master, "main_ability");
  // The spellcasting attribute is used only when spells_info is an object and main_ability is set;
  // otherwise Charisma is used. A level 5 master with Charisma +3 gives 8, which becomes the
  // Perception, Acrobatics and Stealth values.
  if (info && info->is_object() && !main_ability.empty()) ability = main_ability;
  int sense = level + int_member(master_mods, ability, 0);
  // Any kind other than "familiar" is shown as "pet".
  out["data"] = {{"kind", string_member(stored, "kind") == "familiar" ? "familiar" : "pet"}};
  // A master record with no armor_class gives the pet 10.
  out["armor_class"] = int_member(master, "armor_class", 10);
  out["perception"] = sense;
  out["speed"] = k_familiar_speed;
  out["speeds"] = json::object();
  const json saves = object_member(master, "saving_throws_value");
  out["saving_throws_value"] = {{"fortitude", int_member(saves, "fortitude")},
                                {"reflex", int_member(saves, "reflex")},
                                {"will", int_member(saves, "will")}};
  out["skills"] = json::array({skill_entry("acrobatics", "dex", sense), skill_entry("stealth", "dex", sense)});
  json feats = json::array();
  // Only string slugs are copied, and any other entry is dropped.
  for (const json& slug : array_member(stored, "selected_feats")) {
    if (slug.is_string()) feats.push_back(slug);
  }
  out["selected_feats"] = feats;
  out["abilities_limit"] = companion_ability_limit(master, stored);
}

void animal_numbers(const json& master, const json& stored, json& out, std::string_view locale) {
  int level = master_level(master);
  std::string kind_key = string_member(stored, "kind");
  const json* found = find_animal(kind_key);
  // An unknown kind reads as an empty object, so every default applies: abilities 0, size small,
  // speed 25.
  const json kind = found && found->is_object() ? *found : json::object();
  bool mature = is_mature(stored);
  json abilities = animal_abilities(kind, mature);
  auto mod = [&](std::string_view key) { return abilities[std::string(key)].get<int>(); };
  int trained = rank_bonus(1, level);
  // A mature companion is expert in Perception and saves. A young one is only trained, as it is in
  // armour class, skills and attacks.
  int hardened = rank_bonus(mature ? 2 : 1, level);

  out["kind"] = kind_key;
  out["age"] = mature ? "mature" : "young";
  std::string size = string_member(kind, "size");
  // An unknown size is treated as small. Maturing turns small into medium and anything else into
  // large.
  if (size != "small" && size != "medium" && size != "large") size = "small";
  out["size"] = mature ? std::string(grown_size(size)) : size;
  out["abilities"] = abilities;
  out["armor_class"] = 10 + mod("dex") + trained;
  out["perception"] = mod("wis") + hardened;
  out["saving_throws_value"] = {{"fortitude", mod("con") + hardened},
                                {"reflex", mod("dex") + hardened},
                                {"will", mod("wis") + hardened}};

  // The maturing bonus comes from the kind, or is 10 if the kind gives none. It is added to land
  // speed and to each extra speed, and extra speeds that are non-numeric or not positive are
  // dropped.
  int speed_bonus = mature ? int_member(kind, "mature_speed_bonus", k_mature_speed_bonus) : 0;
  out["speed"] = std::max(0, int_member(kind, "speed", 25)) + speed_bonus;
  json speeds = json::object();
  const json kind_speeds = object_member(kind, "speeds");
  for (const auto& [name, value] : kind_speeds.items()) {
    if (value.is_number() && int_value(value) > 0) speeds[name] = int_value(value) + speed_bonus;
  }
  out["speeds"] = speeds;

  json skills = json::array();
  std::string own_skill = string_member(kind, "skill");
  // The kind's own skill is added after Acrobatics and Athletics. It is skipped if it duplicates
  // one of them or has no governing ability.
  for (std::string_view slug : {std::string_view("acrobatics"), std::string_view("athletics"), std::string_view(own_skill)}) {
    if (slug.empty()) continue;
    std::string_view ability = skill_ability(slug);
    if (ability.empty()) continue;
    bool listed = std::any_of(skills.begin(), skills.end(), [&](const json& s) { return s["slug"] == slug; });
    if (!listed) skills.push_back(skill_entry(slug, ability, mod(ability) + trained));
  }
  out["skills"] = skills;

  json attacks = json::array();
  for (const json& attack : array_member(kind, "attacks")) {
    if (!attack.is_object()) continue;
    const json* finesse_flag = find_member(attack, "finesse");
    bool finesse = finesse_flag && finesse_flag->is_boolean() && finesse_flag->get<bool>();
    int ability = finesse ? std::max(mod("str"), mod("dex")) : mod("str");
    // A damage string that cannot be parsed falls back to a default-constructed Dice.
    Dice dice = parse_dice(string_member(attack, "damage")).value_or(Dice{});
    // A mature companion's unarmed attacks roll twice the dice.
    int count = std::min(k_max_dice, dice.count * (mature ? 2 : 1));
    json tags = json::object();
    std::string damage_type = string_member(attack, "damage_type");
    if (!damage_type.empty()) tags[damage_type] = damage_type_label(damage_type, locale);
    for (const json& trait : array_member(attack, "traits")) {
      // An object trait is shown in the locale but keyed by its English text, so the keys stay the
      // same across locales. A string trait serves as both key and label.
      std::string label = trait.is_object() ? localized_text(trait, locale) : (trait.is_string() ? trait.get<std::string>() : "");
      std::string key = trait.is_object() ? localized_text(trait, "en") : label;
      if (!label.empty()) tags[key] = label;
    }
    attacks.push_back({{"name", localized_text(object_member(attack, "name"), locale)},
                       {"attack_bonus", ability + trained},
                       {"damage", std::to_string(count) + "d" + std::to_string(dice.size)},
                       {"damage_bonus", mod("str")},
                       {"tags", tags}});
  }
  out["attacks"] = attacks;
  out["support"] = localized_text(object_member(kind, "support"), locale);
  out["kind_name"] = localized_text(object_member(kind, "name"), locale);
}

}  // namespace

std::optional<Dice> parse_dice(std::string_view text) {
  auto d = text.find_first_of("dD");
  // Text after a + or - is dropped, so "2d6+1" reads as 2 and 6. A missing count leaves the
  // default and is then clamped, and each part must be 1 to 6 digits. Values are clamped after
  // parsing, so "0d6" becomes 1d6 and "20d100" becomes 10d20.
  if (d == std::string_view::npos) return std::nullopt;
  Dice dice;
  std::string_view count = text.substr(0, d);
  std::string_view size = text.substr(d + 1);
  if (auto plus = size.find_first_of("+-"); plus != std::string_view::npos) size = size.substr(0, plus);
  auto number = [](std::string_view part, int& out) {
    if (part.empty() || part.size() > 6) return false;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    // from_chars must consume the whole part, so "1x" is rejected rather than read as 1.
    return error == std::errc() && end == part.data() + part.size();
  };
  if (!count.empty() && !number(count, dice.count)) return std::nullopt;
  if (!number(size, dice.size)) return std::nullopt;
  dice.count = std::clamp(dice.count, 1, k_max_dice);
  dice.size = std::clamp(dice.size, 2, k_max_die_size);
  return dice;
}

std::string_view grown_size(std::string_view size) {
  // Anything other than small, large itself included, grows to large.
  if (size == "small") return "medium";
  return "large";
}

int companion_health_max(const json& master, const json& stored, CompanionType type) {
  int level = master_level(master);
  // A pet has 5 hit points per master level.
  if (type == CompanionType::pet) return 5 * level;
  const json* found = find_animal(string_member(stored, "kind"));
  const json kind = found && found->is_object() ? *found : json::object();
  json abilities = animal_abilities(kind, is_mature(stored));
  // The kind's hit points (6 by default, clamped to 0..100) are added to 6 plus Constitution per
  // level, with a minimum of 1. Level 3 with Constitution +2 gives 6 + 8 × 3 = 30.
  return std::max(1, std::clamp(int_member(kind, "hit_points", 6), 0, 100) +
                         (6 + abilities["con"].get<int>()) * level);
}

int companion_ability_limit(const json& master, const json& stored) {
  int level = master_level(master);
  // Two abilities a day for any familiar; a witch's patron grants one more
  // at once and another at 6th, 12th and 18th level.
  int limit = 2;
  if (string_member(stored, "kind") == "familiar" && string_member(master, "main_class") == "witch") {
    // A witch's familiar at level 12 gets 2 + 1 + 1 + 1 = 5 abilities.
    limit += 1 + (level >= 6) + (level >= 12) + (level >= 18);
  }
  for (const json& chosen : array_member(master, "selected_feats")) {
    // Every enhanced_familiar entry adds 2, so a duplicate entry is counted twice. This applies
    // whatever the companion's kind.
    if (string_member(chosen, "feat_id") == "enhanced_familiar") limit += 2;
  }
  return limit;
}

json companion_view(const json& master, const json& stored, CompanionType type, std::string_view locale) {
  json out = json::object();
  out["name"] = string_member(stored, "name");
  out["caption"] = string_member(stored, "caption");
  const json* avatar = find_member(stored, "avatar");
  out["avatar"] = avatar && avatar->is_string() ? *avatar : json(nullptr);
  if (type == CompanionType::pet) {
    pet_numbers(master, stored, out);
  } else {
    animal_numbers(master, stored, out, locale);
  }
  int max = companion_health_max(master, stored, type);
  const json* health = find_member(stored, "health");
  out["health_max"] = max;
  // The stored health is clamped to 0..max. Missing or non-numeric health shows as full.
  out["health"] = health && health->is_number() ? std::clamp(int_value(*health), 0, max) : max;
  // Temporary health is never shown below 0.
  out["health_temp"] = std::max(0, int_member(stored, "health_temp", 0));
  return out;
}

}  // namespace tomewright::systems::pathfinder2
