/*
 * Implements the cthulhu7 game system on top of GenericSystem. create seeds a new investigator,
 * and recompute rebuilds the derived values (clamped characteristics, the skills list from
 * catalogue and custom skills, pool maxima and currents, speed, damage bonus, build, attacks) from
 * what the player entered. check_update first strips the derived members a client sends and then
 * refuses entries that aren't numbers, so recompute meets inputs that typed_number can read or
 * fall back from. modifier reads roll targets from the recomputed record, and sheet hands printing
 * to sheet_document.
 */
#include "systems/cthulhu7/cthulhu7_system.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "systems/cthulhu7/cthulhu7_rules.h"
#include "systems/cthulhu7/cthulhu7_sheet.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"

namespace tomewright::systems::cthulhu7 {
namespace {

using nlohmann::json;

// Upper bound for characteristics and skill levels when recompute clamps them; the floor is 0.
constexpr int k_max_value = 999;
// Sanity's maximum is this less the Cthulhu Mythos level, and luck_max is clamped to it too.
constexpr int k_sanity_ceiling = 99;

struct Characteristic {
  std::string_view key;
  int start;
};
// Starting values used by create, and the fallback when a stored characteristic isn't a readable
// number.
constexpr std::array<Characteristic, 8> k_characteristics{{
    {"str", 50}, {"con", 50}, {"siz", 60}, {"dex", 50}, {"app", 50}, {"pow", 50}, {"int", 60}, {"edu", 60},
}};

// Free-text backstory members; create sets each to "" and recompute resets any that isn't a
// string.
constexpr const char* k_backstory[] = {"description", "ideology", "people", "locations", "treasure",
                                       "traits",      "scars",    "phobias", "tomes",    "strange"};

// The sheet sends characteristic and skill entries as typed: numbers or number
// texts such as "55" or " 55". Nothing for anything else.
std::optional<int> typed_number(const json& value) {
  if (value.is_number_integer()) return int_value(value);
  if (value.is_number_float()) {
    double d = value.get<double>();
    // A float counts only when whole: 55.0 gives 55, 55.5 gives nothing.
    if (d != static_cast<double>(static_cast<long long>(d))) return std::nullopt;
    return int_value(value);
  }
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  // Only spaces are trimmed, so a tab or line break around the digits makes the text unreadable.
  std::size_t start = text.find_first_not_of(' ');
  std::size_t end = text.find_last_not_of(' ');
  // An empty or all-space text is not a number here; blank() is what lets such a text pass as no
  // points.
  if (start == std::string::npos) return std::nullopt;
  int parsed = 0;
  auto [stop, error] = std::from_chars(text.data() + start, text.data() + end + 1, parsed);
  // from_chars must consume the whole trimmed text and fit in an int, so "55a", "+55" and
  // out-of-range values all give nothing.
  if (error != std::errc() || stop != text.data() + end + 1) return std::nullopt;
  return parsed;
}

// Uses the fallback both when the member is missing and when it isn't a readable number.
int typed_number(const json* value, int fallback) {
  if (!value) return fallback;
  return typed_number(*value).value_or(fallback);
}

// An emptied points input is sent as "" and means no points.
bool blank(const json& value) {
  return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().find_first_not_of(' ') == std::string::npos);
}

std::string_view skill_name(const Skill& skill, std::string_view locale) {
  // Any locale other than ru or es gets the English name.
  return locale == "ru" ? skill.ru : locale == "es" ? skill.es : skill.en;
}

// Keeps the string entries of a list member, first occurrence only and in their order; other
// values are dropped.
json slug_list(const json& record, const char* name) {
  json out = json::array();
  for (const json& slug : array_member(record, name)) {
    if (slug.is_string() && std::find(out.begin(), out.end(), slug) == out.end()) out.push_back(slug);
  }
  return out;
}

// Level of the first skill with this slug in the recomputed list, or 0 when none matches, so an
// attack on an unknown skill rolls against 0.
int skill_level(const json& skills, std::string_view slug) {
  for (const json& skill : skills) {
    if (string_member(skill, "slug") == slug) return int_member(skill, "level");
  }
  return 0;
}

// Fighting (Brawl) with bare hands, and one attack per weapon in hands or on
// the body, rolled against its skill. The damage bonus is written into the
// damage text so a negative one reads "1D3-1".
json attacks(const json& record, const json& skills, const std::string& damage_bonus) {
  json out = json::array();
  // The brawl attack is always first and always ready; its 1D3 gets the bonus, so "-1" makes
  // "1D3-1".
  out.push_back({{"id", "brawl"},
                 {"name", "Fighting (Brawl)"},
                 {"slug", "fighting_brawl"},
                 {"kind", "weapon"},
                 {"ready_to_use", true},
                 {"attack_bonus", skill_level(skills, "fighting_brawl")},
                 {"damage", with_damage_bonus("1D3", damage_bonus)},
                 {"distance", ""},
                 {"attacks", 1}});
  for (const json& item : array_member(record, "items_in_use")) {
    if (string_member(item, "kind") != "weapon") continue;
    const json info = object_member(item, "info");
    std::string skill = string_member(info, "skill");
    // A weapon naming no skill is rolled with Fighting (Brawl).
    if (skill.empty()) skill = "fighting_brawl";
    const json* flag = find_member(info, "with_damage_bonus");
    // Catalogue weapons name no flag: hand-to-hand and thrown ones carry the bonus.
    bool bonus = flag && flag->is_boolean() ? flag->get<bool>() : skill.starts_with("fighting") || skill == "throw";
    std::string damage = string_member(info, "damage");
    // Numeric item ids are sent on as text, other ids as stored, and null when the item has none.
    json id = item.contains("id") ? item["id"] : json(nullptr);
    out.push_back({{"id", id.is_number() ? json(std::to_string(id.get<std::int64_t>())) : id},
                   {"name", string_member(item, "name")},
                   {"slug", skill},
                   {"kind", "weapon"},
                   {"ready_to_use", int_member(object_member(item, "states"), "hands") > 0},
                   {"attack_bonus", skill_level(skills, skill)},
                   {"damage", bonus ? with_damage_bonus(damage, damage_bonus) : damage},
                   {"distance", string_member(info, "distance")},
                   {"attacks", std::clamp(typed_number(find_member(info, "attacks"), 1), 1, 10)}});
  }
  return out;
}

class Cthulhu7System : public GenericSystem {
public:
  Cthulhu7System() : GenericSystem(Traits{"cthulhu7", {}, {}, true}) {}

  // With the starting values, recompute gives health_max (50 + 60) / 10 = 11, magic_max 50 / 5 =
  // 10 and sanity_max 99.
  json create(const json& body, std::string_view locale) const override {
    json record = new_record_base(body, true);
    record["locale"] = std::string(locale);
    json abilities = json::object();
    for (const auto& c : k_characteristics) abilities[std::string(c.key)] = c.start;
    record["abilities"] = abilities;
    record["selected_skills"] = json::object();
    record["additional_skills"] = json::object();
    record["improved_skills"] = json::array();
    record["hidden_skills"] = json::array();
    for (const char* key : k_backstory) record[key] = "";
    record["luck"] = 50;
    record["luck_max"] = 50;
    // recompute must run before the loop below, which copies the maxima it has just set into the
    // current pools.
    recompute(record);
    for (const char* key : {"sanity", "health", "magic"}) record[key] = record[std::string(key) + "_max"];
    // Sanity then starts at POW, 50 for a new character, not at its maximum.
    record["sanity"] = record["abilities"]["pow"];
    return record;
  }

  // Rewrites each derived member on every call, so values set by hand in those members don't
  // survive; it returns early for a record that isn't an object.
  void recompute(json& record) const override {
    if (!record.is_object()) return;
    record["level"] = 1;
    std::string locale = string_member(record, "locale");
    // Only the eight known characteristics are kept: unknown keys are dropped, unreadable values
    // fall back to their start, and all are clamped to 0–999.
    json stored = object_member(record, "abilities");
    json abilities = json::object();
    for (const auto& c : k_characteristics) {
      abilities[std::string(c.key)] = std::clamp(typed_number(find_member(stored, c.key), c.start), 0, k_max_value);
    }
    record["abilities"] = abilities;
    auto value = [&](const char* key) { return abilities[key].get<int>(); };

    json selected = json::object();
    const nlohmann::json selected_skills_entries = object_member(record, "selected_skills");
    for (const auto& [slug, points] : selected_skills_entries.items()) {
      // Points stay as sent, number or text; a blank or unreadable text adds 0 when the level is
      // computed below.
      if (points.is_number() || points.is_string()) selected[slug] = points;
    }
    record["selected_skills"] = selected;
    json improved = slug_list(record, "improved_skills");
    json hidden = slug_list(record, "hidden_skills");
    record["improved_skills"] = improved;
    record["hidden_skills"] = hidden;
    auto contains = [](const json& list, const std::string& slug) {
      return std::find(list.begin(), list.end(), slug) != list.end();
    };
    json skills = json::array();
    int mythos = 0;
    auto add = [&](const std::string& slug, std::string_view name, int base) {
      // Level is the base plus the points chosen for the slug, clamped to 0–999; the mythos level
      // is caught here for sanity_max below.
      int level = std::clamp(base + typed_number(find_member(selected, slug), 0), 0, k_max_value);
      if (slug == "cthulhu_mythos") mythos = level;
      skills.push_back({{"slug", slug}, {"name", name}, {"level", level}, {"hidden", contains(hidden, slug)},
                        {"improved", contains(improved, slug)}});
    };
    for (const auto& s : k_skills) {
      // Dodge starts at half DEX (DEX 50 gives 25), Language (Own) at EDU, and every other skill
      // at its catalogue base.
      int base = s.base == k_half_dex ? value("dex") / 2 : s.base == k_edu ? value("edu") : s.base;
      add(std::string(s.slug), skill_name(s, locale), base);
    }
    json additional = json::object();
    const nlohmann::json additional_skills_entries = object_member(record, "additional_skills");
    for (const auto& [slug, entry] : additional_skills_entries.items()) {
      std::string name = string_member(entry, "name");
      // Custom skills default to a start of 1 and are listed after the catalogue ones, keyed by
      // their slug.
      int start = std::clamp(typed_number(find_member(entry, "start"), 1), 0, k_max_value);
      additional[slug] = {{"name", name}, {"start", start}};
      add(slug, name, start);
    }
    record["additional_skills"] = additional;
    record["skills"] = skills;

    // Maxima are set before the loop below clamps the current values against them.
    record["health_max"] = (value("con") + value("siz")) / 10;
    record["magic_max"] = value("pow") / 5;
    record["sanity_max"] = k_sanity_ceiling - mythos;
    record["luck_max"] = std::clamp(typed_number(find_member(record, "luck_max"), 50), 0, k_sanity_ceiling);
    for (auto [current, max] : {std::pair{"health", "health_max"}, {"magic", "magic_max"}, {"sanity", "sanity_max"},
                                {"luck", "luck_max"}}) {
      int top = record[max].get<int>();
      // A missing or unreadable current value becomes the maximum; otherwise it is held between 0
      // and the maximum.
      record[current] = std::clamp(typed_number(find_member(record, current), top), 0, top);
    }
    // Movement rate: 8, one less when both Strength and Dexterity are below Size, one more when both exceed it.
    int speed = 8;
    // With the starting STR 50, DEX 50 and SIZ 60, both are below Size, so a new investigator
    // moves 7.
    if (value("str") < value("siz") && value("dex") < value("siz")) speed = 7;
    if (value("str") > value("siz") && value("dex") > value("siz")) speed = 9;
    record["speed"] = speed;
    // A new character's STR + SIZ of 110 gives damage bonus "0" and build 0.
    Build build = build_of(value("str") + value("siz"));
    record["damage_bonus"] = build.damage_bonus;
    record["build"] = build.build;
    // Attacks are rebuilt from the fresh skills list, so their targets follow any change to skill
    // points made in the same update.
    record["attacks"] = attacks(record, skills, build.damage_bonus);
    for (const char* key : k_backstory) {
      if (!find_member(record, key) || !find_member(record, key)->is_string()) record[key] = "";
    }
    record["updated_at"] = current_timestamp();
  }

  std::optional<UpdateRefusal> check_update(const json&, json& sent) const override {
    // Members that recompute derives are dropped from an update, so a client can't set them
    // directly.
    for (const char* member : {"damage_bonus", "build", "attacks", "skills", "sanity_max", "health_max", "magic_max"}) {
      sent.erase(member);
    }
    // Returns the key of the first unreadable entry, an empty string when the member isn't an
    // object, and nothing when it is absent or every entry reads.
    auto numbers_in = [](const json* holder, bool blank_allowed) -> std::optional<std::string> {
      if (!holder) return std::nullopt;
      if (!holder->is_object()) return std::string("");
      for (const auto& [key, value] : holder->items()) {
        if (blank_allowed && blank(value)) continue;
        if (!typed_number(value)) return key;
      }
      return std::nullopt;
    };
    if (const json* abilities = find_member(sent, "abilities")) {
      // Characteristics must all be numbers; an empty result names the member itself in the
      // refusal.
      if (auto bad = numbers_in(abilities, false)) return UpdateRefusal{i18n::Message::number_invalid, bad->empty() ? "abilities" : *bad};
    }
    if (const json* selected = find_member(sent, "selected_skills")) {
      // Skill points may be blank, since an emptied input means no points.
      if (auto bad = numbers_in(selected, true)) {
        return UpdateRefusal{i18n::Message::number_invalid, bad->empty() ? "selected_skills" : *bad};
      }
    }
    if (const json* additional = find_member(sent, "additional_skills")) {
      if (!additional->is_object()) return UpdateRefusal{i18n::Message::member_wrong_type, "additional_skills"};
      for (const auto& [slug, entry] : additional->items()) {
        const json* start = find_member(entry, "start");
        // Each custom skill needs an object entry with a readable start; the refusal names its
        // slug.
        if (!entry.is_object() || !start || !typed_number(*start)) return UpdateRefusal{i18n::Message::number_invalid, slug};
      }
    }
    // Pools may be sent, but only as readable numbers.
    for (const char* member : {"luck", "luck_max", "sanity", "health", "magic"}) {
      if (const json* value = find_member(sent, member); value && !typed_number(*value)) {
        return UpdateRefusal{i18n::Message::number_invalid, member};
      }
    }
    return std::nullopt;
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    if (kind == CheckKind::attribute) {
      // Sanity and luck sit at the top of the record; other attribute keys are looked up in
      // abilities, and a missing or non-number one gives no modifier.
      if (key == "sanity" || key == "luck") return int_member(record, key);
      const json value_holder = object_member(record, "abilities");  // a copy: keep it alive
      const json* value = find_member(value_holder, key);
      if (value && value->is_number()) return int_value(*value);
      return std::nullopt;
    }
    if (kind == CheckKind::skill) {
      for (const json& skill : array_member(record, "skills")) {
        // Skill checks roll against the level recompute stored; an unknown slug gives no modifier.
        if (string_member(skill, "slug") == key) return int_member(skill, "level");
      }
      return std::nullopt;
    }
    // Other kinds of check fall back to the generic rules.
    return GenericSystem::modifier(record, kind, key);
  }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, inputs);
  }
};

}  // namespace

// Each call returns a new Cthulhu7System.
std::unique_ptr<GameSystem> make_system() { return std::make_unique<Cthulhu7System>(); }

}  // namespace tomewright::systems::cthulhu7
