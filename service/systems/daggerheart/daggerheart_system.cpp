/*
 * Implements the Daggerheart rules on top of GenericSystem. create_for_user checks the creation
 * form's keys against the reference table and the user's homebrew, seeds a level-1 record (the
 * class's suggested traits, starting hope, classes, domains, copied homebrew names and mechanics)
 * and ends by calling recompute. recompute normalises the stored members and derives every
 * computed number: tier, proficiency, traits, evasion, health, stress, armor and thresholds, hope,
 * card limit, names, features and attacks. Its steps depend on order: mechanics sets the can_have
 * flags that forms and the stance check read, and maxima are set before marked counts are clamped
 * to them. check_update removes derived members from an update, lays the rest over the stored
 * record and returns the first rule the merged result breaks.
 */
#include "systems/daggerheart/daggerheart_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "systems/bonus_values.h"
#include "systems/daggerheart/daggerheart_cards.h"
#include "systems/daggerheart/daggerheart_features.h"
#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/daggerheart/daggerheart_sheet.h"
#include "systems/form_refusal.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::daggerheart {
namespace {

using nlohmann::json;
using i18n::Message;

// Hope marked on a new record; recompute then clamps it to hope_max.
constexpr int k_start_hope = 2;

// The trait spread each class suggests (agi, str, fin, ins, pre, know).
struct ClassTraits {
  std::string_view key;
  std::array<int, 6> traits;
};
// Values are in k_traits order; for example, the wizard gets know +2 and agi -1.
constexpr std::array<ClassTraits, 9> k_class_traits{{
    {"bard", {0, -1, 1, 0, 2, 1}},
    {"druid", {1, 0, 1, 2, -1, 0}},
    {"guardian", {1, 2, -1, 0, 1, 0}},
    {"ranger", {2, 0, 1, 1, -1, 0}},
    {"rogue", {1, -1, 2, 0, 1, 0}},
    {"seraph", {0, 2, 0, 1, 1, -1}},
    {"sorcerer", {0, -1, 1, 2, 1, 0}},
    {"warrior", {2, 1, 0, 1, -1, 0}},
    {"wizard", {-1, 0, 0, 1, 1, 2}},
}};

std::array<int, 6> suggested_traits(std::string_view key) {
  for (const auto& c : k_class_traits) {
    if (c.key == key) return c.traits;
  }
  // A class not listed here, such as a homebrew class, starts with every trait at 0.
  return {0, 0, 0, 0, 0, 0};
}

const json& table() { return reference(); }

const json& homebrew_collection(const json& homebrew, std::string_view name) {
  // A static empty object, so callers always receive a reference they can search, and any lookup
  // in it finds nothing.
  static const json empty = json::object();
  const json* system = find_member(homebrew, "daggerheart");
  const json* collection = system ? find_member(*system, name) : nullptr;
  // Only homebrew["daggerheart"][name] counts, and only when it is an object.
  return collection && collection->is_object() ? *collection : empty;
}

// A key the reference table or the user's homebrew knows; absent/null/"" is none.
std::string known_key(const json& form, std::string_view name, std::string_view member, const json& homebrew_entries) {
  // An empty key is returned as is. A key that neither the table nor the homebrew knows refuses
  // the whole form, naming the field.
  std::string key = optional_key(form, name);
  if (key.empty()) return key;
  if (!reference_entry(table(), member, key) && !find_member(homebrew_entries, key)) {
    throw FormRefused(Message::character_unknown_key, std::string(name));
  }
  return key;
}

// Any heritage's feature is accepted, not only one from the chosen heritage.
bool is_heritage_feature(const std::string& slug) {
  const nlohmann::json heritages_entries = object_member(table(), "heritages");
  for (const auto& [key, heritage] : heritages_entries.items()) {
    for (const json& feature : array_member(heritage, "features")) {
      if (string_member(feature, "slug") == slug) return true;
    }
  }
  return false;
}

// A reference entry's localized name, or a homebrew entry's.
std::string entry_name(std::string_view member, const std::string& key, const std::string& locale) {
  // Used by names_of for names the record did not keep from homebrew.
  return localized_name(reference_entry(table(), member, key), locale, key);
}

class DaggerheartSystem : public GenericSystem {
public:
  DaggerheartSystem()
      : GenericSystem(Traits{"daggerheart",
                             {"heritage", "heritage_name", "heritage_features", "community", "main_class", "subclass"},
                             {"names"},
                             true}) {}

  json create(const json& body, std::string_view locale) const override {
    // With no homebrew, only keys the reference table knows pass known_key.
    return create_for_user(body, locale, json::object());
  }

  json create_for_user(const json& body, std::string_view locale, const json& homebrew) const override {
    json record = new_record_base(body, true);
    // Homebrew heritages are kept under the "races" collection.
    std::string heritage = known_key(body, "heritage", "heritages", homebrew_collection(homebrew, "races"));
    std::string community = known_key(body, "community", "communities", homebrew_collection(homebrew, "communities"));
    std::string main_class = known_key(body, "main_class", "classes", homebrew_collection(homebrew, "classes"));
    std::string subclass = optional_key(body, "subclass");
    if (!subclass.empty()) {
      // The subclass must belong to the main class, either in that class's table entry or under
      // its key in the homebrew subclasses. A subclass sent without a main class is refused too.
      const json* klass = reference_entry(table(), "classes", main_class);
      const json* homebrew_subclasses = find_member(homebrew_collection(homebrew, "subclasses"), main_class);
      bool known = (klass && reference_entry(*klass, "subclasses", subclass)) ||
                   (homebrew_subclasses && find_member(*homebrew_subclasses, subclass));
      if (main_class.empty() || !known) throw FormRefused(Message::character_unknown_key, "subclass");
    }
    std::string heritage_name = optional_key(body, "heritage_name");
    json features = json::array();
    if (const json* given = find_member(body, "heritage_features"); given && !given->is_null()) {
      // At most two slugs are allowed. Null items are skipped but still count toward the limit,
      // and anything else must be a string that is some heritage's feature slug.
      if (!given->is_array() || given->size() > 2) throw FormRefused(Message::character_unknown_key, "heritage_features");
      for (const json& slug : *given) {
        if (slug.is_null()) continue;
        if (!slug.is_string() || !is_heritage_feature(slug.get<std::string>())) {
          throw FormRefused(Message::character_unknown_key, "heritage_features");
        }
        features.push_back(slug);
      }
    }
    // An empty key is stored as JSON null, not as an empty string.
    record["heritage"] = heritage.empty() ? json(nullptr) : json(heritage);
    // heritage_name is always a string, possibly empty, which the sheet and names_of treat as "no
    // mixed ancestry name".
    record["heritage_name"] = heritage_name;
    record["heritage_features"] = features;
    record["community"] = community.empty() ? json(nullptr) : json(community);
    record["main_class"] = main_class.empty() ? json(nullptr) : json(main_class);
    record["subclass"] = subclass.empty() ? json(nullptr) : json(subclass);
    record["locale"] = std::string(locale);
    // Homebrew display names are kept: the record must not depend on the
    // homebrew staying as it is.
    record["homebrew_names"] = {
        {"heritage", homebrew_name(homebrew_collection(homebrew, "races"), heritage, locale)},
        {"community", homebrew_name(homebrew_collection(homebrew, "communities"), community, locale)},
        {"subclass", homebrew_subclass_name(homebrew, main_class, subclass, locale)},
    };

    // Seeds the base traits from the main class's spread, for example agi -1 and know 2 for a
    // wizard.
    const std::array<int, 6> spread = suggested_traits(main_class);
    json traits = json::object();
    for (std::size_t i = 0; i < k_traits.size(); ++i) traits[std::string(k_traits[i])] = spread[i];
    record["traits"] = traits;
    record["experience"] = json::array();
    record["hope_marked"] = k_start_hope;
    for (const char* key : {"health_marked", "stress_marked", "spent_armor_slots"}) record[key] = 0;
    record["scars"] = json::array();
    // The main class starts at level 1; recompute later gives it whatever levels the other classes
    // leave.
    record["classes"] = main_class.empty() ? json::object() : json{{main_class, 1}};
    record["subclasses"] = main_class.empty() || subclass.empty() ? json::object() : json{{main_class, subclass}};
    // Mastery is keyed by the subclass, not the class, and starts at 1.
    record["subclasses_mastery"] = subclass.empty() ? json::object() : json{{subclass, 1}};
    record["selected_domains"] = class_domains(main_class, homebrew);
    record["homebrew_mechanics"] = homebrew_mechanics(homebrew, main_class, subclass);
    record[k_domain_cards] = json::array();
    // Fills every derived member before the record is returned.
    recompute(record);
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    // The level is clamped to 1..10 and written back, so 0 becomes 1 and 14 becomes 10.
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    const int tier = tier_of(level);
    record["tier"] = tier;
    std::string main_class = string_member(record, "main_class");
    std::string locale = string_member(record, "locale");
    if (locale.empty()) locale = "en";

    json leveling = object_member(record, "leveling");
    for (const char* key : {"health", "stress", "experience", "domain_cards", "evasion", "proficiency", "subclass",
                            "multiclass"}) {
      // Each counter is kept within 0..100, so a stray negative or huge value cannot swing the
      // totals below.
      leveling[key] = std::clamp(int_member(leveling, key), 0, 100);
    }
    for (const char* key : {"traits", "selected_traits"}) leveling[key] = object_member(leveling, key);
    record["leveling"] = leveling;

    json classes = object_member(record, "classes");
    // The main class gets the levels the other classes leave, and at least 1. With level 6 and a
    // second class at 2, the main class gets 4; with level 3 and others at 3, it still gets 1, so
    // the sum may exceed the level.
    int others = 0;
    for (const auto& [key, value] : classes.items()) {
      if (key != main_class) others += std::clamp(int_value(value, 1), 1, k_max_level);
    }
    if (!main_class.empty()) classes[main_class] = std::max(1, level - others);
    record["classes"] = classes;
    for (const char* key : {"subclasses", "subclasses_mastery", "domains", "hybrid", "transformations",
                            "homebrew_domains"}) {
      // These members are forced to objects, and the next ones to arrays, so later steps can index
      // and iterate them with operator[].
      record[key] = object_member(record, key);
    }
    for (const char* key : {"selected_stances", "conditions", "selected_domains", "experience", "homebrew_mechanics",
                            k_domain_cards}) {
      record[key] = array_member(record, key);
    }
    // A class taken later opens the domain chosen with it.
    for (const auto& [klass, domain] : record["domains"].items()) {
      // The domains object maps a class to the domain chosen for it; each string domain is
      // appended once.
      if (domain.is_string() && std::find(record["selected_domains"].begin(), record["selected_domains"].end(), domain) ==
                                    record["selected_domains"].end()) {
        record["selected_domains"].push_back(domain);
      }
    }
    // mechanics must run first: forms and the stance check below read the can_have flags it
    // writes.
    mechanics(record);
    forms(record, tier);
    // Only a stance the character may have and knows is active.
    std::string stance = string_member(record, "stance");
    // Also clears a stance the character could once take but no longer can.
    if (!stance.empty() && (!record["can_have_stances"].get<bool>() ||
                            std::find(record["selected_stances"].begin(), record["selected_stances"].end(), json(stance)) ==
                                record["selected_stances"].end())) {
      record["stance"] = nullptr;
      stance.clear();
    }
    const json* stance_entry = stance.empty() ? nullptr : reference_entry(table(), "stances", stance);
    const json stance_modifier = stance_entry ? object_member(*stance_entry, "modifier") : json::object();
    const json form = active_form(record);
    const std::set<std::string> owned = owned_features(record);
    auto has = [&](const char* slug) { return owned.contains(slug); };

    // One from tier 2, tier 3 and tier 4 each, plus leveling and bonus points, and never below 1.
    // For example, tier 3 with one leveling box gives 1 + 1 + 1 + 1 = 4.
    const int proficiency = std::max(1, 1 + (tier >= 2) + (tier >= 3) + (tier >= 4) + leveling["proficiency"].get<int>() +
                                            bonus_points(record, "proficiency"));
    record["proficiency"] = proficiency;
    // The values that bonus formulas can refer to by name.
    const FormulaNames names{{"proficiency", proficiency}, {"level", level}, {"tier", tier}};
    auto bonus = [&](std::string_view target) {
      auto total = bonus_total(record, target, names);
      // A missing total counts as 0; a present one is clamped to ±1000 and rounded.
      return total ? static_cast<int>(std::lround(std::clamp(*total, -1000.0, 1000.0))) : 0;
    };

    // Traits raised while leveling count once per tier they were chosen in.
    json raised = json::object();
    for (const auto& [tier_key, chosen] : leveling["selected_traits"].items()) {
      if (!chosen.is_array()) continue;
      for (const json& trait : chosen) {
        // For example, "agi" chosen in the tier 2 and tier 3 lists adds +2.
        if (trait.is_string()) raised[trait.get<std::string>()] = int_member(raised, trait.get<std::string>()) + 1;
      }
    }
    const json form_traits = object_member(form, "traits");
    json stored = object_member(record, "traits");
    json traits = json::object();
    json modified = json::object();
    for (auto key : k_traits) {
      std::string k(key);
      // The stored base is clamped to -10..10 and written back. The modified value adds raises,
      // bonuses and the active form, so agi 1 with one raise and a form's +1 gives 3.
      int value = std::clamp(int_member(stored, k), -10, 10);
      traits[k] = value;
      modified[k] = value + int_member(raised, k) + bonus("traits." + k) + int_member(form_traits, k);
    }
    record["traits"] = traits;
    record["modified_traits"] = modified;

    const ClassBase base = class_base(main_class);
    // The nimble feature and the stance's modifier add to evasion along with the class base,
    // leveling, bonuses and form.
    record["evasion"] = base.evasion + leveling["evasion"].get<int>() + bonus("evasion") + (has("nimble") ? 1 : 0) +
                        int_member(form, "evasion") + int_member(stance_modifier, "evasion");
    // Health and stress maxima never go below 0; stress always starts from 6 whatever the class.
    record["health_max"] = std::max(0, base.hit_points + leveling["health"].get<int>() + bonus("health") +
                                           (has("endurance") ? 1 : 0) + (has("battlemage") ? 1 : 0));
    record["stress_max"] = std::max(0, 6 + leveling["stress"].get<int>() + bonus("stress") +
                                           (has("high_stamina") ? 1 : 0) + (has("at_ease") ? 1 : 0));
    // Shell adds the whole proficiency to both thresholds, and unwavering adds 1.
    int threshold_bonus = (has("shell") ? proficiency : 0) + (has("unwavering") ? 1 : 0);
    armor(record, level, threshold_bonus, bonus);

    json scars = array_member(record, "scars");
    record["scars"] = scars;
    // Each scar removes one Hope slot, up to six.
    int scarred = std::min<int>(static_cast<int>(scars.size()), 6);
    record["scarred_hope"] = scarred;
    // The companion's Light in the Dark training gives its master a Hope slot.
    const bool has_companion = record["can_have_companion"].get<bool>();
    // The training counts only while the character may have a companion and is read as 0 or 1.
    const int light =
        has_companion ? std::clamp(int_member(object_member(object_member(record, "companion"), "leveling"), "light"), 0, 1)
                      : 0;
    // For example, no bonus, Light in the Dark and two scars gives 6 + 1 - 2 = 5.
    record["hope_max"] = std::max(0, 6 + bonus("hope") + light - scarred);
    // Runs after all maxima, including armor_slots from armor(), so each marked count fits its
    // current maximum, clamped to 0..max.
    for (auto [marked, max] : {std::pair{"health_marked", "health_max"}, {"stress_marked", "stress_max"},
                               {"hope_marked", "hope_max"}, {"spent_armor_slots", "armor_slots"}}) {
      record[marked] = std::clamp(int_member(record, marked), 0, std::max(0, record[max].get<int>()));
    }
    // The sheet's rally die is the player's choice; only a die this game has is kept.
    const json* rally = find_member(record, "rally_dice");
    int rally_die = rally && rally->is_number() ? int_value(*rally) : 0;
    // Anything other than 6 or 8 becomes null.
    record["rally_dice"] = rally_die == 6 || rally_die == 8 ? json(rally_die) : json(nullptr);
    // For example, level 4 with one leveling box gives 4 + 1 + 1 = 6.
    record["domain_cards_max"] = level + 1 + leveling["domain_cards"].get<int>();

    names_of(record, locale);
    // These keys always exist, even if null, after recompute.
    for (const char* key : {"beastform", "beast", "transformation", "stance"}) {
      if (!find_member(record, key)) record[key] = nullptr;
    }
    std::string transformation = string_member(record, "transformation");
    // A transformation no longer in the character's transformations object is cleared.
    if (!transformation.empty() && !find_member(record["transformations"], transformation)) record["transformation"] = nullptr;
    record["advantage_dice"] = advantage_die(record);

    // Runs after forms, stances and names are settled; the attacks then use the final proficiency
    // and the stance's attack bonus.
    assemble_features(record);
    record["attacks"] = build_attacks(record, proficiency, bonus("attack") + int_member(stance_modifier, "attack_bonus"));
  }

  std::optional<UpdateRefusal> check_update(const json& stored, json& sent) const override {
    // Anything other than an object passes through unchecked.
    if (!sent.is_object()) return std::nullopt;
    // Derived on every recompute, or kept by the card endpoints.
    for (const char* member : {"modified_traits", "proficiency", "evasion", "armor_score", "armor_slots",
                               "damage_thresholds", "health_max", "stress_max", "hope_max", "scarred_hope", "tier",
                               "domain_cards_max", "names", "can_have_beastform", "can_have_companion",
                               "can_have_stances", "spellcast_traits", "attacks", k_domain_cards, "homebrew_mechanics", "projects",
                               "companion"}) {
      // A client cannot set these directly; recompute or the card endpoints own them.
      sent.erase(member);
    }
    json merged = stored.is_object() ? stored : json::object();
    // A shallow overlay: each sent top-level member replaces the stored one whole, so a sent
    // "leveling" replaces all of its fields.
    for (const auto& [key, value] : sent.items()) merged[key] = value;
    auto refusal = [](const Refusal& r) { return UpdateRefusal{r.message, r.name}; };

    if (const json* rally = find_member(sent, "rally_dice"); rally && !rally->is_null()) {
      // A null rally die is allowed, since it clears the choice.
      if (!rally->is_number_integer() || (rally->get<int>() != 6 && rally->get<int>() != 8)) {
        return UpdateRefusal{Message::dh_rules_rally_invalid, ""};
      }
    }
    if (const json* traits = find_member(sent, "traits")) {
      if (!traits->is_object()) return UpdateRefusal{Message::member_wrong_type, "traits"};
      for (const auto& [key, value] : traits->items()) {
        // Only the six trait keys with finite numbers pass; an unknown key refuses the whole
        // traits object.
        if (std::find(k_traits.begin(), k_traits.end(), key) == k_traits.end() || !value.is_number() ||
            !std::isfinite(value.get<double>())) {
          return UpdateRefusal{Message::member_wrong_type, "traits"};
        }
      }
    }
    for (const char* member : {"scars", "experience", "selected_stances", "conditions"}) {
      const json* value = find_member(sent, member);
      // Null is allowed for these lists; any other non-array is refused.
      if (value && !value->is_null() && !value->is_array()) return UpdateRefusal{Message::member_wrong_type, member};
    }
    // Uses the merged level, so an update that raises the level can select stances of the new tier
    // at the same time.
    const int tier = tier_of(std::clamp(int_member(merged, "level", 1), 1, k_max_level));
    if (const json* known = find_member(sent, "selected_stances"); known && known->is_array()) {
      for (const json& key : *known) {
        const json* entry = key.is_string() ? reference_entry(table(), "stances", key.get<std::string>()) : nullptr;
        // A stance without a tier counts as tier 1.
        if (!entry || int_member(*entry, "tier", 1) > tier) return UpdateRefusal{Message::dh_rules_stance_invalid, ""};
      }
    }
    if (const json* stance = find_member(sent, "stance"); stance && !stance->is_null()) {
      const json known = array_member(merged, "selected_stances");
      // Checked against the merged list, so one update may both learn a stance and take it.
      if (!stance->is_string() || std::find(known.begin(), known.end(), *stance) == known.end()) {
        return UpdateRefusal{Message::dh_rules_stance_invalid, ""};
      }
    }
    if (const json* transformation = find_member(sent, "transformation"); transformation && !transformation->is_null()) {
      if (!transformation->is_string() ||
          !find_member(object_member(merged, "transformations"), transformation->get<std::string>())) {
        return UpdateRefusal{Message::character_unknown_key, "transformation"};
      }
    }
    // The level-up rules are checked once if any of these members is sent; the break stops the
    // loop from repeating the same check.
    for (const char* member : {"level", "leveling", "classes", "subclasses", "subclasses_mastery", "domains"}) {
      if (!sent.contains(member)) continue;
      if (auto r = leveling_refusal(merged)) return refusal(*r);
      break;
    }
    if (sent.contains("beastform") || sent.contains("beast") || sent.contains("hybrid")) {
      // Another form starts with no base beast and no hybrid of its own.
      if (sent.contains("beastform") && find_member(sent, "beastform") && *find_member(sent, "beastform") !=
                                                                              (find_member(stored, "beastform") ? *find_member(stored, "beastform") : json(nullptr))) {
        if (!sent.contains("beast")) sent["beast"] = nullptr, merged["beast"] = nullptr;
        if (!sent.contains("hybrid")) sent["hybrid"] = json::object(), merged["hybrid"] = json::object();
      }
      // "none" is stored as null, and is turned into null before beastform_refusal sees it.
      if (const json* key = find_member(sent, "beastform"); key && key->is_string() && key->get_ref<const std::string&>() == "none") {
        sent["beastform"] = nullptr;
        merged["beastform"] = nullptr;
      }
      if (auto r = beastform_refusal(merged)) return refusal(*r);
    }
    return std::nullopt;
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    // For attributes and attacks the key is a trait: the modified value is used when there is one,
    // else the base value.
    if (kind == CheckKind::attribute || kind == CheckKind::attack) {
      // A record not yet recomputed has only its base traits.
      for (const char* holder : {"modified_traits", "traits"}) {
        const json traits = object_member(record, holder);
        const json* value = find_member(traits, key);
        if (value && value->is_number()) return int_value(*value);
      }
      // An unknown trait gives no attribute modifier; an attack with an unknown trait falls
      // through to the generic rules.
      if (kind == CheckKind::attribute) return std::nullopt;
    }
    return GenericSystem::modifier(record, kind, key);
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }

private:
  // The table's class is used when it exists, otherwise the homebrew class; non-string domains are
  // skipped.
  static json class_domains(const std::string& main_class, const json& homebrew) {
    json domains = json::array();
    const json* klass = reference_entry(table(), "classes", main_class);
    if (!klass) klass = find_member(homebrew_collection(homebrew, "classes"), main_class);
    if (klass) {
      for (const json& domain : array_member(*klass, "domains")) {
        if (domain.is_string()) domains.push_back(domain);
      }
    }
    return domains;
  }

  // A homebrew subclass may bring beastform, a companion or stances; the
  // record keeps them, since it must not depend on the homebrew staying as it is.
  static json homebrew_mechanics(const json& homebrew, const std::string& main_class, const std::string& subclass) {
    json out = json::array();
    const json* of_class = find_member(homebrew_collection(homebrew, "subclasses"), main_class);
    const json* entry = of_class && !subclass.empty() ? find_member(*of_class, subclass) : nullptr;
    // Only a homebrew subclass of this main class contributes; a built-in subclass's mechanics are
    // read from the table in mechanics().
    if (!entry) return out;
    for (const json& m : array_member(*entry, "mechanics")) {
      if (m.is_string()) out.push_back(m);
    }
    return out;
  }

  static std::string homebrew_name(const json& entries, const std::string& key, std::string_view locale) {
    // An empty key or an unknown entry gives an empty name, which the sheet and names_of then
    // replace.
    const json* entry = key.empty() ? nullptr : find_member(entries, key);
    return entry ? localized_name(entry, locale) : std::string();
  }

  static std::string homebrew_subclass_name(const json& homebrew, const std::string& main_class,
                                            const std::string& subclass, std::string_view locale) {
    const json* of_class = find_member(homebrew_collection(homebrew, "subclasses"), main_class);
    return of_class ? homebrew_name(*of_class, subclass, locale) : std::string();
  }

  // Armour in use gives the score and the thresholds; the level raises both thresholds.
  template <class Bonus>
  static void armor(json& record, int level, int threshold_bonus, Bonus&& bonus) {
    // Only the first armor item in use counts, because of the break.
    int score = 0;
    int major = 0;
    int severe = 0;
    bool armored = false;
    for (const json& item : array_member(record, "items_in_use")) {
      if (string_member(item, "kind") != "armor") continue;
      json info = object_member(item, "info");
      json thresholds = object_member(object_member(info, "bonuses"), "thresholds");
      score = int_member(info, "base_score");
      major = int_member(thresholds, "major");
      severe = int_member(thresholds, "severe");
      armored = true;
      break;
    }
    // The score is clamped to 0..12 after bonuses, and armor_slots always equals it.
    const int armor_score = std::clamp(score + bonus("armor_score"), 0, k_max_armor_score);
    record["armor_score"] = armor_score;
    record["armor_slots"] = armor_score;
    // Without armour the thresholds are the level and twice the level.
    record["damage_thresholds"] = {
        {"major", (armored ? major + level : level) + threshold_bonus + bonus("thresholds.major")},
        {"severe", (armored ? severe + level : 2 * level) + threshold_bonus + bonus("thresholds.severe")},
    };
  }

  // What the subclasses (built-in or homebrew) bring: beastform, a companion, stances, a spellcast trait.
  static void mechanics(json& record) {
    // The union of mechanics from the homebrew list, built-in subclasses, features and
    // transformations; a mechanic granted twice still counts once.
    std::set<std::string> granted;
    for (const json& m : record["homebrew_mechanics"]) {
      if (m.is_string()) granted.insert(m.get<std::string>());
    }
    json spellcast = json::array();
    for (const auto& [klass, subclass] : record["subclasses"].items()) {
      if (!subclass.is_string()) continue;
      const json* entry = reference_entry(table(), "classes", klass);
      const json* sub = entry ? reference_entry(*entry, "subclasses", subclass.get<std::string>()) : nullptr;
      if (!sub) continue;
      for (const json& m : array_member(*sub, "mechanics")) {
        if (m.is_string()) granted.insert(m.get<std::string>());
      }
      // Each spellcast trait appears once, even when several subclasses name it.
      if (const json* trait = find_member(*sub, "spellcast"); trait && trait->is_string() &&
                                                             std::find(spellcast.begin(), spellcast.end(), *trait) == spellcast.end()) {
        spellcast.push_back(*trait);
      }
    }
    // Personal features and transformations may grant a mechanic too.
    for (const json& feature : array_member(record, "features")) {
      for (const json& m : array_member(object_member(feature, "info"), "mechanics")) {
        if (m.is_string()) granted.insert(m.get<std::string>());
      }
    }
    for (const auto& [key, transformation] : record["transformations"].items()) {
      for (const json& m : array_member(transformation, "mechanics")) {
        if (m.is_string()) granted.insert(m.get<std::string>());
      }
    }
    record["can_have_beastform"] = granted.contains("beastform");
    record["can_have_companion"] = granted.contains("companion");
    record["can_have_stances"] = granted.contains("stances");
    record["spellcast_traits"] = spellcast;
  }

  // A form the character cannot take (any more) is dropped with its beast and hybrid.
  static void forms(json& record, int tier) {
    const json* form = find_member(beastform_catalogue(), string_member(record, "beastform"));
    // A form that the catalogue does not list, that the character cannot take, or whose tier is
    // above the current one is dropped. A form without a tier reads as 99 and is never kept.
    bool keep = form && record["can_have_beastform"].get<bool>() && int_member(*form, "tier", 99) <= tier;
    if (!keep) {
      record["beastform"] = nullptr;
      record["beast"] = nullptr;
      record["hybrid"] = json::object();
    }
  }

  static std::set<std::string> owned_features(const json& record) {
    std::set<std::string> owned;
    // The ancestry slugs are read as strings.
    for (const json& slug : ancestry_feature_slugs(record)) owned.insert(slug.get<std::string>());
    // Subclass features that change numbers are all foundation features.
    const json subclasses = object_member(record, "subclasses");
    for (const auto& [klass, subclass] : subclasses.items()) {
      if (!subclass.is_string()) continue;
      // Every subclass feature in the catalogue for the chosen subclass counts, whatever the
      // mastery.
      for (const json& f : feature_catalogue()) {
        if (string_member(f, "origin") == "subclass" && string_member(f, "origin_value") == subclass.get<std::string>()) {
          owned.insert(string_member(f, "slug"));
        }
      }
    }
    return owned;
  }

  // The roller takes the advantage die as text ("d6"); older records kept the bare number.
  static std::string advantage_die(const json& record) {
    const json* stored = find_member(record, "advantage_dice");
    if (stored && stored->is_number()) {
      int sides = int_value(*stored);
      // Only standard die sizes are turned into text; any other number falls through to the
      // default.
      if (sides == 4 || sides == 6 || sides == 8 || sides == 10 || sides == 12 || sides == 20) return "d" + std::to_string(sides);
    }
    if (stored && stored->is_string()) {
      static const std::set<std::string> dice{"d4", "d6", "d8", "d10", "d12", "d20"};
      if (dice.contains(stored->get<std::string>())) return stored->get<std::string>();
    }
    // Any missing or unrecognised value becomes "d6".
    return "d6";
  }

  static void names_of(json& record, const std::string& locale) {
    json homebrew = object_member(record, "homebrew_names");
    std::string ancestry = string_member(record, "heritage_name");
    std::string heritage = string_member(record, "heritage");
    if (ancestry.empty() && !heritage.empty()) {
      // The kept homebrew name comes before the table here, while the sheet's ancestry line tries
      // the table first.
      ancestry = string_member(homebrew, "heritage");
      if (ancestry.empty()) ancestry = entry_name("heritages", heritage, locale);
    }
    std::string community_key = string_member(record, "community");
    std::string community = string_member(homebrew, "community");
    // A kept homebrew community name is used even when the community key is empty.
    if (community.empty() && !community_key.empty()) community = entry_name("communities", community_key, locale);
    json subclass_names = json::object();
    const nlohmann::json subclasses_entries = object_member(record, "subclasses");
    for (const auto& [klass, subclass] : subclasses_entries.items()) {
      if (!subclass.is_string()) continue;
      const json* entry = reference_entry(table(), "classes", klass);
      std::string key = subclass.get<std::string>();
      std::string name = entry ? localized_name(reference_entry(*entry, "subclasses", key), locale) : std::string();
      // A subclass the table does not name takes the record's one kept homebrew subclass name, and
      // otherwise its key.
      if (name.empty()) name = string_member(homebrew, "subclass");
      // The list shows the keys of this object, so they are the shown names.
      subclass_names[name.empty() ? key : name] = klass;
    }
    record["names"] = {{"ancestry_name", ancestry}, {"community_name", community}, {"subclass_names", subclass_names}};
  }
};

}  // namespace

// Each call returns a new instance of the Daggerheart rules.
std::unique_ptr<GameSystem> make_system() { return std::make_unique<DaggerheartSystem>(); }

}  // namespace tomewright::systems::daggerheart
