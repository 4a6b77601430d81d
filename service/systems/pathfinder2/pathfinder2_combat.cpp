/*
 * Turns a Pathfinder 2 character record into its combat numbers. armor_in_use scans the items in
 * use for a shield and for body armour, and works out the armour's penalties. Its result feeds
 * armor_class, which adds Dexterity, proficiency and bonuses. build_attacks emits the Attacks
 * panel rows: a fist first, then one row per weapon. Derived supplies the ability modifiers, the
 * level and the bonus and override lookups, which clamp and round their totals. Fallback tables
 * fill in armour penalties and weapon ranges that catalogue entries lack, and another table gives
 * trait labels in English, Russian and Spanish.
 */
#include "systems/pathfinder2/pathfinder2_combat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "systems/pathfinder2/pathfinder2_rules.h"
#include "systems/record_reading.h"

namespace tomewright::systems::pathfinder2 {

using nlohmann::json;

int Derived::bonus(const json& record, std::string_view target) const {
  // With no bonus at all this returns 0. Otherwise the total is clamped to ±1,000,000 so the int
  // conversion cannot overflow, and then rounded half away from zero, so 2.5 becomes 3.
  auto total = bonus_total(record, target, names);
  if (!total) return 0;
  return static_cast<int>(std::lround(std::clamp(*total, -1'000'000.0, 1'000'000.0)));
}

std::optional<int> Derived::replaced(const json& record, std::string_view target) const {
  // Unlike bonus, a missing override stays empty rather than becoming 0, so callers can tell "no
  // override" apart from an override of 0.
  auto value = bonus_override(record, target, names);
  if (!value) return std::nullopt;
  return static_cast<int>(std::lround(std::clamp(*value, -1'000'000.0, 1'000'000.0)));
}

namespace {

// Penalties of the armours whose catalogue entries predate these members.
struct ArmorPenalty {
  std::string_view slug;
  int check;
  int speed;
};
// Rows are matched by item_slug. A match sets both penalties, and the entry's own check_penalty or
// speed_penalty members can still replace them afterwards.
constexpr std::array<ArmorPenalty, 9> k_armor_penalties{{
    {"explorers_clothing", 0, 0},
    {"padded_armor", 0, 0},
    {"leather_armor", -1, 0},
    {"studded_leather", -1, 0},
    {"chain_shirt", -1, 0},
    {"hide_armor", -2, -5},
    {"breastplate", -2, -5},
    {"half_plate", -3, -10},
    {"full_plate", -3, -10},
}};

// Range increments (feet) of ranged and thrown weapons missing from their entries.
struct WeaponRange {
  std::string_view slug;
  int feet;
};
// This table is consulted only when the item's own range or dist is 0 or less.
constexpr std::array<WeaponRange, 7> k_weapon_ranges{{
    {"sling", 50}, {"crossbow", 120}, {"shortbow", 60}, {"longbow", 100},
    {"dagger", 10}, {"club", 10},     {"spear", 20},
}};

struct Trait {
  std::string_view key;
  std::string_view en, ru, es;
};
constexpr std::array<Trait, 18> k_traits{{
    {"agile", "Agile", "Быстрое", "Ágil"},
    {"finesse", "Finesse", "Точное", "Sutil"},
    {"thrown", "Thrown", "Метательное", "Arrojadiza"},
    {"nonlethal", "Nonlethal", "Несмертельное", "No letal"},
    {"unarmed", "Unarmed", "Безоружное", "Sin armas"},
    {"shove", "Shove", "Толчок", "Empujar"},
    {"versatile", "Versatile", "Универсальное", "Versátil"},
    {"deadly", "Deadly", "Смертоносное", "Letal"},
    {"disarm", "Disarm", "Обезоруживание", "Desarmar"},
    {"sweep", "Sweep", "Размашистое", "Barrido"},
    {"two_hand", "Two-hand", "Двуручное", "A dos manos"},
    {"forceful", "Forceful", "Мощное", "Contundente"},
    {"propulsive", "Propulsive", "Метающее", "Propulsora"},
    {"volley", "Volley", "Залповое", "Andanada"},
    {"reach", "Reach", "Длинное", "Alcance"},
    {"trip", "Trip", "Подсечка", "Derribar"},
    {"backstabber", "Backstabber", "Вероломное", "Traicionera"},
    {"parry", "Parry", "Парирующее", "Parada"},
}};

// Any locale other than ru or es gets English. An unknown key falls back to itself with
// underscores turned into spaces, so "ranged_trip" becomes "ranged trip".
std::string trait_label(std::string_view key, std::string_view locale) {
  for (const Trait& t : k_traits) {
    if (t.key == key) return std::string(locale == "ru" ? t.ru : locale == "es" ? t.es : t.en);
  }
  std::string label(key);
  std::replace(label.begin(), label.end(), '_', ' ');
  return label;
}

// Catalogue item ids are "pathfinder2-<slug>".
std::string item_slug(const json& item) {
  // An id without the prefix is returned unchanged.
  std::string id = string_member(item, "item_id");
  constexpr std::string_view prefix = "pathfinder2-";
  return id.starts_with(prefix) ? id.substr(prefix.size()) : id;
}

bool has_trait(const json& caption, std::string_view key) {
  // A trait counts when its member exists and is neither null nor false. So "deadly": "d10"
  // counts, while "finesse": false does not.
  const json* value = find_member(caption, key);
  return value && !value->is_null() && !(value->is_boolean() && !value->get<bool>());
}

// "1d8" with its count raised by striking runes; a missing count means one
// die, and counts stay small so a typo cannot ask for a thousand dice.
std::string damage_dice(const std::string& text, int extra_dice) {
  // With no d the text is returned as is, and so is a count that stoi cannot read. For example,
  // "2d6" with one extra die becomes "3d6", "d8" with two becomes "3d8", and "8d6" with three is
  // capped at "10d6".
  auto d = text.find_first_of("dD");
  if (d == std::string::npos) return text;
  int count = 1;
  if (d > 0) {
    try {
      count = std::stoi(text.substr(0, d));
    } catch (...) {
      return text;
    }
  }
  count = std::clamp(count + extra_dice, 1, 10);
  // Everything after the d is kept verbatim, so "1d8+2" keeps its "+2".
  return std::to_string(count) + "d" + text.substr(d + 1);
}

}  // namespace

Armor armor_in_use(const json& record, int strength_modifier) {
  Armor armor;
  const json items = array_member(record, "items_in_use");
  for (const json& item : items) {
    std::string kind = string_member(item, "kind");
    if (kind == "shield") armor.shield = true;
    // Only the first armour item whose category is not "unarmored" is used. An "unarmored" item
    // leaves worn false, so a later armour item can still replace it. A shield anywhere in the
    // list sets the shield flag.
    if (kind != "armor" || armor.worn) continue;
    const json info = object_member(item, "info");
    std::string category = string_member(info, "armor_skill");
    if (category.empty()) category = "light";
    armor.category = category;
    armor.worn = category != "unarmored";
    armor.item_ac = int_member(info, "ac") + int_member(info, "item_bonus");
    // With no numeric max_dex the armour leaves Dexterity uncapped.
    if (const json* cap = find_member(info, "max_dex"); cap && cap->is_number()) armor.dex_cap = int_value(*cap);
    std::string slug = item_slug(item);
    bool listed = false;
    for (const ArmorPenalty& p : k_armor_penalties) {
      if (p.slug == slug) {
        armor.check_penalty = p.check;
        armor.speed_penalty = p.speed;
        listed = true;
      }
    }
    if (!listed) {
      // The fallback penalties go by category: heavy is -3 check and -10 ft, medium is -2 and -5
      // ft, light is -1 and 0, and anything else is 0.
      armor.check_penalty = category == "heavy" ? -3 : category == "medium" ? -2 : category == "light" ? -1 : 0;
      armor.speed_penalty = category == "heavy" ? -10 : category == "medium" ? -5 : 0;
    }
    // An explicit catalogue value wins over both tables. Its sign is forced negative, so 2 and -2
    // both give -2.
    if (const json* v = find_member(info, "check_penalty"); v && v->is_number()) armor.check_penalty = -std::abs(int_value(*v));
    if (const json* v = find_member(info, "speed_penalty"); v && v->is_number()) armor.speed_penalty = -std::abs(int_value(*v));
    // The requirement is a Strength modifier; older entries give the score it stands for.
    int requirement = int_member(info, "str_req");
    // A value above 5 is read as a score and converted, so 16 becomes 3 and 14 becomes 2. A value
    // of 5 or less is already a modifier, and 0 means no requirement.
    int needed = requirement > 5 ? (requirement - 10) / 2 : requirement;
    armor.strength_met = requirement == 0 || strength_modifier >= needed;
    if (armor.strength_met) {
      // Meeting the requirement removes the check penalty and eases the speed penalty by 5 ft
      // without going above 0. So -10 becomes -5, and -5 becomes 0.
      armor.check_penalty = 0;
      armor.speed_penalty = std::min(0, armor.speed_penalty + 5);
    }
  }
  return armor;
}

int armor_class(const json& record, const Derived& d, const Armor& armor) {
  // The proficiency rank is looked up under the armour category, "unarmored" included, and clamped
  // to 0..4.
  int rank = std::clamp(int_member(object_member(record, "armor_skills"), armor.category), 0, 4);
  int dex = d.modifier("dex");
  if (armor.dex_cap) dex = std::min(dex, *armor.dex_cap);
  int base = 10 + dex + proficiency(rank, d.level) + armor.item_ac;
  // An override replaces only the computed base. The "armor_class" bonuses are still added on top
  // of it.
  return d.replaced(record, "armor_class").value_or(base) + d.bonus(record, "armor_class");
}

json build_attacks(const json& record, const Derived& d) {
  std::string locale = string_member(record, "locale");
  // A record with no locale is labelled in English.
  if (locale.empty()) locale = "en";
  const json ranks = object_member(record, "weapon_skills");
  auto rank_of = [&](const std::string& category) { return std::clamp(int_member(ranks, category), 0, 4); };
  int str = d.modifier("str");
  int dex = d.modifier("dex");
  json attacks = json::array();

  json fist_tags = json::object();
  for (const char* key : {"agile", "finesse", "nonlethal", "unarmed"}) fist_tags[key] = trait_label(key, locale);
  const char* fist_name = locale == "ru" ? "Кулак" : locale == "es" ? "Puño" : "Fist";
  // The fist row is always present and ready. It hits with the better of Strength and Dexterity,
  // like a finesse weapon, but adds only Strength to damage. Its proficiency comes from the
  // "unarmed" rank.
  attacks.push_back({{"id", "fist"},
                     {"name", fist_name},
                     {"ready_to_use", true},
                     {"attack_bonus", std::max(str, dex) + proficiency(rank_of("unarmed"), d.level) +
                                          d.bonus(record, "attack") + d.bonus(record, "unarmed_attacks")},
                     {"damage", "1d4"},
                     {"damage_bonus", str + d.bonus(record, "damage") + d.bonus(record, "unarmed_damage")},
                     {"damage_type", "bludgeoning"},
                     {"distance", 5},
                     {"tags", fist_tags},
                     {"features", json::array()},
                     {"notes", ""}});

  for (const json& item : array_member(record, "items_in_use")) {
    if (string_member(item, "kind") != "weapon") continue;
    const json info = object_member(item, "info");
    const json caption = object_member(info, "caption");
    const json states = object_member(item, "states");
    bool ranged = string_member(info, "type") == "range";
    bool finesse = has_trait(caption, "finesse");
    // Only melee weapons get a thrown row. A ranged weapon with the thrown trait gets nothing
    // extra.
    bool thrown = !ranged && has_trait(caption, "thrown");
    bool unarmed = string_member(info, "weapon_skill") == "unarmed";
    int prof = proficiency(rank_of(string_member(info, "weapon_skill")), d.level);
    int item_bonus = int_member(info, "item_bonus");
    int common = prof + item_bonus + d.bonus(record, "attack");
    // Ranged weapons use Dexterity. Finesse melee weapons use the better of Strength and
    // Dexterity, and other melee weapons use Strength. common is kept apart so the thrown bonus
    // can reuse it.
    int attack = common + (ranged ? dex + d.bonus(record, "range_attacks")
                                  : (finesse ? std::max(str, dex) : str) + d.bonus(record, "melee_attacks"));
    if (unarmed) attack += d.bonus(record, "unarmed_attacks");

    int damage_bonus = d.bonus(record, "damage");
    if (ranged) {
      // Propulsive: half a positive Strength modifier, a negative one in full.
      if (has_trait(caption, "propulsive")) damage_bonus += str > 0 ? str / 2 : str;
      damage_bonus += d.bonus(record, "range_damage");
    } else {
      damage_bonus += str + d.bonus(record, "melee_damage");
    }
    if (unarmed) damage_bonus += d.bonus(record, "unarmed_damage");

    json tags = json::object();
    // Only traits that has_trait accepts become tags, so traits set to false or null are dropped.
    for (const auto& [key, value] : caption.items()) {
      if (has_trait(caption, key)) tags[key] = trait_label(key, locale);
    }
    std::string slug = item_slug(item);
    // "dist" is read only when "range" is absent. The fallback table is used only when neither
    // gives a positive value.
    int range = int_member(info, "range", int_member(info, "dist"));
    if (range <= 0) {
      for (const WeaponRange& r : k_weapon_ranges) {
        if (r.slug == slug) range = r.feet;
      }
    }
    // An item without an id is identified by its name.
    json out = {{"id", item.contains("id") ? item["id"] : json(string_member(item, "name"))},
                {"name", string_member(item, "name")},
                {"ready_to_use", int_member(states, "hands") > 0},
                {"attack_bonus", attack},
                {"damage", damage_dice(string_member(info, "damage"), std::clamp(int_member(info, "striking"), 0, 3))},
                {"damage_bonus", damage_bonus},
                {"damage_type", string_member(info, "damage_type")},
                {"distance", ranged ? range : has_trait(caption, "reach") ? 10 : 5},
                {"tags", std::move(tags)},
                {"features", json::array()},
                {"notes", string_member(item, "notes")}};
    if (thrown) {
      // A thrown attack uses Dexterity, whatever finesse allows in melee. The range is added only
      // when one is known.
      out["thrown_attack_bonus"] = common + dex + d.bonus(record, "thrown_attacks");
      if (range > 0) out["range"] = range;
    }
    attacks.push_back(std::move(out));
  }
  return attacks;
}

}  // namespace tomewright::systems::pathfinder2
