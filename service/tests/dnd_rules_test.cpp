#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "systems/dnd/dnd_health.h"
#include "systems/dnd/dnd_record.h"
#include "systems/dnd/dnd_spellcasting.h"
#include "systems/generic_system.h"
#include "systems/system.h"

namespace tomewright::systems::dnd {
namespace {

using nlohmann::json;

TEST(DndRules, AbilityModifiersAndProficiencyByLevel) {
  struct Case {
    int score, modifier;
  };
  for (Case c : {Case{1, -5}, Case{8, -1}, Case{9, -1}, Case{10, 0}, Case{11, 0}, Case{15, 2}, Case{20, 5}, Case{30, 10}}) {
    EXPECT_EQ(ability_modifier(c.score), c.modifier) << c.score;
  }
  struct Level {
    int level, bonus;
  };
  for (Level c : {Level{1, 2}, Level{4, 2}, Level{5, 3}, Level{8, 3}, Level{9, 4}, Level{13, 5}, Level{17, 6}, Level{20, 6}}) {
    EXPECT_EQ(proficiency_bonus(c.level), c.bonus) << c.level;
  }
}

json slots_json(const std::map<int, int>& slots) {
  json out = json::object();
  for (const auto& [level, count] : slots) out[std::to_string(level)] = count;
  return out;
}

TEST(DndRules, SpellSlotsPerClassAndLevel) {
  struct Case {
    Edition edition;
    std::vector<ClassLevel> classes;
    json slots;
  };
  const Case cases[] = {
      {Edition::dnd5, {{"wizard", 1, ""}}, {{"1", 2}}},
      {Edition::dnd5, {{"wizard", 5, ""}}, {{"1", 4}, {"2", 3}, {"3", 2}}},
      {Edition::dnd5, {{"cleric", 20, ""}},
       {{"1", 4}, {"2", 3}, {"3", 3}, {"4", 3}, {"5", 3}, {"6", 2}, {"7", 2}, {"8", 1}, {"9", 1}}},
      // Half casters: none at level 1 in dnd5, two slots in dnd2024.
      {Edition::dnd5, {{"paladin", 1, ""}}, json::object()},
      {Edition::dnd2024, {{"paladin", 1, ""}}, {{"1", 2}}},
      {Edition::dnd5, {{"ranger", 5, ""}}, {{"1", 4}, {"2", 2}}},
      {Edition::dnd5, {{"artificer", 1, ""}}, {{"1", 2}}},
      // Third casters only through their subclass.
      {Edition::dnd5, {{"fighter", 3, ""}}, json::object()},
      {Edition::dnd5, {{"fighter", 3, "eldritch_knight"}}, {{"1", 2}}},
      {Edition::dnd5, {{"rogue", 7, "arcane_trickster"}}, {{"1", 4}, {"2", 2}}},
      // Pact magic keeps its own slots at one level.
      {Edition::dnd5, {{"warlock", 1, ""}}, {{"1", 1}}},
      {Edition::dnd5, {{"warlock", 5, ""}}, {{"3", 2}}},
      {Edition::dnd5, {{"warlock", 17, ""}}, {{"5", 4}}},
      // Multiclass: caster levels pool (paladin 3 adds 1 in dnd5, 2 in dnd2024).
      {Edition::dnd5, {{"wizard", 3, ""}, {"paladin", 3, ""}}, {{"1", 4}, {"2", 3}}},
      {Edition::dnd2024, {{"wizard", 3, ""}, {"paladin", 3, ""}}, {{"1", 4}, {"2", 3}, {"3", 2}}},
      {Edition::dnd5, {{"wizard", 2, ""}, {"warlock", 2, ""}}, {{"1", 5}}},
      {Edition::dnd5, {{"fighter", 5, ""}, {"barbarian", 3, ""}}, json::object()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slots_json(spell_slots(c.edition, c.classes)), c.slots) << c.classes.front().key;
  }
}

TEST(DndRules, SpellClassNumbers) {
  auto wizard = spell_class_numbers(Edition::dnd5, {"wizard", 5, ""}, 3);
  EXPECT_EQ(wizard.cantrips, 4);
  EXPECT_EQ(wizard.prepared, 8);
  EXPECT_FALSE(wizard.known);
  EXPECT_EQ(wizard.max_spell_level, 3);
  auto bard = spell_class_numbers(Edition::dnd5, {"bard", 1, ""}, 3);
  EXPECT_EQ(bard.known, 4);
  EXPECT_EQ(bard.cantrips, 2);
  auto paladin = spell_class_numbers(Edition::dnd2024, {"paladin", 5, ""}, 2);
  EXPECT_EQ(paladin.prepared, 6);
  EXPECT_EQ(paladin.max_spell_level, 2);
  auto warlock = spell_class_numbers(Edition::dnd2024, {"warlock", 11, ""}, 4);
  EXPECT_EQ(warlock.max_spell_level, 5);
  EXPECT_EQ(warlock.cantrips, 4);
}

json with_health(int current, int max, int temp, int success = 0, int failure = 0) {
  return {{"health", {{"current", current}, {"max", max}, {"temp", temp}}},
          {"death_saving_throws", {{"success", success}, {"failure", failure}}}};
}

TEST(DndRules, DamageAndHealing) {
  struct Case {
    const char* what;
    json before;
    long long value;
    json health;
    json saves;
  };
  const Case cases[] = {
      {"temporary first", with_health(10, 20, 5), -3, {{"current", 10}, {"max", 20}, {"temp", 2}},
       {{"success", 0}, {"failure", 0}}},
      {"temporary then current", with_health(10, 20, 5), -8, {{"current", 7}, {"max", 20}, {"temp", 0}},
       {{"success", 0}, {"failure", 0}}},
      {"down to zero", with_health(10, 20, 0), -15, {{"current", 0}, {"max", 20}, {"temp", 0}},
       {{"success", 0}, {"failure", 0}}},
      {"massive damage kills", with_health(10, 20, 0), -30, {{"current", 0}, {"max", 20}, {"temp", 0}},
       {{"success", 0}, {"failure", 3}}},
      {"damage at zero fails a save", with_health(0, 20, 0, 2, 1), -4, {{"current", 0}, {"max", 20}, {"temp", 0}},
       {{"success", 2}, {"failure", 2}}},
      {"healing caps at max", with_health(15, 20, 0), 10, {{"current", 20}, {"max", 20}, {"temp", 0}},
       {{"success", 0}, {"failure", 0}}},
      {"healing at zero wakes", with_health(0, 20, 0, 1, 2), 3, {{"current", 3}, {"max", 20}, {"temp", 0}},
       {{"success", 0}, {"failure", 0}}},
      {"the dead stay dead", with_health(0, 20, 0, 0, 3), 3, {{"current", 0}, {"max", 20}, {"temp", 0}},
       {{"success", 0}, {"failure", 3}}},
      {"zero changes nothing", with_health(7, 20, 1), 0, {{"current", 7}, {"max", 20}, {"temp", 1}},
       {{"success", 0}, {"failure", 0}}},
      // Odd members read as zero, so any damage is as large as the maximum.
      {"odd members read as zero", json{{"health", "x"}}, -5, {{"current", 0}, {"max", 0}, {"temp", 0}},
       {{"success", 0}, {"failure", 3}}},
  };
  for (const Case& c : cases) {
    json record = c.before;
    apply_hit_points(record, c.value);
    EXPECT_EQ(record["health"], c.health) << c.what;
    EXPECT_EQ(record["death_saving_throws"], c.saves) << c.what;
  }
}

TEST(DndRules, ShortRestSpendsHitDiceAndLongRestRestores) {
  json record = with_health(5, 30, 0);
  record["hit_dice"] = {{"10", 3}, {"8", 1}};
  record["spent_hit_dice"] = {{"10", 1}};
  record["modifiers"] = {{"con", 2}};
  record["classes"] = {{"warlock", 2}};
  record["spent_spell_slots"] = {{"1", 2}};
  DieRoller fours = [](int) { return 4; };
  // Asks for more d10 than are left: only the two remaining are spent.
  apply_rest(record, Edition::dnd2024, RestKind::short_rest, {{10, 5}}, &fours);
  EXPECT_EQ(record["spent_hit_dice"]["10"], 3);
  EXPECT_EQ(record["health"]["current"], 5 + 2 * 6);
  EXPECT_EQ(record["spent_spell_slots"]["1"], 0);  // pact slots come back

  record["exhaustion"] = 2;
  record["spent_spell_slots"] = {{"1", 1}, {"2", 1}};
  apply_rest(record, Edition::dnd2024, RestKind::long_rest, {}, nullptr);
  EXPECT_EQ(record["health"]["current"], 30);
  EXPECT_EQ(record["spent_hit_dice"]["10"], 1);  // half of 4 dice come back
  EXPECT_EQ(record["spent_spell_slots"], json::object());
  EXPECT_EQ(record["exhaustion"], 1);
}

json equipped(const char* kind, json info, const char* state = "equipment") {
  return {{"id", 1}, {"item_id", std::string("dnd5-") + kind}, {"name", kind}, {"kind", kind},
          {"info", std::move(info)}, {"data", json::object()}, {"states", {{state, 1}}}};
}

TEST(DndRules, ArmorClassCombinations) {
  struct Case {
    const char* what;
    const char* main_class;
    int dex, con, wis;
    json items;
    int armor_class;
  };
  json chain_mail = equipped("armor", {{"ac", 16}, {"max_dex", 0}, {"armor_skill", "heavy"}});
  json half_plate = equipped("armor", {{"ac", 15}, {"max_dex", 2}, {"armor_skill", "medium"}});
  json leather = equipped("armor", {{"ac", 11}, {"armor_skill", "light"}});
  json shield = equipped("shield", {{"ac", 2}});
  const Case cases[] = {
      {"unarmored", "fighter", 16, 10, 10, json::array(), 13},
      {"light armor adds all of dex", "fighter", 18, 10, 10, json::array({leather}), 15},
      {"medium armor caps dex", "fighter", 18, 10, 10, json::array({half_plate}), 17},
      {"heavy armor ignores dex", "fighter", 18, 10, 10, json::array({chain_mail}), 16},
      {"shield adds two", "fighter", 14, 10, 10, json::array({chain_mail, shield}), 18},
      {"barbarian unarmored adds con", "barbarian", 14, 16, 10, json::array({shield}), 17},
      {"monk unarmored adds wis", "monk", 16, 10, 16, json::array(), 16},
      {"monk loses it with a shield", "monk", 16, 10, 16, json::array({shield}), 15},
  };
  for (const Case& c : cases) {
    json record = create_record(Edition::dnd5, {{"name", "A"}, {"main_class", c.main_class}}, "en");
    record["abilities"]["dex"] = c.dex;
    record["abilities"]["con"] = c.con;
    record["abilities"]["wis"] = c.wis;
    record["items_in_use"] = c.items;
    recompute_record(record, Edition::dnd5);
    EXPECT_EQ(record["armor_class"], c.armor_class) << c.what;
  }
}

TEST(DndRules, SkillsSavesAndBoosts) {
  json record = create_record(Edition::dnd2024,
                              {{"name", "A"}, {"species", "elf"}, {"background", "sage"}, {"main_class", "rogue"}}, "en");
  // Sage gives arcana and history, the elf perception; a rogue learns four more.
  EXPECT_EQ(record["skill_boosts"], 4);
  EXPECT_EQ(record["ability_boosts"], json({"con", "int", "wis"}));
  record["abilities"] = {{"str", 8}, {"dex", 16}, {"con", 12}, {"int", 14}, {"wis", 10}, {"cha", 10}};
  record["selected_skills"] = {{"stealth", 2}, {"acrobatics", 1}, {"arcana", 1}, {"history", 1}, {"perception", 1}};
  recompute_record(record, Edition::dnd2024);
  EXPECT_FALSE(record.contains("selected_skills"));
  EXPECT_FALSE(record.contains("ability_boosts"));
  std::map<std::string, int> modifiers;
  for (const json& skill : record["skills"]) modifiers[skill["slug"]] = skill["modifier"];
  EXPECT_EQ(modifiers["stealth"], 3 + 4);   // expertise doubles the bonus
  EXPECT_EQ(modifiers["acrobatics"], 3 + 2);
  EXPECT_EQ(modifiers["athletics"], -1);
  EXPECT_EQ(record["skill_boosts"], 2);
  EXPECT_EQ(record["save_dc"]["dex"], 5);  // rogue saves: dex and int
  EXPECT_EQ(record["save_dc"]["int"], 4);
  EXPECT_EQ(record["save_dc"]["str"], -1);

  // Exhaustion lowers every d20 test by 2 per level and speed by 5.
  record["exhaustion"] = 2;
  recompute_record(record, Edition::dnd2024);
  EXPECT_EQ(record["save_dc"]["dex"], 1);
  EXPECT_EQ(record["speed"], 20);
}

TEST(DndRules, LevelsRaiseHitPointsAndGrantImprovements) {
  json record = create_record(Edition::dnd5, {{"name", "A"}, {"race", "dwarf"}, {"subrace", "hill_dwarf"},
                                              {"main_class", "fighter"}}, "en");
  // con 12 (+1), hill dwarf +1 per level: 10 + 1 + 1.
  EXPECT_EQ(record["health"], json({{"current", 12}, {"max", 12}, {"temp", 0}}));
  EXPECT_EQ(record["hit_dice"], json({{"10", 1}}));
  EXPECT_EQ(record["speed"], 25);
  record["health"]["current"] = 4;
  record["classes"] = {{"fighter", 4}, {"wizard", 1}};
  recompute_record(record, Edition::dnd5);
  EXPECT_EQ(record["level"], 5);
  EXPECT_EQ(record["proficiency_bonus"], 3);
  // Three fighter levels at 6+1+1 and a wizard level at 4+1+1 join the maximum and heal by as much.
  EXPECT_EQ(record["health"]["max"], 12 + 3 * 8 + 6);
  EXPECT_EQ(record["health"]["current"], 4 + 3 * 8 + 6);
  EXPECT_EQ(record["hit_dice"], json({{"10", 4}, {"6", 1}}));
  EXPECT_EQ(record["leveling_ability_boosts"], 2);
  EXPECT_EQ(record["spell_classes"]["wizard"]["save_dc"], 8 + 3 + 0);
  record["abilities"]["str"] = record["abilities"]["str"].get<int>() + 2;
  recompute_record(record, Edition::dnd5);
  EXPECT_EQ(record["leveling_ability_boosts"], 0);
}

TEST(DndRules, CreationRefusesUnknownKeys) {
  auto refused = [](Edition edition, json form) {
    try {
      create_record(edition, form, "en");
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(refused(Edition::dnd5, {{"name", "A"}, {"race", "orc"}}), "race");
  EXPECT_EQ(refused(Edition::dnd5, {{"name", "A"}, {"race", "elf"}, {"subrace", "hill_dwarf"}}), "subrace");
  EXPECT_EQ(refused(Edition::dnd2024, {{"name", "A"}, {"species", "dwarf"}, {"size", "medium"}}), "size");
  EXPECT_EQ(refused(Edition::dnd2024, {{"name", "A"}, {"background", 5}}), "background");
  EXPECT_EQ(refused(Edition::dnd2024, {{"name", "A"}, {"alignment", "chaotic"}}), "alignment");
  EXPECT_EQ(refused(Edition::dnd2024, {{"name", "  "}}), "character.name");
  EXPECT_EQ(refused(Edition::dnd2024, {{"species", "human"}}), "character.name");
  EXPECT_EQ(refused(Edition::dnd5, {{"name", "A"}, {"race", nullptr}, {"subrace", ""}}), "");
}

}  // namespace
}  // namespace tomewright::systems::dnd
