// The new-character record of both D&D editions.
#include <stdexcept>

#include "systems/dnd/dnd_catalogue.h"
#include "systems/dnd/dnd_classes.h"
#include "systems/dnd/dnd_origins.h"
#include "systems/dnd/dnd_record.h"
#include "systems/form_refusal.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"
#include "text/utf8.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

namespace {

constexpr std::size_t k_max_name = 100;

const json& dnd5_table() { return reference_table("dnd/reference/dnd5.json"); }
const json& dnd2024_table() { return reference_table("dnd/reference/dnd2024.json"); }

// A missing or non-string name throws std::invalid_argument. The acceptance check runs on the
// ASCII-trimmed text, and that trimmed text is what the record stores.
std::string checked_name(const json& form) {
  const json* name = find_member(form, "name");
  if (!name || !name->is_string()) throw std::invalid_argument("character.name");
  std::string trimmed(text::trim_ascii(name->get_ref<const std::string&>()));
  if (!text::is_acceptable_name(trimmed, k_max_name)) {
    throw std::invalid_argument("character.name");
  }
  return trimmed;
}

// A child key (subrace, legacy) must belong to its chosen parent.
std::string checked_child(const json& form, std::string_view name, const json* parent, std::string_view member) {
  // An unset child returns empty before the parent is consulted, so omitting a subrace or legacy
  // is always accepted. A set child with no parent entry, or a parent without the member, refuses
  // the form and names the field.
  std::string key = optional_key(form, name);
  if (key.empty()) return key;
  const json* children = parent ? find_member(*parent, member) : nullptr;
  if (!children || !find_member(*children, key)) throw FormRefused(i18n::Message::character_unknown_key, std::string(name));
  return key;
}

// One entry per skill in skills() order. A skill is level 1 and selected when any source granted
// it, so a skill granted twice is still one entry.
json skill_levels_from(std::span<const std::string_view> granted) {
  json skills = json::array();
  for (const SkillInfo& skill : dnd::skills()) {
    bool has = std::find(granted.begin(), granted.end(), skill.slug) != granted.end();
    skills.push_back({{"slug", skill.slug}, {"ability", skill.ability}, {"level", has ? 1 : 0}, {"selected", has}});
  }
  return skills;
}

// A linear scan keeps the list free of repeats; entries that are not strings never match.
void add_unique(json& list, std::string_view value) {
  for (const json& v : list) {
    if (v.is_string() && v.get_ref<const std::string&>() == value) return;
  }
  list.push_back(value);
}

}  // namespace

// Validates the form, writes the base fields, adds the edition's origin fields, merges every
// origin's grants, fills the starting defaults, and hands the result to recompute_record. Invalid
// input throws std::invalid_argument or FormRefused, and no record is returned.
json create_record(Edition edition, const json& form, std::string_view locale) {
  if (!form.is_object()) throw std::invalid_argument("character");
  std::string name = checked_name(form);
  const json& classes_table = edition == Edition::dnd5 ? dnd5_table() : dnd2024_table();
  // The alignment is checked against the dnd2024 table for both editions, while the class uses the
  // edition's own table.
  std::string alignment = checked_key(form, "alignment", dnd2024_table(), "alignments");
  std::string main_class = checked_key(form, "main_class", classes_table, "classes");
  // The form may leave the class unset; a fighter needs no further choices.
  if (main_class.empty() || !find_class(main_class)) main_class = "fighter";
  // The fallback leaves main_class naming a row in k_classes, so this dereference never meets
  // nullptr.
  const ClassInfo& info = *find_class(main_class);

  json record = json::object();
  record["name"] = name;
  record["alignment"] = alignment.empty() ? "neutral" : alignment;
  record["main_class"] = main_class;
  record["classes"] = {{main_class, 1}};
  record["subclasses"] = {{main_class, nullptr}};
  record["level"] = 1;
  bool skip_guide = false;
  if (const json* skip = find_member(form, "skip_guide"); skip && skip->is_boolean()) skip_guide = skip->get<bool>();
  // guide_step is null when the guide is skipped and 1 otherwise. A skip_guide that is not a
  // boolean is ignored.
  record["guide_step"] = skip_guide ? json(nullptr) : json(1);

  json abilities = json::object();
  // Every ability starts at 10; origin increases are added on top further down.
  for (std::string_view ability : k_abilities) abilities[std::string(ability)] = 10;
  std::vector<std::string_view> granted_skills;
  int any_skills = 0;
  json languages = json::array();
  json tools = json::array();
  json music = json::array();
  std::vector<const Origin*> origins;

  if (edition == Edition::dnd5) {
    std::string race = checked_key(form, "race", dnd5_table(), "races");
    std::string subrace = checked_child(form, "subrace", reference_entry(dnd5_table(), "races", race), "subraces");
    record["race"] = race.empty() ? json(nullptr) : json(race);
    record["subrace"] = subrace.empty() ? json(nullptr) : json(subrace);
    // Unset or unknown keys give nullptr here, which the merge loop skips.
    origins = {find_origin(edition, race), find_origin(edition, subrace)};
  } else {
    std::string species = checked_key(form, "species", dnd2024_table(), "species");
    const json* species_entry = reference_entry(dnd2024_table(), "species", species);
    std::string legacy = checked_child(form, "legacy", species_entry, "legacies");
    std::string size = optional_key(form, "size");
    // Without a species entry, size may be small, medium or large. Otherwise the species' own
    // sizes apply, and an unset size takes the first listed one: sizes ["medium","small"] with no
    // size gives "medium".
    json sizes = species_entry ? array_member(*species_entry, "sizes") : json{"small", "medium", "large"};
    if (!size.empty() && std::find(sizes.begin(), sizes.end(), json(size)) == sizes.end()) {
      throw FormRefused(i18n::Message::character_unknown_key, "size");
    }
    if (size.empty()) size = !sizes.empty() && sizes[0].is_string() ? sizes[0].get<std::string>() : "medium";
    std::string background = checked_key(form, "background", dnd2024_table(), "backgrounds");
    record["species"] = species.empty() ? json(nullptr) : json(species);
    record["legacy"] = legacy.empty() ? json(nullptr) : json(legacy);
    record["size"] = size;
    record["background"] = background;
    record["background_name"] =
        background.empty() ? "" : localized_name(reference_entry(dnd2024_table(), "backgrounds", background), locale);
    origins = {find_origin(edition, species), find_origin(edition, legacy)};

    json talents = json::object();
    if (const Background* bg = find_background(background)) {
      record["ability_boosts"] = json(std::vector<std::string>(bg->abilities.begin(), bg->abilities.end()));
      granted_skills.insert(granted_skills.end(), bg->skills.begin(), bg->skills.end());
      // The background's feat is granted only if the feat catalogue has it.
      if (find_feat(bg->feat)) talents[std::string(bg->feat)] = 1;
      if (!bg->tool.empty()) {
        const json* item = find_item(edition, bg->tool);
        (item && string_member(*item, "kind") == "music" ? music : tools).push_back(bg->tool);
      }
    }
    record["selected_talents"] = std::move(talents);
    record["selected_additional_talents"] = 0;
    record["exhaustion"] = 0;
    record["selected_feats"] = json::array();
    record["weapon_mastery"] = json::array();
    record["selected_beastforms"] = json::array();
    record["beastform"] = nullptr;
  }

  for (const Origin* origin : origins) {
    if (!origin) continue;
    for (const auto& [ability, amount] : origin->abilities) {
      // Increases add to the running value, so a +2 dex after a +1 dex from another origin gives
      // 13.
      abilities[std::string(ability)] = int_member(abilities, ability, 10) + amount;
    }
    granted_skills.insert(granted_skills.end(), origin->skills.begin(), origin->skills.end());
    any_skills += origin->any_skills;
    for (std::string_view language : origin->languages) add_unique(languages, language);
  }
  // common is added only when no origin lists a language; druidic is then added for druids without
  // a repeat.
  if (languages.empty()) languages.push_back("common");
  if (main_class == "druid") add_unique(languages, "druidic");

  record["abilities"] = abilities;
  // creation_abilities keeps the same starting scores as abilities.
  record["creation_abilities"] = abilities;
  record["skills"] = skill_levels_from(granted_skills);
  // fixed_skills keeps granted skills as listed, repeats included.
  record["fixed_skills"] = json(std::vector<std::string>(granted_skills.begin(), granted_skills.end()));
  std::span<const std::string_view> skill_list = class_skill_list(edition, info);
  // With a restricted list, the class's picks are counted here. With an empty list, they move to
  // any-skill boosts: a bard gets 0 here and any_skills + 3 below.
  record["skill_boosts_total"] = skill_list.empty() ? 0 : info.skill_count;
  record["any_skill_boosts_total"] = any_skills + (skill_list.empty() ? info.skill_count : 0);
  record["skill_boosts_list"] = json(std::vector<std::string>(skill_list.begin(), skill_list.end()));

  record["languages"] = std::move(languages);
  record["tools"] = std::move(tools);
  record["music"] = std::move(music);
  record["weapon_core_skills"] = info.martial_weapons ? json{"light", "martial"} : json{"light"};
  record["armor_proficiency"] = json(std::vector<std::string>(info.armor.begin(), info.armor.end()));
  record["weapon_skills"] = json::array();

  record["heroic_inspiration"] = false;
  record["bardic_inspiration"] = nullptr;
  record["spent_hit_dice"] = json::object();
  record["health"] = {{"current", 0}, {"max", 0}, {"temp", 0}};
  record["death_saving_throws"] = {{"success", 0}, {"failure", 0}};
  record["resistances"] = {{"vulnerability", json::array()}, {"resistance", json::array()}, {"immunity", json::array()}};
  record["conditions"] = json::array();
  record["money"] = 0;
  record["speeds"] = json::object();
  record["spent_spell_slots"] = json::object();
  record["static_spells"] = json::object();
  record["character_spells"] = json::array();
  record["features"] = json::array();
  // Runs last, so the derived values it writes come from the finished record.
  recompute_record(record, edition);
  return record;
}

}  // namespace tomewright::systems::dnd
