#include <gtest/gtest.h>

#include <algorithm>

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
      // Pact magic keeps its own slots, apart from these.
      {Edition::dnd5, {{"warlock", 5, ""}}, json::object()},
      // Multiclass: caster levels pool (paladin 3 adds 1 in dnd5, 2 in dnd2024).
      {Edition::dnd5, {{"wizard", 3, ""}, {"paladin", 3, ""}}, {{"1", 4}, {"2", 3}}},
      {Edition::dnd2024, {{"wizard", 3, ""}, {"paladin", 3, ""}}, {{"1", 4}, {"2", 3}, {"3", 2}}},
      {Edition::dnd5, {{"wizard", 2, ""}, {"warlock", 2, ""}}, {{"1", 3}}},
      {Edition::dnd5, {{"fighter", 5, ""}, {"barbarian", 3, ""}}, json::object()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slots_json(spell_slots(c.edition, c.classes)), c.slots) << c.classes.front().key;
  }
}

TEST(DndRules, PactSlotsAndMysticArcanumByWarlockLevel) {
  struct Case {
    int level, count, slot_level;
    std::vector<int> arcanum;
  };
  for (const Case& c : {Case{1, 1, 1, {}}, Case{5, 2, 3, {}}, Case{11, 3, 5, {6}}, Case{14, 3, 5, {6, 7}},
                        Case{17, 4, 5, {6, 7, 8, 9}}}) {
    EXPECT_EQ(pact_slots(c.level).count, c.count) << c.level;
    EXPECT_EQ(pact_slots(c.level).level, c.slot_level) << c.level;
    EXPECT_EQ(mystic_arcanum_levels(c.level), c.arcanum) << c.level;
  }
  // On the record the pact slots and the arcanum have members of their own,
  // and the arcanum raises the level of spells the warlock may learn.
  json record = create_record(Edition::dnd2024, {{"name", "W"}, {"main_class", "warlock"}}, "en");
  record["classes"] = {{"warlock", 13}};
  record["subclasses"] = {{"warlock", "fiend_patron"}};
  recompute_record(record, Edition::dnd2024);
  EXPECT_EQ(record["spells_slots"], json::object());
  EXPECT_EQ(record["pact_slots"], json({{"level", 5}, {"count", 3}}));
  EXPECT_EQ(record["mystic_arcanum"], json({{"6", 1}, {"7", 1}}));
  EXPECT_EQ(record["available_spell_level"], 7);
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
  // Third casters: the Arcane Trickster knows Mage Hand on top of the Eldritch Knight's cantrips.
  struct Third {
    Edition edition;
    const char* key;
    const char* subclass;
    int level, cantrips;
  };
  for (const Third& c : {Third{Edition::dnd5, "rogue", "arcane_trickster", 3, 3},
                         Third{Edition::dnd2024, "rogue", "arcane_trickster", 10, 4},
                         Third{Edition::dnd5, "fighter", "eldritch_knight", 3, 2},
                         Third{Edition::dnd5, "fighter", "eldritch_knight", 10, 3}}) {
    EXPECT_EQ(spell_class_numbers(c.edition, {c.key, c.level, c.subclass}, 2).cantrips, c.cantrips)
        << c.subclass << " " << c.level;
  }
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
      {"a hit on the stable adds a failure and the successes start over", with_health(0, 20, 0, 3, 1), -2,
       {{"current", 0}, {"max", 20}, {"temp", 0}}, {{"success", 0}, {"failure", 2}}},
      {"zero changes nothing", with_health(7, 20, 1), 0, {{"current", 7}, {"max", 20}, {"temp", 1}},
       {{"success", 0}, {"failure", 0}}},
      // Odd members read as zero, so any damage is as large as the maximum.
      {"odd members read as zero", json{{"health", "x"}}, -5, {{"current", 0}, {"max", 0}, {"temp", 0}},
       {{"success", 0}, {"failure", 3}}},
  };
  for (const Case& c : cases) {
    json record = c.before;
    EXPECT_TRUE(apply_hit_points(record, c.value)) << c.what;
    EXPECT_EQ(record["health"], c.health) << c.what;
    EXPECT_EQ(record["death_saving_throws"], c.saves) << c.what;
  }
  // Damage to the dead is refused and changes nothing.
  json dead = with_health(0, 20, 4, 1, 3);
  EXPECT_FALSE(apply_hit_points(dead, -5));
  EXPECT_EQ(dead, with_health(0, 20, 4, 1, 3));
}

TEST(DndRules, ShortRestSpendsHitDiceAndLongRestRestores) {
  json record = with_health(5, 30, 0);
  record["hit_dice"] = {{"10", 3}, {"8", 1}};
  record["spent_hit_dice"] = {{"10", 1}};
  record["modifiers"] = {{"con", 2}};
  record["classes"] = {{"warlock", 2}, {"wizard", 1}};
  record["spent_spell_slots"] = {{"1", 2}};
  record["spent_pact_slots"] = 2;
  record["spent_mystic_arcanum"] = {{"6", 1}};
  DieRoller fours = [](int) { return 4; };
  // Asks for more d10 than are left: only the two remaining are spent.
  apply_rest(record, Edition::dnd2024, RestKind::short_rest, {{10, 5}}, &fours);
  EXPECT_EQ(record["spent_hit_dice"]["10"], 3);
  EXPECT_EQ(record["health"]["current"], 5 + 2 * 6);
  // Only the pact slots come back: the wizard's slot and the arcanum wait for a long rest.
  EXPECT_EQ(record["spent_pact_slots"], 0);
  EXPECT_EQ(record["spent_spell_slots"]["1"], 2);
  EXPECT_EQ(record["spent_mystic_arcanum"]["6"], 1);

  record["exhaustion"] = 2;
  record["spent_spell_slots"] = {{"1", 1}, {"2", 1}};
  json dnd5 = record;
  apply_rest(record, Edition::dnd2024, RestKind::long_rest, {}, nullptr);
  EXPECT_EQ(record["health"]["current"], 30);
  EXPECT_EQ(record["spent_hit_dice"]["10"], 0);  // dnd2024: every spent die comes back
  EXPECT_EQ(record["spent_spell_slots"], json::object());
  EXPECT_EQ(record["spent_mystic_arcanum"], json::object());
  EXPECT_EQ(record["exhaustion"], 1);

  // dnd5: half of the 4 dice, at least one.
  apply_rest(dnd5, Edition::dnd5, RestKind::long_rest, {}, nullptr);
  EXPECT_EQ(dnd5["spent_hit_dice"]["10"], 1);
  json one_die = with_health(1, 10, 0);
  one_die["hit_dice"] = {{"10", 1}};
  one_die["spent_hit_dice"] = {{"10", 1}};
  apply_rest(one_die, Edition::dnd5, RestKind::long_rest, {}, nullptr);
  EXPECT_EQ(one_die["spent_hit_dice"]["10"], 0);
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
      {"heavy armor ignores a dex penalty", "fighter", 8, 10, 10, json::array({chain_mail}), 16},
      {"medium armor keeps a dex penalty", "fighter", 8, 10, 10, json::array({half_plate}), 14},
      {"shield adds two", "fighter", 14, 10, 10, json::array({chain_mail, shield}), 18},
      {"barbarian unarmored adds con", "barbarian", 14, 16, 10, json::array({shield}), 17},
      {"monk unarmored adds wis", "monk", 16, 10, 16, json::array(), 16},
      {"monk loses it with a shield", "monk", 16, 10, 16, json::array({shield}), 15},
      {"barbarian-monk takes the better", "barbarian", 14, 12, 18, json::array(), 16},
  };
  for (const Case& c : cases) {
    json record = create_record(Edition::dnd5, {{"name", "A"}, {"main_class", c.main_class}}, "en");
    record["abilities"]["dex"] = c.dex;
    record["abilities"]["con"] = c.con;
    record["abilities"]["wis"] = c.wis;
    record["items_in_use"] = c.items;
    if (std::string_view(c.what) == "barbarian-monk takes the better") record["classes"]["monk"] = 1;
    recompute_record(record, Edition::dnd5);
    EXPECT_EQ(record["armor_class"], c.armor_class) << c.what;
  }
}

TEST(DndRules, DraconicSorcererArmorAndHitPoints) {
  struct Case {
    Edition edition;
    const char* subclass;
    int armor_class, extra_hit_points;
  };
  // Dex 14 (+2), Cha 16 (+3), Con 10: 2024 gives 10 + Dex + Cha, 2014 13 + Dex;
  // both add one hit point per sorcerer level.
  for (const Case& c : {Case{Edition::dnd2024, "draconic_sorcery", 15, 5}, Case{Edition::dnd5, "draconic_bloodline", 15, 5},
                        Case{Edition::dnd2024, "", 12, 0}}) {
    json record = create_record(c.edition, {{"name", "S"}, {"main_class", "sorcerer"}}, "en");
    record["abilities"]["dex"] = 14;
    record["abilities"]["cha"] = 16;
    record["classes"] = {{"sorcerer", 5}};
    record["subclasses"] = {{"sorcerer", c.subclass[0] ? json(c.subclass) : json(nullptr)}};
    recompute_record(record, c.edition);
    EXPECT_EQ(record["armor_class"], c.armor_class) << c.subclass;
    EXPECT_EQ(record["health"]["max"], 6 + 4 * 4 + c.extra_hit_points) << c.subclass;
  }
  // Not 10 + Dex + Cha in 2014: Cha 20 would give more than 13 + Dex.
  json bloodline = create_record(Edition::dnd5, {{"name", "S"}, {"main_class", "sorcerer"}}, "en");
  bloodline["abilities"]["cha"] = 20;
  bloodline["subclasses"] = {{"sorcerer", "draconic_bloodline"}};
  recompute_record(bloodline, Edition::dnd5);
  EXPECT_EQ(bloodline["armor_class"], 13);
}

TEST(DndRules, WildShapeUsesTheBeastsArmorClass) {
  json druid = create_record(Edition::dnd2024, {{"name", "D"}, {"main_class", "druid"}}, "en");
  druid["abilities"]["dex"] = 18;
  druid["abilities"]["wis"] = 16;
  druid["classes"] = {{"druid", 3}};
  druid["subclasses"] = {{"druid", "circle_of_the_land"}};
  druid["beastform"] = "boar";
  recompute_record(druid, Edition::dnd2024);
  EXPECT_EQ(druid["armor_class"], 11);  // the boar's, though the druid's own is 14
  // The Circle of the Moon may use 13 + Wisdom when that is higher.
  druid["subclasses"] = {{"druid", "circle_of_the_moon"}};
  recompute_record(druid, Edition::dnd2024);
  EXPECT_EQ(druid["armor_class"], 16);
}

const json* attack_named(const json& record, std::string_view name) {
  for (const json& attack : record["attacks"]) {
    if (attack["name"] == name) return &attack;
  }
  return nullptr;
}

json weapon(const char* name, json info, int in_hands) {
  return {{"id", name}, {"item_id", std::string("dnd2024-") + name}, {"name", name}, {"kind", "weapon"},
          {"info", std::move(info)}, {"data", json::object()}, {"states", {{"hands", in_hands}}}};
}

TEST(DndRules, FightingStylesChangeTheAttacks) {
  json longbow = weapon("longbow", {{"type", "range"}, {"damage", "1d8"}, {"weapon_skill", "martial"},
                                    {"caption", {{"two_handed", true}}}}, 0);
  json longsword = weapon("longsword", {{"type", "melee"}, {"damage", "1d8"}, {"weapon_skill", "martial"},
                                        {"caption", {{"versatile", true}}}}, 1);
  json greatsword = weapon("greatsword", {{"type", "melee"}, {"damage", "2d6"}, {"weapon_skill", "martial"},
                                          {"caption", {{"two_handed", true}, {"heavy", true}}}}, 0);
  json dagger = weapon("dagger", {{"type", "thrown"}, {"damage", "1d4"}, {"weapon_skill", "light"},
                                  {"caption", {{"light", true}}}}, 1);
  auto fighter = [&](Edition edition, const char* style, json items) {
    json record = create_record(edition, {{"name", "F"}, {"main_class", "fighter"}}, "en");
    record["abilities"]["str"] = 16;
    record["abilities"]["dex"] = 14;
    record["items_in_use"] = std::move(items);
    recompute_record(record, edition);
    for (json& f : record["features"]) {
      if (f["slug"] == "fighter_fighting_style") f["value"] = style;
    }
    recompute_record(record, edition);
    return record;
  };
  // Str +3, Dex +2, proficiency +2.
  json archer = fighter(Edition::dnd2024, "archery", json::array({longbow, longsword}));
  EXPECT_EQ((*attack_named(archer, "longbow"))["attack_bonus"], 2 + 2 + 2);
  EXPECT_EQ((*attack_named(archer, "longsword"))["attack_bonus"], 3 + 2);  // melee: no change

  json duelist = fighter(Edition::dnd5, "dueling", json::array({longsword, greatsword}));
  EXPECT_EQ((*attack_named(duelist, "longsword"))["damage_bonus"], 3 + 2);
  EXPECT_EQ((*attack_named(duelist, "greatsword"))["damage_bonus"], 3);  // not in hand, two-handed
  // A second weapon in hand ends Dueling.
  json two_weapons = fighter(Edition::dnd2024, "dueling", json::array({longsword, dagger}));
  EXPECT_EQ((*attack_named(two_weapons, "longsword"))["damage_bonus"], 3);

  json great_2014 = fighter(Edition::dnd5, "great_weapon_fighting", json::array({greatsword, longbow}));
  json great_2024 = fighter(Edition::dnd2024, "great_weapon_fighting", json::array({greatsword, longbow}));
  ASSERT_EQ((*attack_named(great_2014, "greatsword"))["features"].size(), 1u);
  EXPECT_NE((*attack_named(great_2014, "greatsword"))["features"][0]["en"].get<std::string>().find("reroll"),
            std::string::npos);
  EXPECT_NE((*attack_named(great_2024, "greatsword"))["features"][0]["en"].get<std::string>().find("counts as 3"),
            std::string::npos);
  EXPECT_TRUE((*attack_named(great_2024, "longbow"))["features"].empty());  // a ranged weapon
  EXPECT_EQ((*attack_named(great_2024, "greatsword"))["damage_bonus"], 3);

  // The dnd2024 proficiencies tab ticks styles as feats.
  json ticked = create_record(Edition::dnd2024, {{"name", "F"}, {"main_class", "fighter"}}, "en");
  ticked["abilities"]["dex"] = 14;
  ticked["selected_feats"] = {"archery"};
  ticked["items_in_use"] = json::array({longbow});
  recompute_record(ticked, Edition::dnd2024);
  EXPECT_EQ((*attack_named(ticked, "longbow"))["attack_bonus"], 2 + 2 + 2);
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

  // Exhaustion lowers every d20 test by 2 per level, plain ability checks too, and speed by 5.
  record["exhaustion"] = 2;
  recompute_record(record, Edition::dnd2024);
  EXPECT_EQ(record["save_dc"]["dex"], 1);
  EXPECT_EQ(record["speed"], 20);
  const GameSystem* system = find_system("dnd2024");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->modifier(record, CheckKind::attribute, "dex"), 3 - 4);
  EXPECT_EQ(record["modifiers"]["dex"], 3);  // the sheet's bare modifier, which AC and the rest build on
  EXPECT_EQ(find_system("dnd5")->modifier(record, CheckKind::attribute, "dex"), 3);

  // The sixth level kills: no hit points, every death save failed, and damage is refused.
  record["exhaustion"] = 6;
  recompute_record(record, Edition::dnd2024);
  EXPECT_EQ(record["health"]["current"], 0);
  EXPECT_EQ(record["death_saving_throws"], json({{"success", 0}, {"failure", 3}}));
  EXPECT_TRUE(is_dead(record));
  EXPECT_FALSE(apply_hit_points(record, -1));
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

TEST(DndRules, ClassLevelsNeedSubclassesAndAtMostTwentyLevels) {
  struct Case {
    const char* what;
    Edition edition;
    json classes, subclasses;
    std::optional<i18n::Message> refusal;
  };
  const Case cases[] = {
      {"below the subclass level", Edition::dnd2024, {{"fighter", 2}}, {{"fighter", nullptr}}, std::nullopt},
      {"at it without one", Edition::dnd2024, {{"fighter", 3}}, {{"fighter", nullptr}},
       i18n::Message::dnd_subclass_missing},
      {"at it with one", Edition::dnd2024, {{"fighter", 3}}, {{"fighter", "champion"}}, std::nullopt},
      {"a 2014 cleric chooses at level 1", Edition::dnd5, {{"fighter", 1}, {"cleric", 1}}, {{"fighter", nullptr}},
       i18n::Message::dnd_subclass_missing},
      {"a 2024 cleric at level 1 need not", Edition::dnd2024, {{"fighter", 1}, {"cleric", 1}}, json::object(),
       std::nullopt},
      {"twenty in all", Edition::dnd2024, {{"fighter", 10}, {"wizard", 10}},
       {{"fighter", "champion"}, {"wizard", "evoker"}}, std::nullopt},
      {"more than twenty in all", Edition::dnd2024, {{"fighter", 15}, {"wizard", 10}},
       {{"fighter", "champion"}, {"wizard", "evoker"}}, i18n::Message::dnd_level_limit},
  };
  for (const Case& c : cases) {
    json record = {{"main_class", "fighter"}, {"classes", c.classes}, {"subclasses", c.subclasses}};
    EXPECT_EQ(class_levels_refusal(record, c.edition), c.refusal) << c.what;
  }
}

TEST(DndRules, OriginAndClassData) {
  // The 2024 Wood Elf is faster than other elves.
  json wood_elf = create_record(Edition::dnd2024, {{"name", "E"}, {"species", "elf"}, {"legacy", "wood_elf"}}, "en");
  EXPECT_EQ(wood_elf["speed"], 35);
  // The 2014 fighter and wizard choose from shorter lists than the 2024 ones.
  json fighter_2014 = create_record(Edition::dnd5, {{"name", "F"}, {"main_class", "fighter"}}, "en");
  json fighter_2024 = create_record(Edition::dnd2024, {{"name", "F"}, {"main_class", "fighter"}}, "en");
  auto listed = [](const json& record, const char* skill) {
    const json& list = record["skill_boosts_list"];
    return std::find(list.begin(), list.end(), json(skill)) != list.end();
  };
  EXPECT_FALSE(listed(fighter_2014, "persuasion"));
  EXPECT_TRUE(listed(fighter_2014, "intimidation"));
  EXPECT_TRUE(listed(fighter_2024, "persuasion"));
  EXPECT_FALSE(listed(create_record(Edition::dnd5, {{"name", "W"}, {"main_class", "wizard"}}, "en"), "nature"));

  // A background whose own origin feat the SRD lacks gets the nearest one and says so.
  struct Background {
    const char* key;
    const char* feat;
    const char* note;  // in the feat's English text
  };
  for (const Background& b : {Background{"farmer", "savage_attacker", "Tough feat"},
                              Background{"acolyte", "magic_initiate", "list: cleric"},
                              Background{"hermit", "magic_initiate", "Healer feat"},
                              Background{"soldier", "savage_attacker", ""}}) {
    json record = create_record(Edition::dnd2024, {{"name", "B"}, {"background", b.key}}, "en");
    EXPECT_EQ(record["selected_talents"], json({{b.feat, 1}})) << b.key;
    std::string text;
    for (const json& f : record["features"]) {
      if (f["slug"] == b.feat) text = f["description"];
    }
    ASSERT_FALSE(text.empty()) << b.key;
    if (b.note[0]) {
      EXPECT_NE(text.find(b.note), std::string::npos) << b.key << ": " << text;
    } else {
      EXPECT_EQ(text.find("SRD"), std::string::npos) << b.key << ": " << text;
    }
  }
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
