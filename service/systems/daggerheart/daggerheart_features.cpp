/*
 * Derives a character's feature list and attack list from the shared catalogues. assemble_features
 * gathers entries in a fixed order: ancestry, community, classes, subclasses, ready domain cards,
 * then the active beastform. It builds each entry through built_entry, which carries the player's
 * value, active flag and used count over from the earlier entry with the same origin and slug.
 * active_form resolves the beastform, laying an upgraded beast's bonuses over its base form, and
 * both assemble_features and build_attacks rely on it. Entries without catalogue texts count as
 * the player's own and are appended unchanged.
 */
#include "systems/daggerheart/daggerheart_features.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "systems/catalogue_features.h"
#include "systems/daggerheart/daggerheart_cards.h"
#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/dnd/dnd_features.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::daggerheart {
namespace {

using nlohmann::json;
// Generated entries carry this member, and assemble_features uses its presence to tell
// catalogue-made entries from the player's own.
constexpr const char* k_texts = dnd::k_catalogue_texts;
// Die sizes in order, so a step moves one place: d8 raised one step is d10, lowered two steps is
// d4.
constexpr std::array<std::string_view, 5> k_dice{"d4", "d6", "d8", "d10", "d12"};

// Subclass features are gated by rank: "mastery" needs 3, "specialization" needs 2, and anything
// else, a missing value included, needs 1.
int mastery_rank(const json& feature) {
  std::string mastery = string_member(object_member(feature, "info"), "mastery");
  return mastery == "mastery" ? 3 : mastery == "specialization" ? 2 : 1;
}

json built_entry(const json& title, const json& description, const std::string& slug, const std::string& origin,
                 const std::string& origin_value, const json& source, const json& state) {
  std::string kind = string_member(source, "kind");
  // The id is derived from origin and slug, so a feature keeps its id across rebuilds; title and
  // description hold the English text while all locales stay under k_texts.
  json entry = {{"id", stable_feature_id(origin + ":" + slug)},
                {"slug", slug},
                {"title", localized_text(title, "en")},
                {"description", localized_text(description, "en")},
                {k_texts, {{"title", title}, {"description", description}}},
                {"kind", kind.empty() ? "static" : kind},
                {"info", object_member(source, "info")},
                {"price", object_member(source, "price")},
                {"origin", origin},
                {"origin_value", origin_value}};
  // Value, active and used_count come from the earlier entry passed as state; active is true only
  // for a stored boolean true.
  const json* value = find_member(state, "value");
  entry["value"] = value ? *value : json(nullptr);
  const json* active = find_member(state, "active");
  entry["active"] = active && active->is_boolean() && active->get<bool>();
  const json* limit = find_member(source, "limit");
  // Only a numeric limit makes the feature countable: limit is clamped to 0..1000 and used_count
  // to 0..limit, so a limit of 3 with 5 stored uses shows 3; otherwise used_count is null and no
  // limit is written.
  if (limit && limit->is_number()) {
    int uses = std::clamp(int_value(*limit), 0, 1000);
    entry["limit"] = uses;
    entry["used_count"] = std::clamp(int_member(state, "used_count"), 0, uses);
    entry["limit_refresh"] = string_member(source, "limit_refresh");
  } else {
    entry["used_count"] = nullptr;
    entry["limit_refresh"] = "";
  }
  return entry;
}

// A beastform feature is one text "Name: rule" per language.
std::pair<json, json> split_feature_text(const json& text) {
  json title = json::object();
  json description = json::object();
  if (!text.is_object()) return {title, description};
  for (const auto& [locale, value] : text.items()) {
    if (!value.is_string()) continue;
    const std::string& whole = value.get_ref<const std::string&>();
    // Splits at the first ": "; with no separator the whole text becomes the title and the
    // description is empty, and non-string locales are skipped.
    auto colon = whole.find(": ");
    title[locale] = colon == std::string::npos ? whole : whole.substr(0, colon);
    description[locale] = colon == std::string::npos ? std::string() : whole.substr(colon + 2);
  }
  return {title, description};
}

std::string stepped_die(const std::string& die, int steps) {
  auto it = std::find(k_dice.begin(), k_dice.end(), die);
  // An unknown die or zero steps returns the text unchanged; otherwise the index is clamped, so
  // d10 raised three steps stays d12.
  if (it == k_dice.end() || steps == 0) return die;
  auto index = std::clamp<std::ptrdiff_t>(it - k_dice.begin() + steps, 0, k_dice.size() - 1);
  return std::string(k_dice[static_cast<std::size_t>(index)]);
}

}  // namespace

// A stored heritage_features list wins when it holds any string; only when it yields none are the
// heritage's catalogue features used, skipping blank slugs.
json ancestry_feature_slugs(const json& record) {
  json slugs = json::array();
  for (const json& slug : array_member(record, "heritage_features")) {
    if (slug.is_string()) slugs.push_back(slug);
  }
  if (!slugs.empty()) return slugs;
  if (const json* heritage = reference_entry(reference(), "heritages", string_member(record, "heritage"))) {
    for (const json& feature : array_member(*heritage, "features")) {
      std::string slug = string_member(feature, "slug");
      if (!slug.empty()) slugs.push_back(slug);
    }
  }
  return slugs;
}

json active_form(const json& record) {
  const json* form = find_member(beastform_catalogue(), string_member(record, "beastform"));
  if (!form || !form->is_object()) return nullptr;
  const json rules = object_member(*form, "rules");
  const json* base = find_member(beastform_catalogue(), string_member(record, "beast"));
  // Returned unchanged unless the record names a base beast found in the catalogue and the form's
  // rules have forms but no advantages, which marks an upgraded beast.
  if (!base || !find_member(rules, "forms") || find_member(rules, "advantages")) return *form;
  // An upgraded beast is its base form, stronger.
  json out = *base;
  out["key"] = string_member(record, "beastform");
  out["name"] = object_member(*form, "name");
  json traits = object_member(*base, "traits");
  // Each base trait gains trait_bonus, so a trait of 1 with trait_bonus 2 becomes 3.
  for (auto& [trait, value] : traits.items()) value = int_value(value) + int_member(rules, "trait_bonus");
  out["traits"] = traits;
  out["evasion"] = int_member(*base, "evasion") + int_member(rules, "evasion_bonus");
  json attack = object_member(*base, "attack");
  if (!attack.empty()) {
    // The damage die moves die_steps places and the flat bonuses add; a base without an attack
    // gets none.
    attack["damage"] = stepped_die(string_member(attack, "damage"), int_member(rules, "die_steps"));
    attack["damage_bonus"] = int_member(attack, "damage_bonus") + int_member(rules, "damage_bonus");
    out["attack"] = attack;
  }
  json features = object_member(*base, "features");
  const json own_features = object_member(*form, "features");
  // The upgraded form's own features are laid over the base's, replacing any with the same key.
  for (const auto& [key, text] : own_features.items()) features[key] = text;
  out["features"] = features;
  return out;
}

void assemble_features(json& record) {
  const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
  std::map<std::string, json, std::less<>> previous;
  json personal = json::array();
  // Entries with k_texts were generated earlier and are indexed by origin:slug to carry their
  // state forward; all others are kept as the player's own.
  for (const json& entry : array_member(record, "features")) {
    if (!entry.is_object()) continue;
    if (entry.contains(k_texts)) {
      previous.emplace(string_member(entry, "origin") + ":" + string_member(entry, "slug"), entry);
    } else {
      personal.push_back(entry);
    }
  }
  json features = json::array();
  std::set<std::string> seen;
  auto add = [&](const json& title, const json& description, const std::string& slug, const std::string& origin,
                 const std::string& origin_value, const json& source) {
    // The seen set keeps only the first entry per origin:slug, so the order of the passes below
    // sets precedence; a blank slug is never added.
    if (slug.empty() || !seen.insert(origin + ":" + slug).second) return;
    auto it = previous.find(origin + ":" + slug);
    features.push_back(built_entry(title, description, slug, origin, origin_value, source,
                                   it == previous.end() ? json::object() : it->second));
  };
  auto add_catalogued = [&](const json& f) {
    add(object_member(f, "title"), object_member(f, "description"), string_member(f, "slug"), string_member(f, "origin"),
        string_member(f, "origin_value"), f);
  };
  const json& catalogue = feature_catalogue();
  // Adds catalogue features whose origin and origin_value match and that keep accepts; an empty
  // owner adds nothing, so an unset community or subclass contributes no features.
  auto each = [&](std::string_view origin, std::string_view owner, auto&& keep) {
    if (owner.empty()) return;
    for (const json& f : catalogue) {
      if (string_member(f, "origin") == origin && string_member(f, "origin_value") == owner && keep(f)) add_catalogued(f);
    }
  };

  // Ancestry features are matched by slug alone, in the order ancestry_feature_slugs gives.
  for (const json& slug : ancestry_feature_slugs(record)) {
    for (const json& f : catalogue) {
      if (string_member(f, "origin") == "ancestry" && string_member(f, "slug") == slug.get<std::string>()) add_catalogued(f);
    }
  }
  each("community", string_member(record, "community"), [](const json&) { return true; });
  const json classes = object_member(record, "classes");
  std::vector<std::string> class_order;
  // main_class goes first even when classes lacks it, then the classes object's keys in
  // nlohmann::json's sorted order, without repeating main_class.
  if (std::string main_class = string_member(record, "main_class"); !main_class.empty()) class_order.push_back(main_class);
  for (const auto& [klass, levels] : classes.items()) {
    if (std::find(class_order.begin(), class_order.end(), klass) == class_order.end()) class_order.push_back(klass);
  }
  for (const std::string& klass : class_order) {
    each("class", klass, [&](const json& f) { return int_member(f, "level", 1) <= level; });
  }
  const json subclasses = object_member(record, "subclasses");
  const json mastery = object_member(record, "subclasses_mastery");
  for (const std::string& klass : class_order) {
    std::string subclass = string_member(subclasses, klass);
    // Only the main class falls back to the record's subclass; the rank defaults to 1 and is
    // clamped to 1..k_max_mastery.
    if (subclass.empty() && klass == string_member(record, "main_class")) subclass = string_member(record, "subclass");
    int rank = std::clamp(int_member(mastery, subclass, 1), 1, k_max_mastery);
    each("subclass", subclass, [&](const json& f) { return mastery_rank(f) <= rank; });
  }
  // Only cards with ready_to_use true become features, and slugs missing from the catalogue are
  // skipped; origin is always domain_card whatever the card says.
  for (const json& owned : array_member(record, k_domain_cards)) {
    const json* ready = find_member(owned, "ready_to_use");
    if (!ready || !ready->is_boolean() || !ready->get<bool>()) continue;
    const json* card = find_domain_card(string_member(owned, "slug"));
    if (!card) continue;
    add(object_member(*card, "title"), object_member(*card, "description"), string_member(*card, "slug"), "domain_card",
        string_member(*card, "origin_value"), *card);
  }
  const json form = active_form(record);
  if (form.is_object()) {
    std::string key = string_member(record, "beastform");
    const json form_features = object_member(form, "features");
    // Features come from the resolved form, so an upgraded beast shows its base's features plus
    // its own; an empty source gives them no limit.
    for (const auto& [slug, text] : form_features.items()) {
      auto [title, description] = split_feature_text(text);
      add(title, description, slug, "beastform", key, json::object());
    }
    // A hybrid also has the features picked from its base forms.
    const json hybrid = object_member(record, "hybrid");
    // Each hybrid key names a base form; only picked slugs present on that base are added, with
    // the base's key as origin_value, and unknown bases are skipped.
    for (const auto& [base_key, picks] : hybrid.items()) {
      const json* base = find_member(beastform_catalogue(), base_key);
      if (!base) continue;
      const json base_features = object_member(*base, "features");
      for (const json& slug : array_member(picks, "features")) {
        if (!slug.is_string()) continue;
        const json* text = find_member(base_features, slug.get<std::string>());
        if (!text) continue;
        auto [title, description] = split_feature_text(*text);
        add(title, description, slug.get<std::string>(), "beastform", base_key, json::object());
      }
    }
  }
  // Player-made entries go last, in their stored order.
  for (json& entry : personal) features.push_back(std::move(entry));
  record["features"] = std::move(features);
}

json build_attacks(const json& record, int proficiency, int attack_bonus) {
  json attacks = json::array();
  const json traits = object_member(record, "modified_traits");
  // At least one die even when proficiency is 0 or negative.
  const int dice = std::max(1, proficiency);
  const json form = active_form(record);
  const std::string locale = string_member(record, "locale");
  if (form.is_object()) {
    // In beastform the form's attack replaces the weapons.
    const json attack = object_member(form, "attack");
    // A form without an attack leaves the list empty rather than falling back to weapons.
    if (!attack.empty()) {
      std::string trait = string_member(attack, "trait");
      std::string die = string_member(attack, "damage");
      // The attack bonus is the modified trait the attack names plus attack_bonus; with
      // proficiency 2 and d8 the damage reads "2d8", and the name uses the record's locale or
      // English.
      attacks.push_back({{"id", "beastform"},
                         {"name", localized_text(object_member(form, "name"), locale.empty() ? "en" : locale)},
                         {"ready_to_use", true},
                         {"trait", trait},
                         {"attack_bonus", int_member(traits, trait) + attack_bonus},
                         {"damage", die.empty() ? std::string() : std::to_string(dice) + die},
                         {"damage_bonus", int_member(attack, "damage_bonus")},
                         {"damage_type", string_member(attack, "damage_type")},
                         {"distance", string_member(attack, "range")},
                         {"tags", json::object()},
                         {"features", json::array()},
                         {"notes", ""}});
    }
    return attacks;
  }
  for (const json& item : array_member(record, "items_in_use")) {
    std::string kind = string_member(item, "kind");
    if (kind != "primary weapon" && kind != "secondary weapon") continue;
    const json info = object_member(item, "info");
    std::string trait = string_member(info, "trait");
    std::string die = string_member(info, "damage");
    // A die is written as many times as the proficiency; a fixed number stays as it is.
    std::string damage = !die.empty() && die.front() == 'd' ? std::to_string(dice) + die : die;
    json features = json::array();
    for (const json& feature : array_member(info, "features")) {
      if (feature.is_object() || feature.is_string()) features.push_back(feature);
    }
    const json* id = find_member(item, "id");
    // An item without an id uses its name as id; it is ready only when states.hands is above 0.
    attacks.push_back({{"id", id ? *id : json(string_member(item, "name"))},
                       {"name", string_member(item, "name")},
                       {"ready_to_use", int_member(object_member(item, "states"), "hands") > 0},
                       {"trait", trait},
                       {"attack_bonus", int_member(traits, trait) + attack_bonus},
                       {"damage", damage},
                       {"damage_bonus", int_member(info, "damage_bonus")},
                       {"damage_type", string_member(info, "damage_type")},
                       {"distance", string_member(info, "range")},
                       {"tags", json::object()},
                       {"features", features},
                       {"notes", string_member(item, "notes")}});
  }
  return attacks;
}

}  // namespace tomewright::systems::daggerheart
