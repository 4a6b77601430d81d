/*
 * Turns a D&D Beyond character document into a creation form plus class levels, ability scores and
 * hit points, keeping only race, sub-race and class keys the edition's reference table has.
 * Helpers turn names into table keys, find the character object whether or not it is wrapped in
 * data, and read stat lists by numeric id. read_beyond_export runs these in order: the ability
 * scores give the constitution modifier, and the summed kept class levels scale it for hit points.
 */
#include <algorithm>
#include <cctype>

#include "api/character_import.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using systems::array_member;
using systems::find_member;
using systems::int_member;
using systems::object_member;
using systems::string_member;

constexpr int k_max_class_level = 20;
constexpr const char* k_stat_keys[] = {"str", "dex", "con", "int", "wis", "cha"};

// "Half-Elf" → "half_elf", "High Elf" → "high_elf".
std::string slug_of(std::string_view text) {
  // Separators before the first letter add nothing and runs collapse to one underscore, which is
  // trimmed at the end: " -Tiefling- " gives "tiefling".
  std::string out;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      out += static_cast<char>(std::tolower(u));
    } else if (!out.empty() && out.back() != '_') {
      out += '_';
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

// The export is the character itself, or the API reply wrapping it in `data`.
const json* character_of(const json& document) {
  if (!document.is_object()) return nullptr;
  // The wrapped form is taken only when the inner object has a name; otherwise the top level
  // itself must have one.
  if (const json* inner = find_member(document, "data"); inner && inner->is_object() && find_member(*inner, "name")) {
    return inner;
  }
  return find_member(document, "name") ? &document : nullptr;
}

// The stat with this id (1 = Strength ... 6 = Charisma) in a list of {id, value}.
std::optional<int> stat_value(const json& character, const char* list, int id) {
  for (const json& stat : array_member(character, list)) {
    // The first entry with this id and a numeric value wins; an entry with a non-numeric value is
    // skipped and the search continues.
    if (int_member(stat, "id") == id) {
      if (const json* value = find_member(stat, "value"); value && value->is_number()) return systems::int_value(*value);
    }
  }
  return std::nullopt;
}

// A sub-entry key of the table for the sub-race text: "High" under "elf" may be "high", "high_elf" or the full name.
std::string sub_key(const json* entry, std::string_view member, const std::string& short_name, const std::string& base,
                    const std::string& full_name) {
  if (!entry) return {};
  // Tried in order, first one found wins: short "High", base "Elf", full "High Elf" give "high",
  // then "high_elf", then "high_elf". Empty slugs are skipped.
  for (const std::string& candidate :
       {slug_of(short_name), slug_of(short_name + " " + base), slug_of(full_name)}) {
    if (!candidate.empty() && systems::reference_entry(*entry, member, candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::optional<json> read_beyond_export(const json& document, std::string_view provider) {
  const json* character = character_of(document);
  if (!character) return std::nullopt;
  const json* name = find_member(*character, "name");
  if (!name || !name->is_string()) return std::nullopt;

  const bool edition_2024 = provider == "dnd2024";
  const json& table = systems::reference_table(edition_2024 ? "dnd/reference/dnd2024.json" : "dnd/reference/dnd5.json");
  const char* origin_member = edition_2024 ? "species" : "races";
  const char* sub_member = edition_2024 ? "legacies" : "subraces";

  // Alignment defaults to neutral and the guide is skipped for every import.
  json form = {{"name", *name}, {"alignment", "neutral"}, {"skip_guide", true}};
  json race = object_member(*character, "race");
  std::string base = string_member(race, "baseName");
  std::string origin = slug_of(base);
  // An unknown race leaves both race and sub-race out; the sub-race is looked up only under a
  // known race's entry.
  if (const json* entry = systems::reference_entry(table, origin_member, origin)) {
    form[edition_2024 ? "species" : "race"] = origin;
    std::string sub = sub_key(entry, sub_member, string_member(race, "subRaceShortName"), base,
                              string_member(race, "fullName"));
    if (!sub.empty()) form[edition_2024 ? "legacy" : "subrace"] = sub;
  }

  json classes = json::object();
  int level = 0;
  // Classes missing from the table are skipped; a missing level counts as 1 and levels are clamped
  // to 1..20. The first kept class becomes main_class, and level sums the kept ones.
  for (const json& klass : array_member(*character, "classes")) {
    std::string key = slug_of(string_member(object_member(klass, "definition"), "name"));
    if (!systems::reference_entry(table, "classes", key)) continue;
    int class_level = std::clamp(int_member(klass, "level", 1), 1, k_max_class_level);
    classes[key] = class_level;
    level += class_level;
    if (!form.contains("main_class")) form["main_class"] = key;
  }

  json abilities = json::object();
  // An override wins; otherwise base plus bonus: base 15 and bonus 2 give 17, while an override of
  // 18 gives 18. Results are clamped to 1..30, and a stat with no base value is left out.
  for (int id = 1; id <= 6; ++id) {
    auto score = stat_value(*character, "overrideStats", id);
    if (!score) {
      auto value = stat_value(*character, "stats", id);
      if (!value) continue;
      score = *value + stat_value(*character, "bonusStats", id).value_or(0);
    }
    abilities[k_stat_keys[id - 1]] = std::clamp(*score, 1, 30);
  }

  json out = {{"form", form}, {"classes", classes}, {"abilities", abilities}};
  if (const json* base_hp = find_member(*character, "baseHitPoints"); base_hp && base_hp->is_number()) {
    // Constitution counts as 10 when the export has no score for it.
    int con = abilities.contains("con") ? abilities["con"].get<int>() : 10;
    // Rounds toward minus infinity, unlike plain division: 8 gives (8-11)/2 = -1, 9 gives -1 and
    // 14 gives 2.
    int con_modifier = (con - 10 >= 0) ? (con - 10) / 2 : (con - 11) / 2;
    // Base 10, bonus 0, modifier 2 at total level 3 gives 16; with no kept classes the level
    // counts as 1. An override replaces the whole sum, and max is at least 1.
    int max = std::max(1, systems::int_value(*base_hp) + int_member(*character, "bonusHitPoints") +
                              con_modifier * std::max(1, level));
    if (const json* override_hp = find_member(*character, "overrideHitPoints"); override_hp && override_hp->is_number()) {
      max = std::max(1, systems::int_value(*override_hp));
    }
    // Current is max minus damage taken, held to 0..max: max 16 with 20 removed gives 0. Temporary
    // hit points are never negative.
    out["health"] = {{"current", std::clamp(max - int_member(*character, "removedHitPoints"), 0, max)},
                     {"max", max},
                     {"temp", std::max(0, int_member(*character, "temporaryHitPoints"))}};
  }
  return out;
}

}  // namespace tomewright::api
