// Every derived value of a D&D record, from its inputs.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "systems/dnd/dnd_beastform_entry.h"
#include "systems/dnd/dnd_catalogue.h"
#include "systems/dnd/dnd_classes.h"
#include "systems/dnd/dnd_derived.h"
#include "systems/dnd/dnd_features.h"
#include "systems/dnd/dnd_origins.h"
#include "systems/dnd/dnd_record.h"
#include "systems/dnd/dnd_spell_view.h"
#include "systems/dnd/dnd_spellcasting.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

namespace {

// Caps each class level and the total level.
constexpr int k_max_level = 20;
// The exhaustion level at which the sheet shows the character dead.
constexpr int k_deadly_exhaustion = 6;
// Damage-condition lists that arrive as top-level members and are kept under resistances.
constexpr const char* k_damage_conditions[] = {"vulnerability", "resistance", "immunity"};

// False for a non-array; elements that are not strings never match.
bool contains(const json& list, std::string_view value) {
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(),
                     [&](const json& v) { return v.is_string() && v.get_ref<const std::string&>() == value; });
}

// Keeps strings only, in first-seen order and without repeats: ["fire", 3, "fire", "cold"] becomes
// ["fire", "cold"]. A non-array gives an empty list.
json string_list(const json& value) {
  json out = json::array();
  if (!value.is_array()) return out;
  for (const json& v : value) {
    if (v.is_string() && !contains(out, v.get_ref<const std::string&>())) out.push_back(v);
  }
  return out;
}

// Ability scores stay within the game's 1..30.
void normalize_abilities(json& record) {
  // A missing score reads as 10. Only keys from k_abilities are written, so any other member of
  // abilities is dropped.
  json abilities = object_member(record, "abilities");
  json out = json::object();
  for (std::string_view ability : k_abilities) out[std::string(ability)] = std::clamp(int_member(abilities, ability, 10), 1, 30);
  record["abilities"] = std::move(out);
}

// An unknown or missing main class falls back to fighter.
std::string main_class_of(const json& record) {
  std::string main_class = string_member(record, "main_class");
  return find_class(main_class) ? main_class : "fighter";
}

// The record's known classes, each at 1..20. The main class comes first: its
// level 1 sets hit points and saves.
std::vector<ClassLevel> read_classes(const json& record) {
  std::string main_class = main_class_of(record);
  json classes = object_member(record, "classes");
  json subclasses = object_member(record, "subclasses");
  std::vector<ClassLevel> out;
  // A subclass that is not a string counts as none.
  auto keep = [&](const std::string& key, int level) {
    const json* sub = find_member(subclasses, key);
    out.push_back({key, std::clamp(level, 1, k_max_level), sub && sub->is_string() ? sub->get<std::string>() : ""});
  };
  // The main class is kept even when classes lacks it, at level 1.
  keep(main_class, int_member(classes, main_class, 1));
  // Other classes follow in the JSON object's key order, and unknown keys are dropped. Levels are
  // clamped one by one, so their sum may still pass 20; class_levels_refusal reports that.
  for (const auto& [key, value] : classes.items()) {
    if (key != main_class && find_class(key)) keep(key, int_value(value, 1));
  }
  return out;
}

std::vector<ClassLevel> normalize_classes(json& record) {
  std::vector<ClassLevel> out = read_classes(record);
  json kept = json::object();
  json kept_subclasses = json::object();
  for (const ClassLevel& c : out) {
    kept[c.key] = c.level;
    // No subclass is stored as null.
    kept_subclasses[c.key] = c.subclass.empty() ? json(nullptr) : json(c.subclass);
  }
  // Only known classes are written back, and an unknown main class is replaced by fighter in the
  // record too.
  record["main_class"] = main_class_of(record);
  record["classes"] = std::move(kept);
  record["subclasses"] = std::move(kept_subclasses);
  return out;
}

int total_level(const std::vector<ClassLevel>& classes) {
  int total = 0;
  for (const ClassLevel& c : classes) total += c.level;
  // Capped at 20: fighter 15 with wizard 10 counts as 20.
  return std::clamp(total, 1, k_max_level);
}

int class_level(const std::vector<ClassLevel>& classes, std::string_view key) {
  for (const ClassLevel& c : classes) {
    if (c.key == key) return c.level;
  }
  // 0 means the character lacks the class; callers test for a class that way.
  return 0;
}

std::string subclass_of(const std::vector<ClassLevel>& classes, std::string_view key) {
  for (const ClassLevel& c : classes) {
    if (c.key == key) return c.subclass;
  }
  return {};
}

// `selected_skills` (a list of slugs in dnd5, slug → level in dnd2024) and
// the three damage-condition lists arrive as top-level members of an update.
void fold_inputs(json& record) {
  if (auto it = record.find("selected_skills"); it != record.end()) {
    json selected = *it;
    json skills = array_member(record, "skills");
    for (json& skill : skills) {
      if (!skill.is_object()) continue;
      std::string slug = string_member(skill, "slug");
      if (selected.is_array()) {
        // A list turns proficiency on or off; a skill already at 2 (expertise) stays at 2 when it
        // is listed.
        bool on = contains(selected, slug);
        skill["level"] = on ? std::max(1, int_member(skill, "level", 0)) : 0;
      } else if (selected.is_object() && selected.contains(slug)) {
        // An object sets only the levels it names, clamped to 0..2; skills it omits keep their
        // level.
        skill["level"] = std::clamp(int_value(selected[slug], 0), 0, 2);
      }
    }
    record["skills"] = std::move(skills);
    // Erased so that a later recompute does not apply it again.
    record.erase("selected_skills");
  }
  json resistances = object_member(record, "resistances");
  for (const char* kind : k_damage_conditions) {
    if (auto it = record.find(kind); it != record.end()) {
      // A top-level list replaces the stored one and is removed from the record.
      resistances[kind] = string_list(*it);
      record.erase(it);
    }
    // All three lists are always present and cleaned afterwards, empty when never given.
    resistances[kind] = string_list(resistances.contains(kind) ? resistances[kind] : json::array());
  }
  record["resistances"] = std::move(resistances);
}

// Both point into the record's items_in_use array, which must stay unchanged while an Armor is
// used.
struct Armor {
  const json* body = nullptr;
  const json* shield = nullptr;
};

Armor worn_armor(const json& record) {
  Armor armor;
  if (const json* items = find_member(record, "items_in_use"); items && items->is_array()) {
    for (const json& item : *items) {
      std::string kind = string_member(item, "kind");
      json info = object_member(item, "info");
      // Of several armours, the one with the highest AC counts, the first on ties; only the first
      // shield counts.
      if (kind == "armor" && (!armor.body || int_member(info, "ac", 0) > int_member(object_member(*armor.body, "info"), "ac", 0))) {
        armor.body = &item;
      } else if (kind == "shield" && !armor.shield) {
        armor.shield = &item;
      }
    }
  }
  return armor;
}

void derive_modifiers(json& record, Derived& d, const std::vector<ClassLevel>& classes) {
  const json abilities = object_member(record, "abilities");
  // d.names holds the values that bonus formulas can refer to by name.
  d.names["level"] = d.level;
  d.names["paladin_level"] = class_level(classes, "paladin");
  d.names["proficiency_bonus"] = d.proficiency;
  // These flags are 1 when nothing of that kind is worn; no_armor needs neither body armour nor a
  // shield.
  d.names["no_body_armor"] = d.wears_armor ? 0 : 1;
  d.names["no_armor"] = d.wears_armor || d.holds_shield ? 0 : 1;
  for (std::string_view ability : k_abilities) {
    d.modifiers[std::string(ability)] = ability_modifier(int_member(abilities, ability, 10));
    d.names[std::string(ability)] = d.modifiers[std::string(ability)];
  }
  // Bonuses to scores count once the base modifiers are known to formulas.
  json effective = json::object();
  json modifiers = json::object();
  for (std::string_view ability : k_abilities) {
    std::string key(ability);
    // dnd5 bonuses target abilities.str and the like, dnd2024 ones the bare key. The boosted score
    // is clamped to 1..30, and its modifier replaces the base one.
    std::string target = d.edition == Edition::dnd5 ? "abilities." + key : key;
    int score = std::clamp(int_member(abilities, ability, 10) + bonus(record, d, target), 1, 30);
    effective[key] = score;
    d.modifiers[key] = ability_modifier(score);
    d.names[key] = d.modifiers[key];
    modifiers[key] = d.modifiers[key];
  }
  record["modifiers"] = std::move(modifiers);
  // Carrying load is 15 per point of effective Strength: 12 gives 180.
  record["load"] = int_member(effective, "str", 10) * 15;
  // Only dnd5 lets bonuses raise the proficiency bonus.
  if (d.edition == Edition::dnd5) {
    d.proficiency += bonus(record, d, "proficiency_bonus");
    d.names["proficiency_bonus"] = d.proficiency;
  }
  record["proficiency_bonus"] = d.proficiency;
}

void derive_saves_and_skills(json& record, const Derived& d, const std::vector<ClassLevel>& classes) {
  // front() is the main class, which read_classes always puts first, so saving-throw proficiencies
  // come from it alone.
  const ClassInfo* main = find_class(classes.front().key);
  json saves = json::object();
  for (std::string_view ability : k_abilities) {
    std::string key(ability);
    bool proficient = main && std::find(main->saves.begin(), main->saves.end(), ability) != main->saves.end();
    // dnd5 bonuses target saves.<ability> and dnd2024 ones save_dc.<ability>; the result is stored
    // under save_dc either way.
    std::string target = d.edition == Edition::dnd5 ? "saves." + key : "save_dc." + key;
    saves[key] = d.modifier(ability) + (proficient ? d.proficiency : 0) + bonus(record, d, target) - d.d20_penalty();
  }
  record["save_dc"] = std::move(saves);

  const json fixed = array_member(record, "fixed_skills");
  const json boosts_list = array_member(record, "skill_boosts_list");
  // A bard of level 2 or more adds half the proficiency bonus, rounded down, to skills without
  // proficiency: 3 gives 1.
  int jack = class_level(classes, "bard") >= 2 ? d.proficiency / 2 : 0;
  json previous = array_member(record, "skills");
  json skills = json::array();
  int chosen_from_list = 0;
  int chosen_elsewhere = 0;
  for (const SkillInfo& info : dnd::skills()) {
    int level = 0;
    for (const json& old : previous) {
      // A skill missing from the old list starts at 0; if a slug repeats, the last occurrence
      // wins.
      if (string_member(old, "slug") == info.slug) level = std::clamp(int_member(old, "level", 0), 0, 2);
    }
    // dnd5 keeps no expertise level, so 2 is cut to 1.
    if (d.edition == Edition::dnd5) level = std::min(level, 1);
    int modifier = d.modifier(info.ability) + (level > 0 ? d.proficiency * level : jack) - d.d20_penalty();
    skills.push_back({{"slug", info.slug}, {"ability", info.ability}, {"level", level}, {"selected", level > 0},
                      {"modifier", modifier}});
    // Skills that are not fixed count against one of two boost pools: chosen from the boost list,
    // or chosen elsewhere.
    if (level > 0 && !contains(fixed, info.slug)) (contains(boosts_list, info.slug) ? chosen_from_list : chosen_elsewhere)++;
  }
  record["skills"] = std::move(skills);
  int list_total = std::max(0, int_member(record, "skill_boosts_total", 0));
  int any_total = std::max(0, int_member(record, "any_skill_boosts_total", 0));
  // Choices past the list's allowance spill into the any-skill pool. With list 2 and any 1, three
  // chosen from the list and none elsewhere give overflow 1, so both counts left are 0.
  int overflow = chosen_elsewhere + std::max(0, chosen_from_list - list_total);
  record["skill_boosts"] = std::max(0, list_total - chosen_from_list);
  record["any_skill_boosts"] = std::max(0, any_total - overflow);
}

void derive_defenses(json& record, const Derived& d, const Armor& armor, const std::vector<ClassLevel>& classes) {
  const json abilities = object_member(record, "abilities");
  int dex = d.modifier("dex");
  // Without armour or a better defence, AC is 10 plus Dexterity.
  int ac = 10 + dex;
  bool heavy = false;
  if (armor.body) {
    json info = object_member(*armor.body, "info");
    heavy = string_member(info, "armor_skill") == "heavy";
    // Heavy armour ignores Dexterity, a penalty too; a cap (medium armour)
    // limits a bonus but keeps a penalty.
    int dex_part = dex;
    if (heavy) {
      dex_part = 0;
    } else if (const json* max_dex = find_member(info, "max_dex"); max_dex && max_dex->is_number()) {
      // With max_dex 2, a +3 modifier adds 2 and a −1 still adds −1.
      dex_part = std::min(dex, int_value(*max_dex, 0));
    }
    // Body armour whose info has no ac counts as 10.
    ac = int_member(info, "ac", 10) + dex_part;
  } else {
    // Unarmoured defences do not stack: the player takes the best one.
    if (class_level(classes, "barbarian") > 0) ac = std::max(ac, 10 + dex + d.modifier("con"));
    if (class_level(classes, "monk") > 0 && !armor.shield) ac = std::max(ac, 10 + dex + d.modifier("wis"));
    std::string sub = subclass_of(classes, "sorcerer");
    if (d.edition == Edition::dnd5 && sub == "draconic_bloodline") ac = std::max(ac, 13 + dex);
    if (d.edition == Edition::dnd2024 && sub == "draconic_sorcery") ac = std::max(ac, 10 + dex + d.modifier("cha"));
  }
  // A shield without ac in its info adds 2, on top of any of the defences above.
  if (armor.shield) ac += int_member(object_member(*armor.shield, "info"), "ac", 2);
  // An override replaces the AC computed so far, shield included, but bonuses to armor_class are
  // still added after it.
  if (auto set = bonus_override(record, "armor_class", d.names)) ac = static_cast<int>(std::lround(*set));
  record["armor_class"] = ac + bonus(record, d, "armor_class");
  // The Alert feat adds the proficiency bonus to initiative.
  int alert = object_member(record, "selected_talents").contains("alert") ? d.proficiency : 0;
  record["initiative"] = dex + alert + bonus(record, d, "initiative") - d.d20_penalty();

  std::string race_key = string_member(record, d.edition == Edition::dnd5 ? "race" : "species");
  std::string sub_key = string_member(record, d.edition == Edition::dnd5 ? "subrace" : "legacy");
  int speed = 30;
  // A subrace or legacy speed above 0 overrides the parent's; with neither known, speed stays 30.
  if (const Origin* race = find_origin(d.edition, race_key); race && race->speed > 0) speed = race->speed;
  if (const Origin* sub = find_origin(d.edition, sub_key); sub && sub->speed > 0) speed = sub->speed;
  int monk = class_level(classes, "monk");
  // Monk speed without armour or shield: +10 at level 2, +15 at 6, +20 at 10, so a level 7 monk
  // gets 15.
  if (monk >= 2 && !armor.body && !armor.shield) speed += 10 + 5 * ((monk - 2) / 4);
  if (class_level(classes, "barbarian") >= 5 && !heavy) speed += 10;
  // The armour's strength requirement is checked against the base score, not one raised by
  // bonuses.
  if (armor.body && int_member(object_member(*armor.body, "info"), "str_req", 0) > int_member(abilities, "str", 10)) {
    speed -= 10;
  }
  // Each exhaustion level costs 5 feet; recompute_record reads exhaustion from the record only in
  // dnd2024.
  speed = speed - 5 * d.exhaustion + bonus(record, d, "speed");
  json speeds = json::object();
  if (d.edition == Edition::dnd2024) {
    // Other movement speeds exist only in dnd2024 and only when bonuses make them positive; dnd5
    // gets an empty object.
    for (const char* kind : {"swim", "flight", "climb"}) {
      int value = bonus(record, d, std::string("speeds.") + kind);
      if (value > 0) speeds[kind] = value;
    }
  }
  record["speed"] = std::max(0, speed);
  record["speeds"] = std::move(speeds);
}

void derive_hit_points(json& record, const Derived& d, const std::vector<ClassLevel>& classes) {
  json hit_dice = json::object();
  int max = 0;
  bool first = true;
  for (const ClassLevel& c : classes) {
    const ClassInfo* info = find_class(c.key);
    if (!info) continue;
    // Hit dice are counted per die size, so classes sharing a die add together.
    std::string die = std::to_string(info->hit_die);
    hit_dice[die] = int_member(hit_dice, die, 0) + c.level;
    for (int i = 0; i < c.level; ++i) {
      // The first level of the first known class, the main class, takes the full die; every other
      // level takes half plus 1, 6 for a d10. Each level adds at least 1 after Constitution: a
      // fighter 3 with +2 has 12 + 8 + 8 = 28.
      int roll = first ? info->hit_die : info->hit_die / 2 + 1;
      first = false;
      max += std::max(1, roll + d.modifier("con"));
    }
  }
  // All four origin keys are looked up in the edition's table, and absent ones find nothing; each
  // found origin adds its hit points per level times the total level.
  for (const char* key : {"race", "subrace", "species", "legacy"}) {
    if (const Origin* origin = find_origin(d.edition, string_member(record, key))) max += origin->hit_points_per_level * d.level;
  }
  // Draconic Resilience: one hit point per sorcerer level (2024 words it as
  // 3 at the subclass's level 3 and 1 per level after, the same sum).
  if (std::string sub = subclass_of(classes, "sorcerer"); sub == "draconic_bloodline" || sub == "draconic_sorcery") {
    max += class_level(classes, "sorcerer");
  }
  max += bonus(record, d, "health");
  // The maximum is at least 1, even with a negative Constitution and bonus.
  max = std::max(1, max);
  record["hit_dice"] = hit_dice;
  json spent = object_member(record, "spent_hit_dice");
  json kept_spent = json::object();
  // Spent dice are clamped to the dice owned, and sizes the character no longer has are dropped.
  for (const auto& [die, count] : spent.items()) {
    int total = int_member(hit_dice, die, 0);
    if (total > 0) kept_spent[die] = std::clamp(int_value(count, 0), 0, total);
  }
  record["spent_hit_dice"] = std::move(kept_spent);

  // A hand-edited maximum keeps its difference; a new level's hit points
  // also heal by what they add.
  json health = object_member(record, "health");
  int previous_auto = int_member(record, "max_health_auto", 0);
  // Example: the computed maximum goes from 28 to 36 while the shown maximum was hand-set to 30,
  // so delta 8 makes it 38 and heals 8. A loss lowers the maximum but heals nothing, and current
  // is clamped to the new maximum. A record without max_health_auto takes the whole computed
  // maximum as delta.
  int delta = max - previous_auto;
  int shown_max = std::max(1, int_member(health, "max", 0) + delta);
  int current = int_member(health, "current", 0) + std::max(0, delta);
  health["max"] = shown_max;
  health["current"] = std::clamp(current, 0, shown_max);
  health["temp"] = std::max(0, int_member(health, "temp", 0));
  record["health"] = std::move(health);
  record["max_health_auto"] = max;
  // Save counts are kept within 0..3.
  json saves = object_member(record, "death_saving_throws");
  record["death_saving_throws"] = {{"success", std::clamp(int_member(saves, "success", 0), 0, 3)},
                                   {"failure", std::clamp(int_member(saves, "failure", 0), 0, 3)}};
  // The sixth level of exhaustion kills: the sheet shows the character dead.
  if (d.exhaustion >= k_deadly_exhaustion) {
    record["health"]["current"] = 0;
    record["health"]["temp"] = 0;
    record["death_saving_throws"] = {{"success", 0}, {"failure", 3}};
  }
}

void derive_spellcasting(json& record, const Derived& d, const std::vector<ClassLevel>& classes) {
  json slots = json::object();
  int highest = 0;
  // The highest slot level found here, and the pact and arcanum levels below, set
  // available_spell_level.
  for (const auto& [level, count] : spell_slots(d.edition, classes)) {
    slots[std::to_string(level)] = count;
    highest = std::max(highest, level);
  }
  json spent = object_member(record, "spent_spell_slots");
  json kept = json::object();
  for (const auto& [level, count] : spent.items()) {
    int total = int_member(slots, level, 0);
    // Spent slots are clamped to the current slot count, and levels without slots are dropped.
    if (total > 0) kept[level] = std::clamp(int_value(count, 0), 0, total);
  }
  record["spells_slots"] = std::move(slots);
  record["spent_spell_slots"] = std::move(kept);

  // Pact slots and Mystic Arcanum are counted apart from the other slots:
  // they come back on other rests.
  int warlock = class_level(classes, "warlock");
  PactSlots pact = pact_slots(warlock);
  if (pact.count > 0) {
    record["pact_slots"] = {{"level", pact.level}, {"count", pact.count}};
    // Spent pact slots are clamped to the pact count; without pact slots, both values are reset.
    record["spent_pact_slots"] = std::clamp(int_member(record, "spent_pact_slots", 0), 0, pact.count);
    highest = std::max(highest, pact.level);
  } else {
    record["pact_slots"] = nullptr;
    record["spent_pact_slots"] = 0;
  }
  json arcanum = json::object();
  json spent_arcanum = object_member(record, "spent_mystic_arcanum");
  json kept_arcanum = json::object();
  for (int level : mystic_arcanum_levels(warlock)) {
    std::string key = std::to_string(level);
    arcanum[key] = 1;
    // Each arcanum level has one use; spent marks are kept only for levels still granted, as 0 or
    // 1.
    if (spent_arcanum.contains(key)) kept_arcanum[key] = std::clamp(int_value(spent_arcanum[key], 0), 0, 1);
    highest = std::max(highest, level);
  }
  record["mystic_arcanum"] = std::move(arcanum);
  record["spent_mystic_arcanum"] = std::move(kept_arcanum);
  record["available_spell_level"] = highest;

  json spell_classes = json::object();
  for (const ClassLevel& c : classes) {
    const ClassInfo* info = find_class(c.key);
    if (!info) continue;
    std::string_view ability = info->spell_ability;
    // A class with no spell ability of its own casts with Intelligence when its subclass makes it
    // a third caster.
    if (ability.empty() && caster_of(*info, c.subclass) == Caster::third) ability = "int";
    if (ability.empty()) continue;
    int mod = d.modifier(ability);
    SpellClassNumbers numbers = spell_class_numbers(d.edition, c, mod);
    // A class that grants neither spell levels nor cantrips at this level gets no entry.
    if (numbers.max_spell_level == 0 && numbers.cantrips == 0) continue;
    int attack = d.proficiency + mod - d.d20_penalty();
    // The save DC is 8 + proficiency + modifier, so 8 + 3 + 4 = 15; only the attack bonus carries
    // the d20 penalty.
    int save = 8 + d.proficiency + mod;
    // Only dnd2024 lets bonuses raise these two; dnd5 instead adds its known-spell count and
    // maximum spell level.
    if (d.edition == Edition::dnd2024) {
      attack += bonus(record, d, "spell_attack_bonus");
      save += bonus(record, d, "spell_save_dc");
    }
    json entry = {{"attack_bonus", attack}, {"save_dc", save}, {"cantrips_amount", numbers.cantrips},
                  {"prepared_spells_amount", numbers.prepared}};
    if (d.edition == Edition::dnd5) {
      entry["spells_amount"] = numbers.known ? json(*numbers.known) : json(nullptr);
      entry["max_spell_level"] = numbers.max_spell_level;
    }
    spell_classes[c.key] = std::move(entry);
  }
  record["spell_classes"] = std::move(spell_classes);

  json formatted = json::array();
  json static_spells = object_member(record, "static_spells");
  for (const auto& [slug, data] : static_spells.items()) {
    // Unknown spells are left out of the formatted list but stay in static_spells.
    const json* spell = find_spell(slug);
    if (!spell) continue;
    json stored = {{"id", slug}, {"ready_to_use", true}, {"prepared_by", nullptr}};
    // Per-spell data that is not an object is shown as empty.
    json shown_data = data.is_object() ? data : json::object();
    formatted.push_back(character_spell_json(d.edition, stored, *spell, "en", &shown_data));
  }
  record["formatted_static_spells"] = std::move(formatted);
  record["static_spells"] = std::move(static_spells);
}

// Ability score improvements: dnd5 grants two points at each of its class
// levels, dnd2024 through feats (the talents endpoint adds their points).
// Points count as spent once the scores' sum has grown by them.
int improvement_levels(const std::vector<ClassLevel>& classes) {
  int count = 0;
  for (const ClassLevel& c : classes) {
    // Counted per class: one improvement at levels 4, 8, 12, 16 and 19, plus fighter 6 and 14 and
    // rogue 10, so a fighter 8 has 3.
    for (int at : {4, 8, 12, 16, 19}) count += c.level >= at ? 1 : 0;
    if (c.key == "fighter") count += (c.level >= 6 ? 1 : 0) + (c.level >= 14 ? 1 : 0);
    if (c.key == "rogue") count += c.level >= 10 ? 1 : 0;
  }
  return count;
}

int score_sum(const json& abilities) {
  int sum = 0;
  // A missing score counts as 10.
  for (std::string_view ability : k_abilities) sum += int_member(abilities, ability, 10);
  return sum;
}

void derive_improvements(json& record, const Derived& d, const std::vector<ClassLevel>& classes) {
  const json abilities = object_member(record, "abilities");
  int levels = improvement_levels(classes);
  int granted = std::max(0, int_member(record, "granted_ability_points", 0));
  if (d.edition == Edition::dnd5) {
    int counted = std::max(0, int_member(record, "improvement_levels_counted", 0));
    // Only newly reached improvement levels grant points: counted 1 and levels 2 adds 2. counted
    // never drops, so lost levels neither take points back nor grant them again when regained.
    if (levels > counted) granted += 2 * (levels - counted);
    record["improvement_levels_counted"] = std::max(levels, counted);
  } else {
    // Origin feat, humans' extra one, and one per improvement level.
    int origin_feats = 1;
    for (const char* key : {"species", "legacy"}) {
      if (const Origin* o = find_origin(d.edition, string_member(record, key))) origin_feats += o->extra_origin_feats;
    }
    // A dnd2024 human fighter 4 has 1 + 1 + 1 = 3 talents.
    record["available_talents"] = origin_feats + levels;
    if (!record.contains("selected_talents") || !record["selected_talents"].is_object()) record["selected_talents"] = json::object();
    record["selected_additional_talents"] = std::max(0, int_member(record, "selected_additional_talents", 0));
  }
  // The baseline is the score sum that spent points are measured from. It is reset whenever
  // nothing is granted or no baseline is stored.
  if (granted == 0 || !record.contains("ability_baseline")) record["ability_baseline"] = abilities;
  int spent = std::max(0, score_sum(abilities) - score_sum(object_member(record, "ability_baseline")));
  // Example: with 2 granted against a baseline sum of 72, a sum of 73 leaves 1 pending. At 74
  // nothing is pending, so the baseline moves to the new scores and the grant is cleared.
  int pending = granted - spent;
  if (pending <= 0) {
    record["ability_baseline"] = abilities;
    granted = 0;
    pending = 0;
    record["leveling_ability_boosts_list"] = json::array();
  }
  record["granted_ability_points"] = granted;
  record["leveling_ability_boosts"] = pending;
  if (!record.contains("leveling_ability_boosts_list") || !record["leveling_ability_boosts_list"].is_array()) {
    record["leveling_ability_boosts_list"] = json::array();
  }
  // The creation points are shown until the player first sets the scores.
  if (record.contains("ability_boosts") && object_member(record, "creation_abilities") != abilities) {
    record.erase("ability_boosts");
  }
}

void derive_beastform(json& record, const Derived& d) {
  // A record of another edition keeps its beastform member unchanged.
  if (d.edition != Edition::dnd2024) return;
  std::string key = string_member(record, "beastform");
  const json* form = key.empty() ? nullptr : find_beastform(key);
  // An unknown form, or a record without druid levels, clears the form.
  if (!form || int_member(object_member(record, "classes"), "druid", 0) == 0) {
    record["beastform"] = nullptr;
    return;
  }
  // The beast's statistics replace the druid's armour class; a Circle of the
  // Moon druid may use 13 + Wisdom instead when that is higher.
  int ac = int_member(*form, "ac", 10);
  if (string_member(object_member(record, "subclasses"), "druid") == "circle_of_the_moon") {
    ac = std::max(ac, 13 + d.modifier("wis"));
  }
  // These values overwrite the AC and speeds derive_defenses wrote, so this must run after it.
  record["armor_class"] = ac;
  record["speed"] = int_member(*form, "speed", 30);
  record["speeds"] = object_member(*form, "speeds");
}

}  // namespace

std::optional<i18n::Message> class_levels_refusal(const json& record, Edition edition) {
  std::vector<ClassLevel> classes = read_classes(record);
  // Sums the per-class levels as read_classes clamped them, with no overall cap, so 15 and 10 is
  // refused.
  int total = 0;
  for (const ClassLevel& c : classes) total += c.level;
  if (total > k_max_level) return i18n::Message::dnd_level_limit;
  for (const ClassLevel& c : classes) {
    // The level limit is checked first; then any class that has reached its subclass level without
    // a subclass is refused.
    if (c.subclass.empty() && c.level >= subclass_level(edition, c.key)) return i18n::Message::dnd_subclass_missing;
  }
  return std::nullopt;
}

void recompute_record(json& record, Edition edition) {
  // A record that is not an object is left as it is.
  if (!record.is_object()) return;
  normalize_abilities(record);
  std::vector<ClassLevel> classes = normalize_classes(record);
  // Classes and abilities are normalized first so every later step reads clean values; fold_inputs
  // must run before skills are derived.
  fold_inputs(record);

  Derived d;
  d.edition = edition;
  d.level = total_level(classes);
  record["level"] = d.level;
  d.proficiency = proficiency_bonus(d.level);
  if (edition == Edition::dnd2024) {
    // Exhaustion is read and clamped to 0..6 only in dnd2024.
    d.exhaustion = std::clamp(int_member(record, "exhaustion", 0), 0, 6);
    record["exhaustion"] = d.exhaustion;
  }
  // Armour is found before the modifiers, which expose the armour flags to formulas.
  Armor armor = worn_armor(record);
  d.wears_armor = armor.body != nullptr;
  d.holds_shield = armor.shield != nullptr;

  // Order matters: modifiers and proficiency feed every later step, features run after skills and
  // AC, and the beast form overwrites AC and speed near the end.
  derive_modifiers(record, d, classes);
  derive_saves_and_skills(record, d, classes);
  derive_defenses(record, d, armor, classes);
  derive_hit_points(record, d, classes);
  derive_spellcasting(record, d, classes);
  derive_improvements(record, d, classes);
  assemble_features(record, d, classes);
  derive_beastform(record, d);
  grant_beastform_hit_points(record, edition);
  record["attacks"] = build_attacks(record, d);
  // operator[] adds the member when it is missing, and any value that is not an integer becomes
  // null.
  if (!record["bardic_inspiration"].is_number_integer()) record["bardic_inspiration"] = nullptr;
}

}  // namespace tomewright::systems::dnd
