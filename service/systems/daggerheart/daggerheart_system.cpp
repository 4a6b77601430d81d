#include "systems/daggerheart/daggerheart_system.h"

#include <algorithm>
#include <array>

#include "systems/daggerheart/daggerheart_sheet.h"
#include "systems/form_refusal.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::daggerheart {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr int k_max_level = 10;
constexpr int k_hope_boxes = 6;
constexpr int k_stress_boxes = 6;
constexpr int k_start_hope = 2;
constexpr std::array<std::string_view, 6> k_traits{"agi", "str", "fin", "ins", "pre", "know"};

// Class evasion and hit points, and the trait spread each class suggests
// (agi, str, fin, ins, pre, know).
struct ClassRules {
  std::string_view key;
  int evasion;
  int hit_points;
  std::array<int, 6> traits;
};
constexpr std::array<ClassRules, 9> k_classes{{
    {"bard", 10, 5, {0, -1, 1, 0, 2, 1}},
    {"druid", 10, 6, {1, 0, 1, 2, -1, 0}},
    {"guardian", 9, 7, {1, 2, -1, 0, 1, 0}},
    {"ranger", 12, 6, {2, 0, 1, 1, -1, 0}},
    {"rogue", 12, 6, {1, -1, 2, 0, 1, 0}},
    {"seraph", 9, 7, {0, 2, 0, 1, 1, -1}},
    {"sorcerer", 10, 6, {0, -1, 1, 2, 1, 0}},
    {"warrior", 11, 6, {2, 1, 0, 1, -1, 0}},
    {"wizard", 11, 5, {-1, 0, 0, 1, 1, 2}},
}};
constexpr ClassRules k_homebrew_class{"", 10, 6, {0, 0, 0, 0, 0, 0}};

const ClassRules& class_rules(std::string_view key) {
  for (const auto& c : k_classes) {
    if (c.key == key) return c;
  }
  return k_homebrew_class;
}

const json& table() { return reference_table("daggerheart/reference.json"); }

const json& homebrew_collection(const json& homebrew, std::string_view name) {
  static const json empty = json::object();
  const json* system = find_member(homebrew, "daggerheart");
  const json* collection = system ? find_member(*system, name) : nullptr;
  return collection && collection->is_object() ? *collection : empty;
}

// A key the reference table or the user's homebrew knows; absent/null/"" is none.
std::string known_key(const json& form, std::string_view name, std::string_view member, const json& homebrew_entries) {
  std::string key = optional_key(form, name);
  if (key.empty()) return key;
  if (!reference_entry(table(), member, key) && !find_member(homebrew_entries, key)) {
    throw FormRefused(Message::character_unknown_key, std::string(name));
  }
  return key;
}

bool is_heritage_feature(const std::string& slug) {
  const nlohmann::json heritages_entries = object_member(table(), "heritages");
  for (const auto& [key, heritage] : heritages_entries.items()) {
    for (const json& feature : array_member(heritage, "features")) {
      if (string_member(feature, "slug") == slug) return true;
    }
  }
  return false;
}

int tier_of(int level) { return level <= 1 ? 1 : level <= 4 ? 2 : level <= 7 ? 3 : 4; }

// A reference entry's localized name, or a homebrew entry's.
std::string entry_name(std::string_view member, const std::string& key, const std::string& locale) {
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
    return create_for_user(body, locale, json::object());
  }

  json create_for_user(const json& body, std::string_view locale, const json& homebrew) const override {
    json record = new_record_base(body, true);
    std::string heritage = known_key(body, "heritage", "heritages", homebrew_collection(homebrew, "races"));
    std::string community = known_key(body, "community", "communities", homebrew_collection(homebrew, "communities"));
    std::string main_class = known_key(body, "main_class", "classes", homebrew_collection(homebrew, "classes"));
    std::string subclass = optional_key(body, "subclass");
    if (!subclass.empty()) {
      const json* klass = reference_entry(table(), "classes", main_class);
      const json* homebrew_subclasses = find_member(homebrew_collection(homebrew, "subclasses"), main_class);
      bool known = (klass && reference_entry(*klass, "subclasses", subclass)) ||
                   (homebrew_subclasses && find_member(*homebrew_subclasses, subclass));
      if (main_class.empty() || !known) throw FormRefused(Message::character_unknown_key, "subclass");
    }
    std::string heritage_name = optional_key(body, "heritage_name");
    json features = json::array();
    if (const json* given = find_member(body, "heritage_features"); given && !given->is_null()) {
      if (!given->is_array() || given->size() > 2) throw FormRefused(Message::character_unknown_key, "heritage_features");
      for (const json& slug : *given) {
        if (slug.is_null()) continue;
        if (!slug.is_string() || !is_heritage_feature(slug.get<std::string>())) {
          throw FormRefused(Message::character_unknown_key, "heritage_features");
        }
        features.push_back(slug);
      }
    }
    record["heritage"] = heritage.empty() ? json(nullptr) : json(heritage);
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

    const ClassRules& rules = class_rules(main_class);
    json traits = json::object();
    for (std::size_t i = 0; i < k_traits.size(); ++i) traits[std::string(k_traits[i])] = rules.traits[i];
    record["traits"] = traits;
    record["experience"] = json::array();
    record["hope_marked"] = k_start_hope;
    for (const char* key : {"health_marked", "stress_marked", "spent_armor_slots"}) record[key] = 0;
    record["scars"] = json::array();
    record["classes"] = main_class.empty() ? json::object() : json{{main_class, 1}};
    record["subclasses"] = main_class.empty() || subclass.empty() ? json::object() : json{{main_class, subclass}};
    record["subclasses_mastery"] = subclass.empty() ? json::object() : json{{subclass, 1}};
    record["selected_domains"] = class_domains(main_class, homebrew);
    recompute(record);
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    const int tier = tier_of(level);
    record["tier"] = tier;
    std::string main_class = string_member(record, "main_class");
    std::string locale = string_member(record, "locale");
    if (locale.empty()) locale = "en";
    const ClassRules& rules = class_rules(main_class);

    json leveling = object_member(record, "leveling");
    for (const char* key : {"health", "stress", "experience", "domain_cards", "evasion", "proficiency", "subclass",
                            "multiclass"}) {
      leveling[key] = std::max(0, int_member(leveling, key));
    }
    for (const char* key : {"traits", "selected_traits"}) leveling[key] = object_member(leveling, key);
    record["leveling"] = leveling;

    // Traits raised while leveling count once per tier they were chosen in.
    json raised = json::object();
    for (const auto& [tier_key, chosen] : leveling["selected_traits"].items()) {
      if (!chosen.is_array()) continue;
      for (const json& trait : chosen) {
        if (trait.is_string()) raised[trait.get<std::string>()] = int_member(raised, trait.get<std::string>()) + 1;
      }
    }
    json stored = object_member(record, "traits");
    json traits = json::object();
    json modified = json::object();
    for (auto key : k_traits) {
      std::string k(key);
      int value = std::clamp(int_member(stored, k), -10, 10);
      traits[k] = value;
      modified[k] = value + int_member(raised, k) + bonus_points(record, k);
    }
    record["traits"] = traits;
    record["modified_traits"] = modified;

    record["proficiency"] = 1 + (tier >= 2) + (tier >= 3) + (tier >= 4) + leveling["proficiency"].get<int>() +
                            bonus_points(record, "proficiency");
    int stance_evasion = string_member(record, "stance") == "steady" ? -1 : 0;
    record["evasion"] = rules.evasion + leveling["evasion"].get<int>() + stance_evasion + bonus_points(record, "evasion");
    armor(record, level);

    record["health_max"] = rules.hit_points + leveling["health"].get<int>() + bonus_points(record, "health_max");
    record["stress_max"] = k_stress_boxes + leveling["stress"].get<int>() + bonus_points(record, "stress_max");
    json scars = array_member(record, "scars");
    record["scars"] = scars;
    int scarred = std::min<int>(static_cast<int>(scars.size()), k_hope_boxes);
    record["scarred_hope"] = scarred;
    record["hope_max"] = k_hope_boxes - scarred;
    for (auto [marked, max] : {std::pair{"health_marked", "health_max"}, {"stress_marked", "stress_max"},
                               {"hope_marked", "hope_max"}, {"spent_armor_slots", "armor_slots"}}) {
      record[marked] = std::clamp(int_member(record, marked), 0, std::max(0, record[max].get<int>()));
    }
    record["rally_dice"] = main_class == "bard" ? json(level >= 5 ? 8 : 6) : json(nullptr);
    record["domain_cards_max"] = level + 1 + leveling["domain_cards"].get<int>();
    record["experience"] = array_member(record, "experience");

    json classes = object_member(record, "classes");
    int others = 0;
    for (const auto& [key, value] : classes.items()) {
      if (key != main_class) others += std::max(1, int_value(value, 1));
    }
    if (!main_class.empty()) classes[main_class] = std::max(1, level - others);
    record["classes"] = classes;
    for (const char* key : {"subclasses", "subclasses_mastery", "domains", "hybrid", "transformations",
                            "homebrew_domains"}) {
      record[key] = object_member(record, key);
    }
    mechanics(record);
    names(record, locale);
    for (const char* key : {"selected_stances", "conditions", "selected_domains"}) record[key] = array_member(record, key);
    for (const char* key : {"beastform", "beast", "transformation", "stance"}) {
      if (!find_member(record, key)) record[key] = nullptr;
    }
    if (!find_member(record, "advantage_dice")) record["advantage_dice"] = 6;
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    if (kind == CheckKind::attribute || kind == CheckKind::attack) {
      // A record not yet recomputed has only its base traits.
      for (const char* holder : {"modified_traits", "traits"}) {
        const json traits = object_member(record, holder);
        const json* value = find_member(traits, key);
        if (value && value->is_number()) return int_value(*value);
      }
      if (kind == CheckKind::attribute) return std::nullopt;
    }
    return GenericSystem::modifier(record, kind, key);
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }

private:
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

  static std::string homebrew_name(const json& entries, const std::string& key, std::string_view locale) {
    const json* entry = key.empty() ? nullptr : find_member(entries, key);
    return entry ? localized_name(entry, locale) : std::string();
  }

  static std::string homebrew_subclass_name(const json& homebrew, const std::string& main_class,
                                            const std::string& subclass, std::string_view locale) {
    const json* of_class = find_member(homebrew_collection(homebrew, "subclasses"), main_class);
    return of_class ? homebrew_name(*of_class, subclass, locale) : std::string();
  }

  // Armour in use gives the score and the thresholds; the level raises both thresholds.
  static void armor(json& record, int level) {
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
    record["armor_score"] = score + bonus_points(record, "armor_score");
    record["armor_slots"] = std::max(0, record["armor_score"].get<int>());
    // Without armour the thresholds are the level and twice the level.
    record["damage_thresholds"] = {
        {"major", (armored ? major + level : level) + bonus_points(record, "damage_thresholds.major")},
        {"severe", (armored ? severe + level : 2 * level) + bonus_points(record, "damage_thresholds.severe")},
    };
  }

  static void mechanics(json& record) {
    bool beastform = false;
    bool companion = false;
    json spellcast = json::array();
    const nlohmann::json subclasses_entries = object_member(record, "subclasses");
    for (const auto& [klass, subclass] : subclasses_entries.items()) {
      if (!subclass.is_string()) continue;
      const json* entry = reference_entry(table(), "classes", klass);
      const json* sub = entry ? reference_entry(*entry, "subclasses", subclass.get<std::string>()) : nullptr;
      if (!sub) continue;
      for (const json& m : array_member(*sub, "mechanics")) {
        beastform = beastform || m == "beastform";
        companion = companion || m == "companion";
      }
      if (const json* trait = find_member(*sub, "spellcast"); trait && trait->is_string() &&
                                                             std::find(spellcast.begin(), spellcast.end(), *trait) == spellcast.end()) {
        spellcast.push_back(*trait);
      }
    }
    record["can_have_beastform"] = beastform;
    record["can_have_companion"] = companion;
    record["can_have_stances"] = !array_member(record, "selected_stances").empty();
    record["spellcast_traits"] = spellcast;
  }

  static void names(json& record, const std::string& locale) {
    json homebrew = object_member(record, "homebrew_names");
    std::string ancestry = string_member(record, "heritage_name");
    std::string heritage = string_member(record, "heritage");
    if (ancestry.empty() && !heritage.empty()) {
      ancestry = string_member(homebrew, "heritage");
      if (ancestry.empty()) ancestry = entry_name("heritages", heritage, locale);
    }
    std::string community_key = string_member(record, "community");
    std::string community = string_member(homebrew, "community");
    if (community.empty() && !community_key.empty()) community = entry_name("communities", community_key, locale);
    json subclass_names = json::object();
    const nlohmann::json subclasses_entries = object_member(record, "subclasses");
    for (const auto& [klass, subclass] : subclasses_entries.items()) {
      if (!subclass.is_string()) continue;
      const json* entry = reference_entry(table(), "classes", klass);
      std::string key = subclass.get<std::string>();
      std::string name = entry ? localized_name(reference_entry(*entry, "subclasses", key), locale) : std::string();
      if (name.empty()) name = string_member(homebrew, "subclass");
      // The list shows the keys of this object, so they are the shown names.
      subclass_names[name.empty() ? key : name] = klass;
    }
    record["names"] = {{"ancestry_name", ancestry}, {"community_name", community}, {"subclass_names", subclass_names}};
  }
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<DaggerheartSystem>(); }

}  // namespace tomewright::systems::daggerheart
