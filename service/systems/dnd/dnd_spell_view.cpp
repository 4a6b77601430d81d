/*
 * Builds the JSON objects that each edition's spells tab reads, from a catalogue spell and from a
 * character's stored spell entry joined with its catalogue spell. dnd5 gets a flat shape. The
 * other edition renames some fields and nests the whole catalogue view inside the character entry.
 * Missing members fall back to empty strings, zero, false or null instead of being left out,
 * except `data`.
 */
#include "systems/dnd/dnd_spell_view.h"

#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

namespace {

// Returns a copy of the member when it is present and the fallback otherwise, so optional flags
// such as "ritual" still appear as false.
json member_or(const json& object, std::string_view name, json fallback) {
  const json* value = find_member(object, name);
  return value ? *value : fallback;
}

}  // namespace

json catalogue_spell_json(Edition edition, const json& spell, std::string_view locale) {
  std::string slug = string_member(spell, "slug");
  std::string name = localized_text(member_or(spell, "name", json::object()), locale);
  int level = int_member(spell, "level", 0);
  json classes = array_member(spell, "classes");
  if (edition == Edition::dnd5) {
    // dnd5 shape: the slug serves as both id and slug, the name goes under "name" and the class
    // list under "available_for".
    return {{"id", slug}, {"slug", slug}, {"name", name}, {"level", level}, {"available_for", classes}};
  }
  // Non-dnd5 shape: the name goes under "title" and the classes under "origin_values", followed by
  // the casting details the spells tab shows.
  return {{"id", slug},
          {"slug", slug},
          {"title", name},
          {"level", level},
          {"origin_values", classes},
          {"ritual", member_or(spell, "ritual", false)},
          {"concentration", member_or(spell, "concentration", false)},
          {"time", string_member(spell, "time")},
          {"range", string_member(spell, "range")},
          {"duration", string_member(spell, "duration")},
          {"components", string_member(spell, "components")},
          {"hit", member_or(spell, "hit", false)},
          {"dc", string_member(spell, "dc")},
          {"effects", array_member(spell, "effects")},
          {"damage_up", member_or(spell, "damage_up", false)}};
}

json character_spell_json(Edition edition, const json& stored, const json& spell, std::string_view locale,
                          const json* data) {
  std::string slug = string_member(spell, "slug");
  std::string name = localized_text(member_or(spell, "name", json::object()), locale);
  // A stored entry without its own id takes the catalogue slug, so entries without a stored id
  // still get one.
  json out = {{"id", member_or(stored, "id", slug)},
              {"slug", slug},
              {"name", name},
              {"ready_to_use", member_or(stored, "ready_to_use", false)},
              {"prepared_by", member_or(stored, "prepared_by", nullptr)},
              {"notes", string_member(stored, "notes")}};
  if (edition == Edition::dnd5) {
    out["spell_id"] = slug;
    out["level"] = int_member(spell, "level", 0);
    out["spell_ability"] = member_or(stored, "spell_ability", nullptr);
  } else {
    out["feat_id"] = slug;
    // Only non-dnd5 entries embed the full catalogue view, which resolves the localized name a
    // second time with the same locale.
    out["spell"] = catalogue_spell_json(edition, spell, locale);
  }
  // The key is added only when `data` is given, so entries without it have no "data" member at all
  // rather than a null one.
  if (data) out["data"] = *data;
  return out;
}

}  // namespace tomewright::systems::dnd
