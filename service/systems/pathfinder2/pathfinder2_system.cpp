/*
 * Implements the Pathfinder 2 game system on top of GenericSystem, handed out by make_system.
 * create checks a new character's picks against the reference table and seeds scores, boost and
 * skill allowances, proficiency ranks and health, then runs recompute. recompute rebuilds the
 * derived members (modifiers, saves, skills, armour class, speeds, hit points, spells, attacks,
 * features) from the stored choices, in an order where later steps read what earlier ones wrote.
 * check_update strips derived and endpoint-owned members from a sheet update, range-checks the
 * rest and moves guide_step on, and modifier reads finished values back out of a recomputed
 * record. The allowance members written by create are what later recomputes subtract spending
 * from.
 */
#include "systems/pathfinder2/pathfinder2_system.h"

#include <algorithm>
#include <functional>
#include <cmath>

#include "systems/form_refusal.h"
#include "systems/generic_system.h"
#include "systems/pathfinder2/pathfinder2_catalogue.h"
#include "systems/pathfinder2/pathfinder2_combat.h"
#include "systems/pathfinder2/pathfinder2_feat_slots.h"
#include "systems/pathfinder2/pathfinder2_features.h"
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
// Upper bound for dying_condition_value; recompute clamps to it and check_update refuses anything
// above it.
constexpr int k_max_dying = 4;
// Paired by index with k_save_abilities: fortitude uses con, reflex dex, will wis.
constexpr const char* k_saves[] = {"fortitude", "reflex", "will"};
constexpr const char* k_save_abilities[] = {"con", "dex", "wis"};
// Same order as the four ranks in ClassRules::weapon_ranks and armor_ranks, which rank_map pairs
// by index.
constexpr const char* k_weapon_skills[] = {"unarmed", "simple", "martial", "advanced"};
constexpr const char* k_armor_skills[] = {"unarmored", "light", "medium", "heavy"};
// The three groups damage_reduction reads from the stored damage_reduction object, each keyed by
// damage type.
constexpr const char* k_impacts[] = {"immune", "resistance", "weakness"};

const json& table() { return reference_table("pathfinder2/reference.json"); }

// Floors rather than truncates so odd low scores round down: 15 gives floor(2.5) = 2, 9 gives
// floor(-0.5) = -1.
int modifier_of(int score) { return static_cast<int>(std::floor(score / 2.0 - 5.0)); }
// Proficiency ranks run 0 to 4; anything outside is pulled to the nearest end, so 7 becomes 4 and
// -1 becomes 0.
int rank_of(const json& value) { return std::clamp(int_value(value), 0, 4); }

// The main abilities a class (and its subclass) allow, subclass options first.
std::vector<std::string> main_ability_options(const json* klass, const json* subclass) {
  std::vector<std::string> options;
  // Subclass first so its options lead the list; create takes the front entry as the default main
  // ability.
  for (const json* holder : {subclass, klass}) {
    if (!holder) continue;
    for (const json& option : array_member(*holder, "main_ability_options")) {
      // Non-string entries are skipped and an ability offered by both subclass and class appears
      // once.
      if (option.is_string() && std::find(options.begin(), options.end(), option) == options.end()) {
        options.push_back(option.get<std::string>());
      }
    }
  }
  return options;
}

// A stored rank for a key wins (clamped by rank_of); keys missing from stored fall back to the
// class default at the same index.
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
    // The second argument's meaning belongs to new_record_base; the rest of create fills the
    // system-specific members on top of that base.
    json record = new_record_base(body, true);
    const json& t = table();
    std::string race = checked_key(body, "race", t, "races");
    std::string subrace = optional_key(body, "subrace");
    // A subrace is only accepted when a race was given and that race's entry lists the subrace
    // under "subraces".
    if (!subrace.empty() && (race.empty() || !reference_entry(*reference_entry(t, "races", race), "subraces", subrace))) {
      throw FormRefused(Message::character_unknown_key, "subrace");
    }
    std::string background = checked_key(body, "background", t, "backgrounds");
    std::string main_class = checked_key(body, "main_class", t, "classes");
    const json* klass = reference_entry(t, "classes", main_class);
    std::string subclass = optional_key(body, "subclass");
    // The subclass is looked up inside the chosen class, so a subclass key belonging to another
    // class is refused.
    const json* sub = klass && !subclass.empty() ? reference_entry(*klass, "subclasses", subclass) : nullptr;
    if (!subclass.empty() && !sub) throw FormRefused(Message::character_unknown_key, "subclass");
    auto options = main_ability_options(klass, sub);
    std::string main_ability = optional_key(body, "main_ability");
    // An explicit main ability must be one the class or subclass allows; with no options at all,
    // any given value is refused.
    if (!main_ability.empty() && std::find(options.begin(), options.end(), main_ability) == options.end()) {
      throw FormRefused(Message::character_unknown_key, "main_ability");
    }
    if (main_ability.empty() && !options.empty()) main_ability = options.front();

    // Every pick member exists on the record, null when the body left it empty.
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
    // Each ability starts at k_start_score before fixed boosts and the flaw are applied.
    for (auto key : k_abilities) abilities[std::string(key)] = k_start_score;
    // Two background boosts plus four base ones, then the ancestry's free boosts; an unknown
    // ancestry counts as two free, so its total is 8.
    int free_boosts = k_background_boosts + k_base_boosts;
    const Ancestry* ancestry = find_ancestry(race);
    if (ancestry) {
      for (auto boost : ancestry->boosts) {
        if (!boost.empty()) abilities[std::string(boost)] = abilities[std::string(boost)].get<int>() + 2;
      }
      if (!ancestry->flaw.empty()) abilities[std::string(ancestry->flaw)] = abilities[std::string(ancestry->flaw)].get<int>() - 2;
      free_boosts += ancestry->free_boosts;
      // Common is always known; an ancestry language is added beside it when set.
      record["languages"] = ancestry->language.empty() ? json{"common"} : json{"common", ancestry->language};
    } else {
      free_boosts += 2;
      record["languages"] = json{"common"};
    }
    // The class's key ability gets its +2 here, after ancestry, so the starting scores hold every
    // fixed boost.
    if (!main_ability.empty()) abilities[main_ability] = abilities[main_ability].get<int>() + 2;
    record["abilities"] = abilities;
    // A snapshot of the starting scores; pending_ability_boosts compares the current scores
    // against it to count boosts already spent.
    record["ability_boost_scores"] = abilities;
    int total = 0;
    for (const auto& [key, value] : abilities.items()) total += value.get<int>();
    // Sum of the starting scores, used by pending_ability_boosts only when ability_boost_scores is
    // missing or not an object.
    record["ability_boost_baseline"] = total;
    record["ability_boost_allowance"] = free_boosts;
    record["ability_boost_race"] = ancestry ? ancestry->free_boosts : 2;

    const ClassRules* rules = find_class(main_class);
    json selected = json::object();
    int fixed = 0;
    if (rules) {
      for (auto skill : rules->fixed_skills) {
        // Each fixed class skill starts trained (rank 1) and counts toward fixed, which later
        // raises the trained-skill allowance so these do not eat into the player's free picks.
        if (!skill.empty()) selected[std::string(skill)] = 1, ++fixed;
      }
      // Initial ranks only; recompute keeps these as the player's stored ranks from then on.
      record["saving_throws"] = {{"fortitude", rules->saves[0]}, {"reflex", rules->saves[1]}, {"will", rules->saves[2]}};
      record["perception_rank"] = rules->perception;
      record["weapon_skills"] = rank_map(k_weapon_skills, rules->weapon_ranks, json::object());
      record["armor_skills"] = rank_map(k_armor_skills, rules->armor_ranks, json::object());
    }
    // The background trains one skill and one lore.
    json lores = json::object();
    if (const json* data = find_background(background)) {
      for (const json& skill : array_member(*data, "skills")) {
        if (!skill.is_string()) continue;
        std::string key = skill.get<std::string>();
        // A background skill that is not a core skill, or that the class already trains, is
        // skipped without any replacement.
        if (std::find(k_skills.begin(), k_skills.end(), key) == k_skills.end() || selected.contains(key)) continue;
        selected[key] = 1, ++fixed;
      }
      std::string lore = localized_text(object_member(*data, "lore"), locale);
      if (!lore.empty()) {
        // The lore gets a slug derived from the background key, e.g. lore_<background>, and starts
        // trained.
        std::string slug = "lore_" + background;
        lores[slug] = lore;
        selected[slug] = 1, ++fixed;
      }
    }
    record["lores"] = lores;
    record["selected_skills"] = selected;
    record["selected_feats"] = json::array();
    // Example: one class skill, one background skill and a lore give fixed 3; a class granting 3
    // more and Int 12 (modifier 1) give 7. A negative Int modifier never lowers it.
    record["trained_skill_allowance"] =
        fixed + (rules ? rules->trained_skills : 2) + std::max(0, modifier_of(abilities["int"].get<int>()));
    record["hero_points"] = 1;
    record["experience"] = 0;
    record["dying_condition_value"] = 0;
    record["health"] = {{"current", nullptr}, {"max", 0}, {"temp", 0}};
    // Health current is still null here, so recompute sets it to the computed maximum.
    recompute(record);
    record["health"]["current"] = record["health"]["max"];
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    const json& t = table();
    // An out-of-range or missing level is clamped to 1..20 and written back, so every step below
    // sees a valid level.
    const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
    record["level"] = level;
    std::string main_class = string_member(record, "main_class");
    std::string subclass = string_member(record, "subclass");
    std::string locale = string_member(record, "locale");
    if (locale.empty()) locale = "en";
    const ClassRules* rules = find_class(main_class);
    const Ancestry* ancestry = find_ancestry(string_member(record, "race"));
    // Only the single main class is recorded, keyed to the character's level.
    record["classes"] = main_class.empty() ? json::object() : json{{main_class, level}};

    // Scores, then the names bonus formulas read (bare modifiers, so an
    // ability bonus cannot feed on itself), then modifiers with bonuses.
    json stored = object_member(record, "abilities");
    json abilities = json::object();
    Derived d;
    d.level = level;
    for (auto key : k_abilities) {
      std::string k(key);
      // Scores outside 1..30 are clamped, and a missing score reads as 10.
      int score = std::clamp(int_member(stored, k, k_start_score), 1, 30);
      abilities[k] = score;
      d.names[k] = modifier_of(score);
    }
    d.names["level"] = level;
    record["abilities"] = abilities;
    record["raw_abilities"] = abilities;
    // This first look at armour uses the bare Strength modifier because bonuses are not known yet;
    // it only feeds the no_armor names bonus formulas may test.
    const Armor bare_armor = armor_in_use(record, modifier_of(abilities["str"].get<int>()));
    // 1 only when neither body armour nor a shield is in use; no_body_armor ignores the shield.
    d.names["no_armor"] = !bare_armor.worn && !bare_armor.shield ? 1 : 0;
    d.names["no_body_armor"] = bare_armor.worn ? 0 : 1;
    json modified = json::object();
    for (auto key : k_abilities) {
      std::string k(key);
      // Bonuses are applied once, on top of the bare modifier; the names they read hold bare
      // modifiers, so an ability bonus cannot depend on its own result.
      int value = modifier_of(abilities[k].get<int>()) + d.bonus(record, k);
      d.modifiers[k] = value;
      modified[k] = value;
    }
    record["modified_abilities"] = modified;
    // Every later step reads modifiers through this lambda, so they all see bonus-adjusted values.
    auto mod = [&](std::string_view key) { return d.modifier(key); };

    // Runs after the scores are clamped and written back, so boost spending is counted from the
    // same scores the sheet shows.
    pending_ability_boosts(record, level);

    // Saving throws: the player's ranks stand (the sheet edits them).
    json saves_stored = object_member(record, "saving_throws");
    json ranks = json::object();
    json values = json::object();
    for (std::size_t i = 0; i < 3; ++i) {
      const json* value = find_member(saves_stored, k_saves[i]);
      // Stored ranks win; without one the class default is used, and without a class every save is
      // trained (1).
      int rank = value ? rank_of(*value) : (rules ? rules->saves[i] : 1);
      ranks[k_saves[i]] = rank;
      std::string target = std::string("saving_throws_value.") + k_saves[i];
      // A replacement on the target overrides ability modifier plus proficiency; any bonus on the
      // same target is added either way.
      values[k_saves[i]] = d.replaced(record, target).value_or(mod(k_save_abilities[i]) + proficiency(rank, level)) +
                           d.bonus(record, target);
    }
    record["saving_throws"] = ranks;
    record["saving_throws_value"] = values;

    // Without a class, unarmed and simple weapons default to trained; unarmored defense defaults
    // to trained.
    record["weapon_skills"] = rank_map(k_weapon_skills, rules ? rules->weapon_ranks : std::array<int, 4>{1, 1, 0, 0},
                                       object_member(record, "weapon_skills"));
    record["armor_skills"] = rank_map(k_armor_skills, rules ? rules->armor_ranks : std::array<int, 4>{1, 0, 0, 0},
                                      object_member(record, "armor_skills"));
    // Second armour pass with the bonus-adjusted Strength modifier; its check penalty feeds skills
    // and its speed penalty feeds speed.
    const Armor armor = armor_in_use(record, mod("str"));
    record["armor_info"] = {{"category", armor.category},
                            {"check_penalty", armor.check_penalty},
                            {"speed_penalty", armor.speed_penalty},
                            {"strength_met", armor.strength_met}};

    skills(record, level, armor.check_penalty, mod);

    // Perception and the class DC follow the class: the sheet has no control for them.
    int perception_rank = rules ? rank_at(rules->perception, rules->perception_steps, level) : 1;
    record["perception_rank"] = perception_rank;
    record["perception"] = d.replaced(record, "perception").value_or(mod("wis") + proficiency(perception_rank, level)) +
                           d.bonus(record, "perception");
    record["armor_class"] = armor_class(record, d, armor);
    std::string main_ability = string_member(record, "main_ability");
    int class_dc_rank = rules ? rank_at(1, rules->class_dc_steps, level) : 1;
    record["class_dc_rank"] = class_dc_rank;
    // Null when no valid main ability is set, otherwise 10 plus that modifier plus proficiency at
    // the class DC rank.
    record["class_dc"] = main_ability.empty() || !is_ability(main_ability)
                             ? json(nullptr)
                             : json(10 + mod(main_ability) + proficiency(class_dc_rank, level));

    // Armour's speed penalty is added before replacements and bonuses; the result is floored at 0.
    int base_speed = (ancestry ? ancestry->speed : 25) + armor.speed_penalty;
    int speed = std::max(0, d.replaced(record, "speed").value_or(base_speed) + d.bonus(record, "speed"));
    record["speed"] = speed;
    json speeds = json::object();
    for (const char* kind : {"swim", "fly", "climb", "burrow"}) {
      std::string target = std::string("speeds.") + kind;
      auto set = d.replaced(record, target);
      int add = d.bonus(record, target);
      // A secondary speed only appears when something sets or adjusts it.
      if (!set && add == 0) continue;
      // A secondary speed set to 0 means "as fast as on land".
      int value = set ? (*set == 0 ? speed : *set) : 0;
      speeds[kind] = std::max(0, value + add);
    }
    record["speeds"] = speeds;

    // Each level gives at least 1 hit point even with a large negative Con modifier.
    int per_level = std::max(1, (rules ? rules->hit_points : 8) + mod("con"));
    // Example: ancestry 8, class 10, Con modifier 2 at level 3 gives per_level 12 and a maximum of
    // 8 + 36 = 44.
    int max_hp = std::max(1, d.replaced(record, "health.max").value_or((ancestry ? ancestry->hit_points : 8) + per_level * level) +
                                 d.bonus(record, "health.max"));
    json health = object_member(record, "health");
    const json* current = find_member(health, "current");
    // A numeric current is kept within 0..max; a missing or non-numeric one (as at creation)
    // starts full.
    int now = current && current->is_number() ? std::clamp(int_value(*current), 0, max_hp) : max_hp;
    record["health"] = {{"current", now}, {"max", max_hp}, {"temp", std::max(0, int_member(health, "temp"))}};
    record["max_dying"] = k_max_dying;
    record["dying_condition_value"] = std::clamp(int_member(record, "dying_condition_value"), 0, k_max_dying);
    // Missing hero points read as 1; values are held to 0..3, the same range check_update accepts.
    record["hero_points"] = std::clamp(int_member(record, "hero_points", 1), 0, 3);
    record["experience"] = std::max(0, int_member(record, "experience"));
    damage_reduction(record);

    record["info"] = {
        {"subrace", subrace_name(record, locale)},
        {"background", localized_name(reference_entry(t, "backgrounds", string_member(record, "background")), locale)},
        {"class", localized_name(reference_entry(t, "classes", main_class), locale)},
        {"subclass", subclass_name(main_class, subclass, locale)},
    };
    // Runs before spells and the familiar checks because both read selected_feats and must see
    // only well-formed entries.
    record["selected_feats"] = clean_feats(record);
    spells(record, level, rules, subclass, mod);
    // A witch's patron and the leaf order grant a familiar, the animal order
    // a companion; the feats that grant them do so for anyone who takes them.
    const json& chosen = record["selected_feats"];
    // Checked against the cleaned feat list, so a malformed entry naming animal_accomplice grants
    // nothing.
    record["can_have_familiar"] = main_class == "witch" || (main_class == "druid" && subclass == "leaf") ||
                                  has_feat(chosen, "animal_accomplice");
    record["can_have_pet"] = false;
    record["can_have_animal"] =
        (main_class == "druid" && subclass == "animal") || has_feat(chosen, "animal_companion");
    // Forces these members to objects and the next ones to arrays, so readers never meet a missing
    // or wrongly typed value.
    for (const char* key : {"archetypes", "lores", "archetype_spells", "spent_archetype_spell_slots"}) {
      record[key] = object_member(record, key);
    }
    for (const char* key : {"formatted_static_spells", "languages"}) record[key] = array_member(record, key);
    // Runs after skills, saves, armour and spells are written, so attacks read this pass's values.
    record["attacks"] = build_attacks(record, d);
    assemble_features(record, feature_list());
  }

  // Refuses what no sheet control sends; the guide moves on with the saves
  // that end its steps.
  std::optional<UpdateRefusal> check_update(const json& stored, json& sent) const override {
    // A non-object update is passed through untouched.
    if (!sent.is_object()) return std::nullopt;
    // Derived members are rebuilt by recompute anyway; endpoint-owned ones are dropped so a sheet
    // save cannot overwrite them.
    for (const char* member : {"modified_abilities", "raw_abilities", "saving_throws_value", "skills", "spells_info",
                               "total_damage_reduction", "attacks", "features", "max_dying", "class_dc", "perception",
                               // Kept by their own endpoints and by creation: a sheet update must not rewrite them.
                               "character_spells", "companions", "selected_feats", "ability_boost_scores",
                               "ability_boost_baseline", "ability_boost_allowance", "ability_boost_race",
                               "trained_skill_allowance", "armor_info", "class_dc_rank", "perception_rank"}) {
      sent.erase(member);
    }
    // Accepts integers and whole floats such as 3.0; 2.5 or a string fails, as does anything
    // outside low..high inclusive.
    auto whole_in = [](const json& value, int low, int high) {
      if (!value.is_number_integer() && !(value.is_number_float() && std::floor(value.get<double>()) == value.get<double>())) {
        return false;
      }
      double number = value.get<double>();
      return number >= low && number <= high;
    };
    if (const json* level = find_member(sent, "level"); level && !whole_in(*level, 1, k_max_level)) {
      return UpdateRefusal{Message::pf2_rules_level_invalid, ""};
    }
    if (const json* hero = find_member(sent, "hero_points"); hero && !whole_in(*hero, 0, 3)) {
      return UpdateRefusal{Message::number_invalid, "hero_points"};
    }
    if (const json* dying = find_member(sent, "dying_condition_value"); dying && !whole_in(*dying, 0, k_max_dying)) {
      return UpdateRefusal{Message::number_invalid, "dying_condition_value"};
    }
    if (const json* experience = find_member(sent, "experience"); experience && !whole_in(*experience, 0, 100'000'000)) {
      return UpdateRefusal{Message::number_invalid, "experience"};
    }
    if (const json* abilities = find_member(sent, "abilities")) {
      if (!abilities->is_object()) return UpdateRefusal{Message::member_wrong_type, "abilities"};
      for (const auto& [key, value] : abilities->items()) {
        // Every key must be one of the six abilities and every score 1..30, the same range
        // recompute clamps to.
        if (!is_ability(key) || !whole_in(value, 1, 30)) return UpdateRefusal{Message::member_wrong_type, "abilities"};
      }
    }
    for (const char* member : {"saving_throws", "weapon_skills", "armor_skills", "selected_skills"}) {
      const json* ranks = find_member(sent, member);
      if (!ranks || ranks->is_null()) continue;
      if (!ranks->is_object()) return UpdateRefusal{Message::member_wrong_type, member};
      // Keys are only length-checked here; recompute's rank_of and skills decide which keys are
      // kept.
      for (const auto& [key, value] : ranks->items()) {
        if (key.empty() || key.size() > 64 || !whole_in(value, 0, 4)) return UpdateRefusal{Message::member_wrong_type, member};
      }
    }
    if (const json* lores = find_member(sent, "lores"); lores && !lores->is_null() && !lores->is_object()) {
      return UpdateRefusal{Message::member_wrong_type, "lores"};
    }
    if (const json* main_ability = find_member(sent, "main_ability"); main_ability && !main_ability->is_null()) {
      // Class and subclass from this same update override the stored ones, so a main ability is
      // checked against the class being saved, not the old one.
      json merged = stored.is_object() ? stored : json::object();
      for (const char* member : {"main_class", "subclass"}) {
        if (const json* value = find_member(sent, member)) merged[member] = *value;
      }
      const json* klass = reference_entry(table(), "classes", string_member(merged, "main_class"));
      const json* sub = klass ? reference_entry(*klass, "subclasses", string_member(merged, "subclass")) : nullptr;
      auto options = main_ability_options(klass, sub);
      // A null main ability is let through; any other value must be a string among the class and
      // subclass options.
      if (!main_ability->is_string() ||
          std::find(options.begin(), options.end(), main_ability->get<std::string>()) == options.end()) {
        return UpdateRefusal{Message::character_unknown_key, "main_ability"};
      }
    }
    const json* step = find_member(stored, "guide_step");
    int guide = step && step->is_number() ? int_value(*step) : 0;
    // Saving abilities at step 1 advances the guide to 2; saving skills at step 2 ends it by
    // nulling the step.
    if (guide == 1 && sent.contains("abilities")) sent["guide_step"] = 2;
    if (guide == 2 && sent.contains("selected_skills")) sent["guide_step"] = nullptr;
    return std::nullopt;
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    auto from = [&](const char* holder) -> std::optional<int> {
      // object_member appears to hand back a value, so holding it keeps the pointer from
      // find_member pointing into live data.
      const json value_holder = object_member(record, holder);  // a copy: keep it alive
      const json* value = find_member(value_holder, key);
      if (value && value->is_number()) return int_value(*value);
      return std::nullopt;
    };
    switch (kind) {
      case CheckKind::attribute: return from("modified_abilities");
      case CheckKind::save: return from("saving_throws_value");
      case CheckKind::skill:
        // Skills are matched by slug, including lore slugs, against the list skills wrote on the
        // last recompute.
        for (const json& skill : array_member(record, "skills")) {
          if (string_member(skill, "slug") == key) return int_member(skill, "total_modifier");
        }
        return std::nullopt;
      // Initiative uses the finished Perception value.
      case CheckKind::initiative: return int_member(record, "perception");
      case CheckKind::attack:
        // Attacks are matched by display name, not by any id.
        for (const json& attack : array_member(record, "attacks")) {
          if (string_member(attack, "name") == key) return int_member(attack, "attack_bonus");
        }
        return std::nullopt;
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
  // Free boosts still to spend. Creation leaves the ancestry's, the
  // background's two and the base four; levels 5, 10, 15 and 20 add four
  // more to the base group. A boost raises a score by 2, or by 1 from 18, so
  // what was spent is counted per ability from the scores creation left.
  static void pending_ability_boosts(json& record, int level) {
    // Records without an allowance get no pending boosts.
    if (!find_member(record, "ability_boost_allowance")) {
      record.erase("ability_boosts_v2");
      return;
    }
    // The creation allowance is clamped to 0..40, then the boosts earned by the current level are
    // added.
    int allowance = std::clamp(int_member(record, "ability_boost_allowance"), 0, 40) + level_ability_boosts(level);
    const json abilities = object_member(record, "abilities");
    int spent = 0;
    const json* baseline = find_member(record, "ability_boost_scores");
    if (baseline && baseline->is_object()) {
      for (auto key : k_abilities) {
        spent += boosts_between(int_member(*baseline, key, k_start_score), int_member(abilities, key, k_start_score));
      }
    } else {
      int total = 0;
      for (auto key : k_abilities) total += int_member(abilities, key, k_start_score);
      // Fallback when there is no per-ability snapshot: each 2 points above the starting total
      // counts as one boost, never below zero.
      spent = std::max(0, (total - int_member(record, "ability_boost_baseline")) / 2);
    }
    if (allowance - spent <= 0) {
      record.erase("ability_boosts_v2");
      return;
    }
    // The allowance is split into three groups: race first, then up to two background, the rest
    // base.
    int race = std::clamp(int_member(record, "ability_boost_race"), 0, allowance);
    int background = std::min(k_background_boosts, allowance - race);
    int base = allowance - race - background;
    int used = spent;
    // Spent boosts are taken from race first, then background, then base.
    auto take = [&](int& group) {
      int off = std::min(group, used);
      group -= off;
      used -= off;
    };
    // Example: allowance 8 with race 2 gives background 2 and base 4; 3 spent empties race, leaves
    // background 1 and base 4.
    take(race);
    take(background);
    take(base);
    json boosts = json::object();
    if (background > 0) {
      json group = json::object();
      const json* data = find_background(string_member(record, "background"));
      std::vector<std::string> offered;
      for (const json& ability : data ? array_member(*data, "boosts") : json::array()) {
        if (ability.is_string() && is_ability(ability.get<std::string>())) offered.push_back(ability.get<std::string>());
      }
      // One of the two the background offers, one free; which one is left
      // once one is spent cannot be told from the scores.
      if (background == k_background_boosts && offered.size() == 2) {
        // The choice is written as one pick between the two offered abilities, keyed by their
        // names joined with an underscore.
        group[offered[0] + "_" + offered[1]] = 1;
        group["free"] = 1;
      } else {
        // A partly spent background group, or one whose background does not offer exactly two
        // abilities, is shown as free picks only.
        group["free"] = background;
      }
      boosts["background"] = group;
    }
    if (race > 0) boosts["race"] = {{"free", race}};
    if (base > 0) boosts["base"] = {{"free", base}};
    record["ability_boosts_v2"] = boosts;
  }

  static bool is_ability(std::string_view key) {
    return std::find(k_abilities.begin(), k_abilities.end(), key) != k_abilities.end();
  }

  // Plain functions, not templates over the lambda: clang 14 leaks braced
  // initialiser temporaries inside such templates.
  using Mod = std::function<int(std::string_view)>;
  // Skill ranks: creation's trained skills plus one increase at 3, 5, … 19
  // (a rogue's at every level from 2), each raising one skill a rank.
  static void skills(json& record, int level, int check_penalty, const Mod& mod) {
    json selected = object_member(record, "selected_skills");
    json lores = json::object();
    const nlohmann::json lores_entries = object_member(record, "lores");
    for (const auto& [slug, name] : lores_entries.items()) {
      // Lores keep only string names with slugs up to 64 characters, and at most 50 are kept.
      if (name.is_string() && slug.size() <= 64 && lores.size() < 50) lores[slug] = name;
    }
    record["lores"] = lores;
    json list = json::array();
    int spent = 0;
    auto add = [&](const std::string& slug, std::string_view ability) {
      const json* value = find_member(selected, slug);
      // spent counts ranks, not skills: an expert skill (rank 2) uses two of the allowance.
      int rank = value ? rank_of(*value) : 0;
      spent += rank;
      // Armour too heavy for its wearer hampers Strength and Dexterity skills.
      int penalty = ability == "str" || ability == "dex" ? check_penalty : 0;
      // Skill total is modifier plus proficiency plus any armour check penalty; no replacements or
      // bonuses from Derived are applied here.
      list.push_back({{"slug", slug}, {"ability", ability}, {"level", rank},
                      {"total_modifier", mod(ability) + proficiency(rank, level) + penalty}});
    };
    for (auto skill : k_skills) add(std::string(skill), skill_ability(skill));
    for (const auto& [slug, name] : lores.items()) {
      // A lore whose slug matches a core skill is not listed twice; every lore uses Intelligence.
      if (std::find(k_skills.begin(), k_skills.end(), slug) == k_skills.end()) add(slug, "int");
    }
    record["skills"] = list;
    json clean = json::object();
    for (const auto& [slug, rank] : selected.items()) {
      bool known = std::find(k_skills.begin(), k_skills.end(), slug) != k_skills.end() || lores.contains(slug);
      // Only known core skills and kept lores with a rank above 0 survive, so ranks for removed
      // lores disappear.
      if (known && rank_of(rank) > 0) clean[slug] = rank_of(rank);
    }
    record["selected_skills"] = clean;
    const ClassRules* rules = find_class(string_member(record, "main_class"));
    int allowance = int_member(record, "trained_skill_allowance") +
                    skill_increases(rules ? rules->key : std::string_view(), level);
    // Example: allowance 7 with three trained skills and one expert spends 3 + 2 = 5, leaving 2
    // free increases.
    int left = allowance - spent;
    if (left > 0) {
      record["skill_boosts"] = {{"free", left}};
    } else {
      record.erase("skill_boosts");
    }
  }

  // Resistances and weaknesses of 0 or less mean nothing and are dropped;
  // an immunity stands while its value is set.
  static void damage_reduction(json& record) {
    json own = object_member(record, "damage_reduction");
    json clean = json::object();
    json total = json::object();
    for (const char* impact : k_impacts) {
      clean[impact] = json::object();
      const nlohmann::json impact_entries = object_member(own, impact);
      for (const auto& [type, value] : impact_entries.items()) {
        if (type.empty() || type.size() > 32) continue;
        bool immune = std::string_view(impact) == "immune";
        // Booleans count as 1 or 0; other values go through int_value with a fallback of 1 for
        // immunities and 0 otherwise.
        int amount = value.is_boolean() ? (value.get<bool>() ? 1 : 0) : int_value(value, immune ? 1 : 0);
        if (amount <= 0) continue;
        clean[impact][type] = amount;
        if (immune) {
          // The total groups by damage type, e.g. fire resistance 5 and a poison immunity give
          // fire: resistance 5 and poison: immune true.
          total[type]["immune"] = true;
        } else {
          total[type][impact] = amount;
        }
      }
    }
    record["damage_reduction"] = clean;
    record["total_damage_reduction"] = total;
  }

  // Chosen feats of the right shape only; the talents endpoint writes them.
  static json clean_feats(const json& record) {
    json out = json::array();
    for (const json& entry : array_member(record, "selected_feats")) {
      // Entries need to be objects with a feat_id and a known slot type; anything else is dropped.
      if (!entry.is_object() || string_member(entry, "feat_id").empty() ||
          !is_feat_slot_type(string_member(entry, "type"))) {
        continue;
      }
      out.push_back(entry);
    }
    return out;
  }

  static std::string subrace_name(const json& record, const std::string& locale) {
    const json* race = reference_entry(table(), "races", string_member(record, "race"));
    if (!race) return {};
    const json* subrace = reference_entry(*race, "subraces", string_member(record, "subrace"));
    // Falls back to the race's own name when the subrace is missing or unknown; empty when the
    // race is unknown.
    return localized_name(subrace ? subrace : race, locale);
  }

  static std::string subclass_name(const std::string& main_class, const std::string& subclass, const std::string& locale) {
    const json* klass = reference_entry(table(), "classes", main_class);
    return klass ? localized_name(reference_entry(*klass, "subclasses", subclass), locale) : std::string();
  }

  static bool has_feat(const json& chosen, std::string_view id) {
    return std::any_of(chosen.begin(), chosen.end(),
                       [&](const json& entry) { return string_member(entry, "feat_id") == id; });
  }

  // Feats that add a focus spell and one Focus Point to the pool.
  static int focus_feats(const json& record) {
    int count = 0;
    for (const json& entry : array_member(record, "selected_feats")) {
      std::string id = string_member(entry, "feat_id");
      // Each matching entry adds one; spells caps the focus pool at 3.
      if (id == "lingering_composition" || id == "domain_initiate" || id == "advanced_domain") ++count;
    }
    return count;
  }

  static void spells(json& record, int level, const ClassRules* rules, const std::string& subclass, const Mod& mod) {
    json spent_stored = object_member(record, "spent_spell_slots");
    // Classes without a tradition get no spellcasting, and any spent slot marks are cleared.
    if (!rules || rules->tradition.empty()) {
      record["spells_info"] = nullptr;
      record["spell_list"] = nullptr;
      record["can_have_signature_spells"] = false;
      record["spent_spell_slots"] = json::object();
      return;
    }
    // A witch's spell list depends on her subclass; every other caster uses the class tradition.
    std::string tradition(rules->key == "witch" ? witch_tradition(subclass) : rules->tradition);
    json slots = spell_slots(level);
    int max_rank = 0;
    // Slot keys are rank numbers as strings, so the highest rank is found by parsing each key.
    for (const auto& [rank, count] : slots.items()) max_rank = std::max(max_rank, std::stoi(rank));
    // The 10th rank's single slot takes no curriculum or font spell.
    int top_regular = std::min(max_rank, 9);
    // A school's curriculum adds a slot per rank and a cantrip; unified
    // theory trades them for more uses of the bond.
    bool curriculum = rules->key == "wizard" && subclass != "unified_magical_theory";
    if (curriculum) {
      for (int rank = 1; rank <= top_regular; ++rank) slots[std::to_string(rank)] = slots[std::to_string(rank)].get<int>() + 1;
    }
    json font = nullptr;
    if (rules->key == "cleric" && top_regular > 0) {
      // The extra font slots all go to the highest regular rank, and font records where and how
      // many for the sheet.
      int extra = divine_font_slots(level);
      slots[std::to_string(top_regular)] = slots[std::to_string(top_regular)].get<int>() + extra;
      font = {{"rank", top_regular}, {"amount", extra}};
    }
    int cantrips = curriculum ? 6 : 5;
    int repertoire = 0;
    // The repertoire size is the total of every slot count after curriculum and font slots are
    // added.
    for (const auto& [rank, count] : slots.items()) repertoire += count.get<int>();
    int focus = rules->focus_spell_at_first ? 1 : 0;
    focus = std::min(3, focus + focus_feats(record));

    std::string ability = string_member(record, "main_ability");
    int rank = spellcasting_rank(rules->key, subclass, level);
    // An unset or invalid main ability contributes 0, leaving only proficiency.
    int attack = (is_ability(ability) ? mod(ability) : 0) + proficiency(rank, level);
    record["spells_info"] = {
        {"max_spell_level", max_rank},
        {"spell_attack", attack},
        {"spell_dc", 10 + attack},
        {"spellcasting_rank", rank},
        {"only_focus", false},
        {"prepare", rules->prepared},
        {"learn", !rules->prepared},
        {"cantrip_slots", cantrips},
        {"spells_slots", slots},
        {"font_slots", font},
        {"cantrips_amount", cantrips},
        {"spells_amount", repertoire},
        {"focus_points", focus},
        {"spell_list", tradition},
    };
    record["spell_list"] = tradition;
    record["can_have_signature_spells"] = rules->key == "bard";

    // Spent marks within what the slots and the focus pool hold.
    json spent = json::object();
    for (const auto& [key, value] : spent_stored.items()) {
      if (!value.is_number()) continue;
      // Focus marks are bounded by the focus pool, rank marks by that rank's slots; keys matching
      // neither get -1 and are dropped.
      int limit = key == "focus" ? focus : slots.contains(key) ? slots[key].get<int>() : -1;
      if (limit < 0) continue;
      // Example: with two rank-3 slots a stored 5 becomes 2, and a negative value becomes 0.
      spent[key] = std::clamp(int_value(value), 0, limit);
    }
    record["spent_spell_slots"] = spent;
  }
};

}  // namespace

// Each call builds a new system instance; the class itself holds no per-record state.
std::unique_ptr<GameSystem> make_system() { return std::make_unique<Pathfinder2System>(); }

}  // namespace tomewright::systems::pathfinder2
