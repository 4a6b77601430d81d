/*
 * Holds the tables and checks that the other rule code reads: class base numbers, companion
 * training boxes, the beastform, feature and domain card catalogues, and the refusal checks run on
 * a record a player sends. leveling_refusal checks level-up boxes, trait picks, subclass mastery
 * and multiclassing against the level's tier. beastform_refusal checks the chosen form and an
 * upgraded beast's base, then a hybrid's picks through hybrid_refusal, and companion_refusal
 * checks training and attack steps. Each check returns the first rule broken as a Refusal with a
 * message and the member concerned, or nothing.
 */
#include "systems/daggerheart/daggerheart_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "catalogues/data_files.h"
#include "systems/bonus_values.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::daggerheart {
namespace {

using nlohmann::json;
using i18n::Message;

// class_base scans these by key and gives {10, 6} for any class not listed.
struct ClassEntry {
  std::string_view key;
  ClassBase base;
};
constexpr std::array<ClassEntry, 9> k_class_bases{{
    {"bard", {10, 5}},
    {"druid", {10, 6}},
    {"guardian", {9, 7}},
    {"ranger", {12, 6}},
    {"rogue", {12, 6}},
    {"seraph", {9, 7}},
    {"sorcerer", {10, 6}},
    {"warrior", {11, 6}},
    {"wizard", {11, 5}},
}};

struct TrainingOption {
  std::string_view key;
  int boxes;
};
// Box counts per training option; companion_option_boxes gives 0 for any other name, which
// companion_refusal treats as unknown.
constexpr std::array<TrainingOption, 8> k_training{{
    {"intelligent", 3},
    {"light", 1},
    {"comfort", 1},
    {"armored", 1},
    {"vicious", 3},
    {"resilient", 3},
    {"bonded", 1},
    {"aware", 3},
}};
constexpr std::array<std::string_view, 4> k_companion_dice{"d6", "d8", "d10", "d12"};
// "very far" is a range the steps never reach: a companion naming it is refused by its steps.
constexpr std::array<std::string_view, 5> k_companion_ranges{"melee", "very close", "close", "far", "very far"};

// True only for a finite whole value within [low, high], so 2.0 counts as 2 while 2.5 or a string
// fails.
bool whole_in(const json& value, int low, int high) {
  if (!value.is_number()) return false;
  double number = value.get<double>();
  return std::isfinite(number) && std::floor(number) == number && number >= low && number <= high;
}

// A counter that may be absent; a present one must be a whole number in range.
bool counter_ok(const json& object, std::string_view name, int high) {
  const json* value = find_member(object, name);
  return !value || value->is_null() || whole_in(*value, 0, high);
}

bool is_trait(std::string_view key) { return std::find(k_traits.begin(), k_traits.end(), key) != k_traits.end(); }

int tier_key(std::string_view key) {
  // Only a single digit 1..9 gives its number; a key such as "10" or "a" gives 0, which the trait
  // checks refuse as below tier 2.
  if (key.size() != 1 || key[0] < '1' || key[0] > '9') return 0;
  return key[0] - '0';
}

json load(const char* file, const char* member, json fallback) {
  return catalogues::load_data_member(std::string("daggerheart/") + file, member, std::move(fallback));
}

// Whether an array holds that exact string; a non-array or a non-string element never matches.
bool contains(const json& list, std::string_view value) {
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(), [&](const json& v) { return v.is_string() && v.get_ref<const std::string&>() == value; });
}

std::optional<Refusal> hybrid_refusal(const json& record, const json& form) {
  const json* hybrid = find_member(record, "hybrid");
  // A missing, null or empty hybrid leaves nothing to check.
  if (!hybrid || hybrid->is_null() || (hybrid->is_object() && hybrid->empty())) return std::nullopt;
  if (!hybrid->is_object()) return Refusal{Message::member_wrong_type, "hybrid"};
  const json rules = object_member(form, "rules");
  // Only the hybrid forms pick advantages from their base forms.
  if (!find_member(rules, "advantages")) return Refusal{Message::dh_rules_hybrid_forms, ""};
  // The kind of hybrid sets how many forms it joins (legendary two, mythic
  // three), whatever tier the druid has reached since.
  const std::size_t allowed = static_cast<std::size_t>(std::max(0, int_member(rules, "forms")));
  if (hybrid->size() > allowed) return Refusal{Message::dh_rules_hybrid_forms, ""};
  const int ceiling = int_member(rules, "base_max_tier");
  int advantages = 0;
  int features = 0;
  for (const auto& [key, picks] : hybrid->items()) {
    const json* base = find_member(beastform_catalogue(), key);
    // Every base must exist, list advantages and be at most base_max_tier, so a tier-3 base under
    // a ceiling of 2 is refused.
    if (!base || !find_member(*base, "advantages") || int_member(*base, "tier") > ceiling) {
      return Refusal{Message::dh_rules_hybrid_forms, ""};
    }
    // A null pick joins the base without choosing anything.
    if (picks.is_null()) continue;
    if (!picks.is_object()) return Refusal{Message::dh_rules_hybrid_choices, ""};
    const json adv = array_member(picks, "adv");
    const json chosen_features = array_member(picks, "features");
    const json base_features = object_member(*base, "features");
    // seen is kept per base with "a:" and "f:" prefixes, so an advantage and a feature of the same
    // name do not clash, but one picked twice is refused.
    std::set<std::string> seen;
    for (const json& a : adv) {
      if (!a.is_string() || !contains(array_member(*base, "advantages"), a.get<std::string>()) ||
          !seen.insert("a:" + a.get<std::string>()).second) {
        return Refusal{Message::dh_rules_hybrid_choices, ""};
      }
    }
    for (const json& f : chosen_features) {
      if (!f.is_string() || !find_member(base_features, f.get<std::string>()) ||
          !seen.insert("f:" + f.get<std::string>()).second) {
        return Refusal{Message::dh_rules_hybrid_choices, ""};
      }
    }
    // Counts add across bases: two bases with two advantages each use 4 of the form's allowance.
    advantages += static_cast<int>(adv.size());
    features += static_cast<int>(chosen_features.size());
  }
  if (advantages > int_member(rules, "advantages") || features > int_member(rules, "features")) {
    return Refusal{Message::dh_rules_hybrid_choices, ""};
  }
  return std::nullopt;
}

// Position of value in steps, or -1 when absent: "d10" among the companion dice is step 2.
int step_of(std::string_view value, auto steps) {
  auto it = std::find(steps.begin(), steps.end(), value);
  return it == steps.end() ? -1 : static_cast<int>(it - steps.begin());
}

}  // namespace

// Level 1 and below is tier 1, 2–4 tier 2, 5–7 tier 3, and 8 and above tier 4.
int tier_of(int level) { return level <= 1 ? 1 : level <= 4 ? 2 : level <= 7 ? 3 : 4; }

ClassBase class_base(std::string_view key) {
  for (const auto& entry : k_class_bases) {
    if (entry.key == key) return entry.base;
  }
  return {10, 6};
}

const json& reference() { return reference_table("daggerheart/reference.json"); }

const json& beastform_catalogue() {
  // Each catalogue is loaded once on first use as a function-local static and shared by reference,
  // so later edits to the file are not seen by a running process.
  static const json forms = load("beastforms.json", "beastforms", json::object());
  return forms;
}

const json& feature_catalogue() {
  static const json features = load("features.json", "features", json::array());
  return features;
}

const json& domain_card_catalogue() {
  // The domain card list is read from the member named "spells".
  static const json cards = load("domain_cards.json", "spells", json::array());
  return cards;
}

// A linear scan where the first matching object wins; an empty slug returns null without scanning.
const json* find_domain_card(std::string_view slug) {
  if (slug.empty()) return nullptr;
  for (const json& card : domain_card_catalogue()) {
    if (card.is_object() && string_member(card, "slug") == slug) return &card;
  }
  return nullptr;
}

// Trait boxes and the health, stress, experience, domain card, evasion and subclass counters cost
// one slot each, proficiency and multiclass two; negatives count as 0.
int used_level_slots(const json& leveling) {
  int used = 0;
  const json traits = object_member(leveling, "traits");
  for (const auto& [tier, count] : traits.items()) used += std::max(0, int_value(count));
  for (const char* key : {"health", "stress", "experience", "domain_cards", "evasion", "subclass"}) {
    used += std::max(0, int_member(leveling, key));
  }
  for (const char* key : {"proficiency", "multiclass"}) used += 2 * std::max(0, int_member(leveling, key));
  return used;
}

std::optional<Refusal> leveling_refusal(const json& record) {
  int level = 1;
  // A present level must be whole and within 1..k_max_level; a missing one counts as 1.
  if (const json* value = find_member(record, "level")) {
    if (!whole_in(*value, 1, k_max_level)) return Refusal{Message::dh_rules_level_invalid, ""};
    level = value->get<int>();
  }
  const int tier = tier_of(level);
  const json* stored_leveling = find_member(record, "leveling");
  if (stored_leveling && !stored_leveling->is_null() && !stored_leveling->is_object()) {
    return Refusal{Message::member_wrong_type, "leveling"};
  }
  const json leveling = object_member(record, "leveling");
  // Boxes for the later options: 0 in tiers 1 and 2, 1 in tier 3, 2 in tier 4.
  const int late = std::max(0, tier - 2);
  struct Limit {
    const char* key;
    int boxes;
  };
  // At level 6 (tier 3), health and stress allow 4; experience, domain_cards and evasion allow 2;
  // proficiency, subclass and multiclass allow 1 each.
  for (Limit limit : {Limit{"health", (tier - 1) * 2}, Limit{"stress", (tier - 1) * 2}, Limit{"experience", tier - 1},
                      Limit{"domain_cards", tier - 1}, Limit{"evasion", tier - 1}, Limit{"proficiency", late},
                      Limit{"subclass", late}, Limit{"multiclass", late}}) {
    if (!counter_ok(leveling, limit.key, 1000)) return Refusal{Message::member_wrong_type, std::string("leveling.") + limit.key};
    if (int_member(leveling, limit.key) > limit.boxes) return Refusal{Message::dh_rules_boxes_exceeded, limit.key};
  }
  // Subclass and multiclass share one pool, so at tier 4 one of each passes but two plus one
  // fails.
  if (int_member(leveling, "subclass") + int_member(leveling, "multiclass") > late) {
    return Refusal{Message::dh_rules_late_options, ""};
  }
  for (const char* member : {"traits", "selected_traits"}) {
    const json* value = find_member(leveling, member);
    if (value && !value->is_null() && !value->is_object()) return Refusal{Message::member_wrong_type, std::string("leveling.") + member};
  }
  const json trait_boxes = object_member(leveling, "traits");
  for (const auto& [key, count] : trait_boxes.items()) {
    if (!whole_in(count, 0, 1000)) return Refusal{Message::member_wrong_type, "leveling.traits"};
    int box_tier = tier_key(key);
    int marked = count.get<int>();
    // A marked box keyed by tier 1, by a non-digit key or by a tier not yet reached is refused,
    // and one tier holds at most 3 marks.
    if (marked > 0 && (box_tier < 2 || box_tier > tier)) return Refusal{Message::dh_rules_traits_invalid, ""};
    if (marked > 3) return Refusal{Message::dh_rules_boxes_exceeded, "traits"};
  }
  // Each marked box raises two traits that are not yet raised in that tier.
  const json selected = object_member(leveling, "selected_traits");
  for (const auto& [key, chosen] : selected.items()) {
    if (chosen.is_null()) continue;
    if (!chosen.is_array()) return Refusal{Message::dh_rules_traits_invalid, ""};
    std::set<std::string> distinct;
    for (const json& trait : chosen) {
      if (!trait.is_string() || !is_trait(trait.get<std::string>()) || !distinct.insert(trait.get<std::string>()).second) {
        return Refusal{Message::dh_rules_traits_invalid, ""};
      }
    }
    // An empty list is skipped; otherwise the tier must be 2 or more and reached, with two traits
    // per box marked there, so 2 boxes allow 4 traits.
    if (distinct.empty()) continue;
    int box_tier = tier_key(key);
    if (box_tier < 2 || box_tier > tier || distinct.size() > static_cast<std::size_t>(2 * std::max(0, int_member(trait_boxes, key)))) {
      return Refusal{Message::dh_rules_traits_invalid, ""};
    }
  }
  // Two slots per level past 1, so a level-4 character may spend 6, with proficiency and
  // multiclass counting double.
  if (used_level_slots(leveling) > (level - 1) * 2) return Refusal{Message::dh_rules_slots_exceeded, ""};

  for (const char* member : {"classes", "subclasses", "subclasses_mastery", "domains"}) {
    const json* value = find_member(record, member);
    if (value && !value->is_null() && !value->is_object()) return Refusal{Message::member_wrong_type, member};
  }
  int upgrades = 0;
  const json mastery = object_member(record, "subclasses_mastery");
  // Each rank above 1 costs one subclass box, so ranks 3 and 2 on two subclasses need 3 boxes.
  for (const auto& [subclass, rank] : mastery.items()) {
    if (!whole_in(rank, 1, k_max_mastery)) return Refusal{Message::dh_rules_mastery_invalid, ""};
    upgrades += rank.get<int>() - 1;
  }
  if (upgrades > int_member(leveling, "subclass")) return Refusal{Message::dh_rules_upgrades_exceeded, ""};

  const json classes = object_member(record, "classes");
  const std::string main_class = string_member(record, "main_class");
  int extra = 0;
  for (const auto& [klass, levels] : classes.items()) {
    if (klass != main_class) ++extra;
  }
  // With no main_class one class counts as the first, so {bard, druid} with no main_class needs
  // one multiclass box.
  if (main_class.empty() && !classes.empty()) --extra;
  if (extra > int_member(leveling, "multiclass")) return Refusal{Message::dh_rules_multiclass_exceeded, ""};
  // A class taken later brings one of its subclasses and one of its domains.
  const json subclasses = object_member(record, "subclasses");
  const json domains = object_member(record, "domains");
  for (const auto& [klass, levels] : classes.items()) {
    // With no main_class no class is checked for a subclass and domain.
    if (klass == main_class || main_class.empty()) continue;
    std::string subclass = string_member(subclasses, klass);
    std::string domain = string_member(domains, klass);
    if (subclass.empty() || domain.empty()) return Refusal{Message::dh_rules_multiclass_incomplete, ""};
    // A class missing from the reference only needs both picks present; a known one must name one
    // of its own subclasses and domains.
    if (const json* entry = reference_entry(reference(), "classes", klass)) {
      if (!reference_entry(*entry, "subclasses", subclass) || !contains(array_member(*entry, "domains"), domain)) {
        return Refusal{Message::dh_rules_multiclass_incomplete, ""};
      }
    }
  }
  return std::nullopt;
}

std::optional<Refusal> beastform_refusal(const json& record) {
  // The level is clamped here rather than refused.
  const int tier = tier_of(std::clamp(int_member(record, "level", 1), 1, k_max_level));
  const json* key = find_member(record, "beastform");
  const bool none = !key || key->is_null() || (key->is_string() && (key->get_ref<const std::string&>().empty() ||
                                                                   key->get_ref<const std::string&>() == "none"));
  const json* beast = find_member(record, "beast");
  const bool no_beast = !beast || beast->is_null() || (beast->is_string() && beast->get_ref<const std::string&>().empty());
  // In natural form a named beast or a non-empty hybrid is refused.
  if (none) {
    if (!no_beast) return Refusal{Message::dh_rules_beast_invalid, ""};
    const json* hybrid = find_member(record, "hybrid");
    if (hybrid && !hybrid->is_null() && !(hybrid->is_object() && hybrid->empty())) {
      return Refusal{Message::dh_rules_hybrid_forms, ""};
    }
    return std::nullopt;
  }
  if (!key->is_string()) return Refusal{Message::member_wrong_type, "beastform"};
  const json* can = find_member(record, "can_have_beastform");
  const json* form = find_member(beastform_catalogue(), key->get_ref<const std::string&>());
  // The form must exist, can_have_beastform must be true, and the form's tier, taken as 99 when
  // missing, must be reached.
  if (!form || !can || !can->is_boolean() || !can->get<bool>() || int_member(*form, "tier", 99) > tier) {
    return Refusal{Message::dh_rules_beastform_unavailable, ""};
  }
  const json rules = object_member(*form, "rules");
  // The upgraded beasts are built on one base form of a lower tier.
  const bool upgraded = find_member(rules, "forms") && !find_member(rules, "advantages");
  // A base beast is allowed only on an upgraded form, and that base must list advantages and sit
  // at most at base_max_tier.
  if (!no_beast) {
    if (!beast->is_string() || !upgraded) return Refusal{Message::dh_rules_beast_invalid, ""};
    const json* base = find_member(beastform_catalogue(), beast->get_ref<const std::string&>());
    if (!base || !find_member(*base, "advantages") || int_member(*base, "tier") > int_member(rules, "base_max_tier")) {
      return Refusal{Message::dh_rules_beast_invalid, ""};
    }
  }
  // Runs for every chosen form; for a form without advantages any non-empty hybrid is refused
  // there.
  return hybrid_refusal(record, *form);
}

int companion_option_boxes(std::string_view option) {
  for (const auto& o : k_training) {
    if (o.key == option) return o.boxes;
  }
  return 0;
}

CompanionNumbers companion_numbers(const json& companion, int master_level) {
  const json training = object_member(companion, "leveling");
  // Boxes are clamped to each option's count, so stored overflow cannot inflate evasion or stress.
  auto marked = [&](std::string_view option) {
    return std::clamp(int_member(training, option), 0, companion_option_boxes(option));
  };
  FormulaNames names{{"level", static_cast<double>(std::clamp(master_level, 1, k_max_level))}};
  auto bonus = [&](std::string_view target) {
    auto total = bonus_total(companion, target, names);
    return total ? static_cast<int>(std::lround(std::clamp(*total, -1000.0, 1000.0))) : 0;
  };
  int total = 0;
  for (const auto& o : k_training) total += marked(o.key);
  // Evasion is 10 plus 2 per Aware box and its bonuses; stress_max is 3 plus Resilient boxes and
  // bonuses, floored at 0; a level-5 master allows 4 training boxes.
  return {.evasion = 10 + 2 * marked("aware") + bonus("evasion"),
          .stress_max = std::max(0, 3 + marked("resilient") + bonus("stress_max")),
          .training_allowed = std::max(0, std::clamp(master_level, 1, k_max_level) - 1),
          .training_marked = total};
}

std::optional<Refusal> companion_refusal(const json& companion, int master_level) {
  const json* training = find_member(companion, "leveling");
  if (training && !training->is_null() && !training->is_object()) return Refusal{Message::member_wrong_type, "leveling"};
  int total = 0;
  const json training_boxes = object_member(companion, "leveling");
  // Every stored key must be a known option with a whole count within its boxes; an unknown key is
  // refused even at 0.
  for (const auto& [option, value] : training_boxes.items()) {
    int boxes = companion_option_boxes(option);
    if (boxes == 0 || !whole_in(value, 0, boxes)) return Refusal{Message::dh_rules_companion_training, ""};
    total += value.get<int>();
  }
  // All boxes together must fit within the master's level minus 1, so a level-3 master allows 2.
  if (total > std::max(0, std::clamp(master_level, 1, k_max_level) - 1)) {
    return Refusal{Message::dh_rules_companion_training, ""};
  }
  int die = 0;
  int range = 0;
  // A missing or null damage or distance stays at step 0.
  if (const json* damage = find_member(companion, "damage"); damage && !damage->is_null()) {
    die = damage->is_string() ? step_of(damage->get_ref<const std::string&>(), k_companion_dice) : -1;
    if (die < 0) return Refusal{Message::member_wrong_type, "damage"};
  }
  if (const json* distance = find_member(companion, "distance"); distance && !distance->is_null()) {
    range = distance->is_string() ? step_of(distance->get_ref<const std::string&>(), k_companion_ranges) : -1;
    if (range < 0) return Refusal{Message::member_wrong_type, "distance"};
  }
  // A companion starts with a d6 in Melee; each Vicious box raises one of the two a step.
  if (die + range > int_member(object_member(companion, "leveling"), "vicious")) {
    return Refusal{Message::dh_rules_companion_attack, ""};
  }
  return std::nullopt;
}

}  // namespace tomewright::systems::daggerheart
