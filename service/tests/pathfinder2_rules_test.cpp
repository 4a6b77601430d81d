/*
 * Exercises the Pathfinder 2 game system through its helper functions and the registered
 * GameSystem. It covers rank tables, derived record numbers, armour and hit points, companions,
 * spell slots, feat slots and refusals, boosts, update checks, features, and finally the HTTP
 * update route of a running service. Most tests build a record with created, change it with
 * at_level or with_scores, and read members back after recompute. Each expected number therefore
 * depends on create and recompute filling the same members, and the inline cases are written so
 * those numbers can be traced by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "character_calls.h"
#include "service_fixture.h"
#include "systems/pathfinder2/pathfinder2_catalogue.h"
#include "systems/pathfinder2/pathfinder2_feat_slots.h"
#include "systems/pathfinder2/pathfinder2_features.h"
#include "systems/pathfinder2/pathfinder2_rules.h"
#include "systems/system.h"

namespace tomewright::systems::pathfinder2 {
namespace {

using nlohmann::json;
using i18n::Message;

// Every test assumes find_system returns the pathfinder2 system; the pointer is dereferenced
// without a check.
const GameSystem& pf2() { return *find_system("pathfinder2"); }

json created(json form) {
  // A default name is added only when the form has none, so callers that pass a name keep it.
  if (!form.contains("name")) form["name"] = "Hero";
  return pf2().create(form, "en");
}

json at_level(json record, int level) {
  // The record arrives by value, so the caller's copy is unchanged; recompute runs after the level
  // change so derived members match the new level.
  record["level"] = level;
  pf2().recompute(record);
  return record;
}

json with_scores(json record, json scores) {
  // Only the named scores are overwritten; other abilities stay as created before recompute.
  for (auto& [key, value] : scores.items()) record["abilities"][key] = value;
  pf2().recompute(record);
  return record;
}

json item(const char* slug, const char* kind, json info, int hands = 1) {
  // Every item gets id 1 and an item_id prefixed with pathfinder2-; the hands count goes into
  // states, and a value of 0 is used below to make an attack read as not ready.
  return {{"id", 1}, {"item_id", std::string("pathfinder2-") + slug}, {"name", slug}, {"kind", kind},
          {"info", std::move(info)}, {"states", {{"hands", hands}}}};
}

// Heavy armour with a Dexterity cap of 0 and a Strength requirement of 18, shared by the met and
// short Strength cases.
json full_plate() { return item("full_plate", "armor", {{"armor_skill", "heavy"}, {"ac", 6}, {"max_dex", 0}, {"str_req", 18}}); }

TEST(Pathfinder2Rules, RanksFollowEachClassByLevel) {
  struct Case {
    const char* klass;
    const char* subclass;
    int level;
    int perception, class_dc, spellcasting;
  };
  // Each row gives class, subclass and level, then the expected perception, class DC and
  // spellcasting ranks; a spellcasting rank of 0 marks a class that casts nothing, as in the
  // fighter, rogue and ranger rows.
  const Case cases[] = {
      {"fighter", "", 1, 2, 1, 0},  {"fighter", "", 7, 3, 1, 0},  {"fighter", "", 15, 3, 2, 0},
      {"fighter", "", 19, 3, 3, 0}, {"rogue", "", 13, 4, 2, 0},   {"ranger", "", 15, 4, 2, 0},
      {"wizard", "", 1, 1, 1, 1},   {"wizard", "", 7, 1, 1, 2},   {"wizard", "", 11, 2, 1, 2},
      {"wizard", "", 15, 2, 1, 3},  {"wizard", "", 19, 2, 1, 4},  {"bard", "", 11, 3, 1, 2},
      {"cleric", "cloistered_cleric", 7, 2, 1, 2},                {"cleric", "warpriest", 7, 2, 1, 1},
      {"cleric", "warpriest", 19, 2, 1, 3},                       {"druid", "", 3, 2, 1, 1},
  };
  for (const Case& c : cases) {
    const ClassRules* rules = find_class(c.klass);
    ASSERT_NE(rules, nullptr) << c.klass;
    EXPECT_EQ(rank_at(rules->perception, rules->perception_steps, c.level), c.perception) << c.klass << c.level;
    // Class DC starts from rank 1 and applies the class's steps, whereas perception starts from
    // the class's own base rank.
    EXPECT_EQ(rank_at(1, rules->class_dc_steps, c.level), c.class_dc) << c.klass << c.level;
    // The subclass matters here: at level 7 a cloistered cleric reaches rank 2 while a warpriest
    // is still at 1.
    EXPECT_EQ(spellcasting_rank(c.klass, c.subclass, c.level), c.spellcasting) << c.klass << c.subclass << c.level;
  }
  // Untrained adds nothing, else twice the rank plus the level.
  EXPECT_EQ(proficiency(0, 9), 0);
  // Worked: rank 1 at level 1 gives 2 + 1 = 3, and rank 4 at level 20 gives 8 + 20 = 28.
  EXPECT_EQ(proficiency(1, 1), 3);
  EXPECT_EQ(proficiency(4, 20), 28);
}

TEST(Pathfinder2Rules, RecordNumbersUseTheProgressions) {
  json wizard = created({{"race", "elf"}, {"main_class", "wizard"}, {"main_ability", "int"}});
  // Intelligence 18 gives a +4 modifier and Wisdom 12 gives +1; the expected values below build on
  // both.
  wizard = with_scores(wizard, {{"int", 18}, {"wis", 12}});
  struct Step {
    int level, dc, perception;
  };
  // At level 1 the DC is 10 + 4 + 2*1 + 1 = 17; at 19 it is 10 + 4 + 2*4 + 19 = 41, so the rank
  // has risen to 4. Perception at level 1 is Wis +1 plus 2*1 + 1 = 4, and at 15 it is 1 + 2*2 + 15
  // = 20.
  for (auto [level, dc, perception] : {Step{1, 17, 4}, Step{7, 25, 10}, Step{15, 35, 20}, Step{19, 41, 24}}) {
    json r = at_level(wizard, level);
    EXPECT_EQ(r["spells_info"]["spell_dc"], dc) << level;
    // In every row the spell attack is the DC less 10.
    EXPECT_EQ(r["spells_info"]["spell_attack"], dc - 10) << level;
    EXPECT_EQ(r["perception"], perception) << level;
    // Class DC stays trained for the wizard: 10 + Int 4 + 2*1 + level.
    EXPECT_EQ(r["class_dc"], 10 + 4 + 2 + level) << level;
  }
  // The player's saving-throw ranks stand; perception ignores a stored rank.
  json fighter = created({{"race", "human"}, {"main_class", "fighter"}, {"main_ability", "str"}});
  // With the player's Will rank of 3, level 7 gives 2*3 + 7 = 13.
  fighter["saving_throws"]["will"] = 3;
  // The stored perception rank of 0 is replaced; the fighter's table rank 3 at level 7, with a
  // Wisdom modifier of 0, also comes to 13.
  fighter["perception_rank"] = 0;
  fighter = at_level(fighter, 7);
  EXPECT_EQ(fighter["saving_throws_value"]["will"], 2 * 3 + 7);
  EXPECT_EQ(fighter["perception"], 2 * 3 + 7);
  // This is 10 + key modifier 1 as created + 2*1 for trained + level 7.
  EXPECT_EQ(fighter["class_dc"], 10 + 1 + 2 + 7);
}

TEST(Pathfinder2Rules, ArmorClassSpeedAndCheckPenalty) {
  json fighter = created({{"race", "human"}, {"main_class", "fighter"}, {"main_ability", "str"}});
  struct Case {
    const char* label;
    json items;
    int str, dex;
    int ac, speed, athletics_penalty;
  };
  // AC is 10 + Dex modifier capped by the armour + 3 for trained at level 1 + the armour's bonus.
  // Dex 20 (+5) is capped at 4 by leather, plate allows 0, and an unraised shield adds nothing.
  // Speed falls from 25 to 20 in plate, and to 15 with a -3 check penalty when Strength is below
  // 18.
  const Case cases[] = {
      {"nothing worn", json::array(), 10, 16, 10 + 3 + 3, 25, 0},
      {"light armour caps Dexterity",
       json::array({item("leather_armor", "armor", {{"armor_skill", "light"}, {"ac", 1}, {"max_dex", 4}, {"str_req", 10}})}),
       10, 20, 10 + 4 + 3 + 1, 25, 0},
      {"heavy armour, Strength met", json::array({full_plate()}), 18, 14, 10 + 0 + 3 + 6, 20, 0},
      {"heavy armour, Strength short", json::array({full_plate()}), 16, 14, 10 + 0 + 3 + 6, 15, -3},
      {"a shield is not raised", json::array({item("steel_shield", "shield", {{"ac", 2}})}), 10, 12, 10 + 1 + 3, 25, 0},
  };
  for (const Case& c : cases) {
    json r = fighter;
    r["items_in_use"] = c.items;
    r["abilities"]["str"] = c.str;
    r["abilities"]["dex"] = c.dex;
    pf2().recompute(r);
    EXPECT_EQ(r["armor_class"], c.ac) << c.label;
    EXPECT_EQ(r["speed"], c.speed) << c.label;
    // Integer division gives the right modifier for the even scores used here: 10 gives 0, 16
    // gives 3 and 18 gives 4.
    int str_mod = (c.str - 10) / 2;
    for (const json& skill : r["skills"]) {
      if (skill["slug"] == "athletics") {
        // Athletics is trained for the fighter (+3), so the total is Str modifier + 3 + any armour
        // check penalty.
        EXPECT_EQ(skill["total_modifier"], str_mod + 3 + c.athletics_penalty) << c.label;
      }
      if (skill["slug"] == "arcana") {
        // Arcana is untrained, and its total reads 0 whatever armour is worn.
        EXPECT_EQ(skill["total_modifier"], 0) << c.label;
      }
    }
  }
}

TEST(Pathfinder2Rules, HitPoints) {
  struct Case {
    const char* race;
    const char* klass;
    int con, level, max;
  };
  // Max HP is ancestry HP plus (class HP + Con modifier) per level. A level-5 dwarf fighter with
  // Con 14 gets 10 + (10 + 2) * 5 = 70, the level-1 elf wizard with Con 8 gets 6 + (6 - 1) = 11,
  // and the goblin bard with Con 10 gets 6 + 8 * 3 = 30.
  for (Case c : {Case{"dwarf", "fighter", 14, 5, 10 + (10 + 2) * 5}, Case{"elf", "wizard", 8, 1, 6 + (6 - 1)},
                 Case{"human", "rogue", 12, 20, 8 + (8 + 1) * 20}, Case{"goblin", "bard", 10, 3, 6 + 8 * 3}}) {
    json r = created({{"race", c.race}, {"main_class", c.klass}});
    // Con is set before at_level so that the recompute inside it uses the new score.
    r["abilities"]["con"] = c.con;
    r = at_level(r, c.level);
    EXPECT_EQ(r["health"]["max"], c.max) << c.race << " " << c.klass;
  }
}

// Who may keep which companion: the class's own grants and the feats that give one.
TEST(Pathfinder2Rules, CompanionsFollowClassesAndFeats) {
  struct Case {
    const char* klass;
    const char* subclass;
    const char* feat;
    bool familiar, animal;
  };
  // A familiar comes from the starless_shadow witch, the leaf druid or the animal_accomplice feat,
  // and an animal companion from the animal druid or the ranger's feat. The storm druid and the
  // plain fighter get neither, and no case allows a pet.
  for (Case c : {Case{"witch", "starless_shadow", "", true, false}, Case{"druid", "leaf", "", true, false},
                 Case{"druid", "animal", "", false, true}, Case{"druid", "storm", "", false, false},
                 Case{"ranger", "", "animal_companion", false, true}, Case{"fighter", "", "", false, false},
                 Case{"fighter", "", "animal_accomplice", true, false}}) {
    json form = {{"race", "gnome"}, {"main_class", c.klass}};
    // An empty subclass or feat string means none and is detected by its first character.
    if (*c.subclass) form["subclass"] = c.subclass;
    json r = created(form);
    if (*c.feat) {
      // The feat is added after creation as an additional-type selection, so only the recompute
      // below can grant the companion.
      r["selected_feats"] = json::array({{{"id", "5"}, {"feat_id", c.feat}, {"type", "additional"}, {"level", 1}}});
    }
    pf2().recompute(r);
    SCOPED_TRACE(std::string(c.klass) + " " + c.subclass + " " + c.feat);
    EXPECT_EQ(r["can_have_familiar"], c.familiar);
    EXPECT_EQ(r["can_have_animal"], c.animal);
    EXPECT_EQ(r["can_have_pet"], false);
  }
}

TEST(Pathfinder2Rules, SpellSlotsFontCurriculumAndRepertoire) {
  struct Case {
    const char* klass;
    int level;
    json slots;
    int cantrips;
    const char* subclass = "";
  };
  // Slots map spell rank, as a string key, to a count. The cleric's highest rank shows 2 plus its
  // font (2 + 4 at level 1, 2 + 5 at level 5). unified_magical_theory leaves a level-1 wizard 2
  // slots and 5 cantrips instead of 3 and 6, and the rank-10 slot stays at 1 for levels 19 and 20.
  const Case cases[] = {
      {"wizard", 1, {{"1", 3}}, 6},
      {"wizard", 1, {{"1", 2}}, 5, "unified_magical_theory"},
      {"wizard", 3, {{"1", 4}, {"2", 3}}, 6},
      {"wizard", 19, {{"1", 4}, {"2", 4}, {"3", 4}, {"4", 4}, {"5", 4}, {"6", 4}, {"7", 4}, {"8", 4}, {"9", 4}, {"10", 1}}, 6},
      {"wizard", 20, {{"1", 4}, {"2", 4}, {"3", 4}, {"4", 4}, {"5", 4}, {"6", 4}, {"7", 4}, {"8", 4}, {"9", 4}, {"10", 1}}, 6},
      {"cleric", 1, {{"1", 2 + 4}}, 5},
      {"cleric", 5, {{"1", 3}, {"2", 3}, {"3", 2 + 5}}, 5},
      {"cleric", 15, {{"1", 3}, {"2", 3}, {"3", 3}, {"4", 3}, {"5", 3}, {"6", 3}, {"7", 3}, {"8", 2 + 6}}, 5},
      {"bard", 2, {{"1", 3}}, 5},
      {"druid", 4, {{"1", 3}, {"2", 3}}, 5},
  };
  for (const Case& c : cases) {
    json form = {{"race", "human"}, {"main_class", c.klass}};
    if (*c.subclass) form["subclass"] = c.subclass;
    json r = at_level(created(form), c.level);
    const json& info = r["spells_info"];
    EXPECT_EQ(info["spells_slots"], c.slots) << c.klass << c.level;
    EXPECT_EQ(info["cantrip_slots"], c.cantrips) << c.klass << c.level;
  }
  json cleric = at_level(created({{"race", "human"}, {"main_class", "cleric"}}), 5);
  // font_slots carries only the font part, 5 at the cleric's top rank of 3, which is also counted
  // in the rank-3 slots above.
  EXPECT_EQ(cleric["spells_info"]["font_slots"], (json{{"rank", 3}, {"amount", 5}}));

  // A bard knows as many spells as it has slots, signs them, and holds one Focus Point.
  json bard = at_level(created({{"race", "human"}, {"main_class", "bard"}}), 3);
  // A level-3 bard has five levelled spells in its repertoire and five cantrips.
  EXPECT_EQ(bard["spells_info"]["spells_amount"], 3 + 2);
  EXPECT_EQ(bard["spells_info"]["cantrips_amount"], 5);
  EXPECT_EQ(bard["spells_info"]["learn"], true);
  EXPECT_EQ(bard["spells_info"]["spell_list"], "occult");
  EXPECT_EQ(bard["can_have_signature_spells"], true);
  EXPECT_EQ(bard["spells_info"]["focus_points"], 1);
  bard["selected_feats"] = json::array({{{"id", "1"}, {"feat_id", "lingering_composition"}, {"type", "class"}, {"level", 2}}});
  // The spent counts are deliberately out of shape: too many focus points, a negative count, a
  // rank the bard cannot cast yet, and a non-numeric key.
  bard["spent_spell_slots"] = {{"focus", 9}, {"1", -2}, {"2", 1}, {"7", 1}, {"x", "a"}};
  pf2().recompute(bard);
  // Lingering Composition raises the focus pool from 1 to 2.
  EXPECT_EQ(bard["spells_info"]["focus_points"], 2);
  // The focus spend of 9 is clamped to the 2 points and the negative rank-1 count becomes 0. Rank
  // 2 keeps its 1, while rank 7 and the key x are dropped.
  EXPECT_EQ(bard["spent_spell_slots"], (json{{"focus", 2}, {"1", 0}, {"2", 1}}));

  // Clerics gain no Focus Point at first level; martial classes cast nothing.
  EXPECT_EQ(at_level(created({{"main_class", "cleric"}}), 1)["spells_info"]["focus_points"], 0);
  // For this witch, spell_list is read at the top level of the record, not inside spells_info.
  EXPECT_EQ(at_level(created({{"main_class", "witch"}, {"subclass", "silence_in_snow"}}), 1)["spell_list"], "primal");
  // A fighter's spells_info is null, not an empty object.
  EXPECT_TRUE(at_level(created({{"main_class", "fighter"}}), 5)["spells_info"].is_null());
}

TEST(Pathfinder2Rules, FeatSlotsByClassAndLevel) {
  struct Case {
    const char* type;
    const char* klass;
    int level;
    bool slot;
  };
  // Ancestry slots fall at 1 and 5 but not 3, and the wizard lacks the level-1 class slot that
  // fighter, rogue and ranger have. Bard class and skill slots come on even levels, general ones
  // on odd levels from 3, and a rogue gets a skill slot at 1 and 3. Level 21 and the archetype
  // type give no slot here.
  const Case cases[] = {
      {"ancestry", "wizard", 1, true},   {"ancestry", "wizard", 5, true},  {"ancestry", "wizard", 3, false},
      {"class", "wizard", 1, false},     {"class", "fighter", 1, true},    {"class", "rogue", 1, true},
      {"class", "ranger", 1, true},      {"class", "bard", 2, true},       {"class", "bard", 3, false},
      {"general", "bard", 3, true},      {"general", "bard", 19, true},    {"general", "bard", 4, false},
      {"skill", "bard", 2, true},        {"skill", "bard", 3, false},      {"skill", "rogue", 1, true},
      {"skill", "rogue", 3, true},       {"additional", "bard", 7, true},  {"additional", "bard", 21, false},
      {"class", "fighter", 21, false},   {"archetype", "bard", 2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(has_feat_slot(c.type, c.level, c.klass), c.slot) << c.type << c.klass << c.level;
  // Counts include every slot up to the given level: 11 class slots for a fighter at 20, 20 skill
  // slots for a rogue, 3 ancestry slots for a wizard at 9, and no general slot at 2.
  EXPECT_EQ(feat_slot_count("class", 20, "fighter"), 11);
  EXPECT_EQ(feat_slot_count("skill", 20, "rogue"), 20);
  EXPECT_EQ(feat_slot_count("ancestry", 9, "wizard"), 3);
  EXPECT_EQ(feat_slot_count("general", 2, "wizard"), 0);
}

TEST(Pathfinder2Rules, FeatRefusals) {
  // A level-6 wizard who has filled the level-2 class slot with taken and a level-1 additional
  // slot with again.
  json record = {{"level", 6},
                 {"main_class", "wizard"},
                 {"selected_feats", json::array({{{"id", "11"}, {"feat_id", "taken"}, {"type", "class"}, {"level", 2}},
                                                 {{"id", "12"}, {"feat_id", "again"}, {"type", "additional"}, {"level", 1}}})}};
  // origin_values holds the tags that slot types are matched against, conditions holds the
  // requirements, and info.multiple says whether the feat may repeat.
  auto feat = [](const char* id, json tags, json conditions, bool multiple = false) {
    return json{{"id", id}, {"origin_values", std::move(tags)}, {"conditions", std::move(conditions)},
                {"info", {{"multiple", multiple}}}};
  };
  // plain carries the wizard, general and skill tags with a level-1 minimum, so only a problem
  // with the slot can refuse it.
  json plain = feat("plain", {"wizard", "general", "skill"}, {{"level", 1}});
  struct Case {
    const char* label;
    json feat;
    const char* type;
    int level;
    std::optional<Message> refusal;
  };
  // The first rows test the slot itself: an unknown type, level 0 or above the character's 6, no
  // class slot at 3, and the filled level-2 slot. The rest test the feat. An additional slot
  // accepts a feat even though one is recorded at that level, and origin_values given as a string
  // with conditions given as a number count as no tags.
  const Case cases[] = {
      {"fits", plain, "class", 4, std::nullopt},
      {"unknown slot type", plain, "archetype", 4, Message::pf2_rules_feat_slot_unknown},
      {"slot above the character", plain, "class", 8, Message::pf2_rules_feat_slot_level},
      {"slot level 0", plain, "additional", 0, Message::pf2_rules_feat_slot_level},
      {"no class slot at 3", plain, "class", 3, Message::pf2_rules_feat_no_slot},
      {"slot filled", plain, "class", 2, Message::pf2_rules_feat_slot_filled},
      {"additional slots never fill", plain, "additional", 1, std::nullopt},
      {"chosen already", feat("taken", {"wizard"}, json::object()), "class", 4, Message::dnd_talent_taken},
      {"multiple may repeat", feat("again", {"general"}, json::object(), true), "general", 3, std::nullopt},
      {"minimum level above the slot", feat("late", {"wizard"}, {{"level", 6}}), "class", 4, Message::pf2_rules_feat_level_too_high},
      {"granted by a feature", feat("granted", {"wizard"}, {{"selected_feature", "x"}}), "class", 4, Message::dnd_talent_requirement},
      {"excluded class", feat("nope", {"general"}, {{"exclude_class", "wizard"}}), "general", 3, Message::dnd_talent_requirement},
      {"other class excluded", feat("yes", {"general"}, {{"exclude_class", "bard"}}), "general", 3, std::nullopt},
      {"skill slot needs the tag", feat("g", {"general"}, json::object()), "skill", 4, Message::pf2_rules_feat_wrong_slot},
      {"general slot needs the tag", feat("s", {"skill"}, json::object()), "general", 3, Message::pf2_rules_feat_wrong_slot},
      {"odd shapes read as no tags", json{{"id", "odd"}, {"origin_values", "general"}, {"conditions", 3}}, "general", 3,
       Message::pf2_rules_feat_wrong_slot},
  };
  for (const Case& c : cases) EXPECT_EQ(feat_refusal(record, c.feat, c.type, c.level), c.refusal) << c.label;
}

TEST(Pathfinder2Rules, BoostsOfferedByLevel) {
  json elf = created({{"race", "elf"}, {"main_class", "wizard"}, {"main_ability", "int"}});
  // Sums the counts in one group of ability_boosts_v2 and answers 0 when the member or the group
  // is absent, which is how a fully spent record reads.
  auto offered = [](const json& r, const char* group) {
    const json* boosts = r.contains("ability_boosts_v2") ? &r["ability_boosts_v2"] : nullptr;
    if (!boosts || !boosts->contains(group)) return 0;
    int total = 0;
    for (const auto& [key, count] : (*boosts)[group].items()) total += count.get<int>();
    return total;
  };
  // A new elf offers 1 ancestry boost, 2 background boosts and 4 base boosts.
  EXPECT_EQ(offered(elf, "race"), 1);
  EXPECT_EQ(offered(elf, "background"), 2);
  EXPECT_EQ(offered(elf, "base"), 4);
  // Each of levels 5 and 10 adds four more base boosts.
  EXPECT_EQ(offered(at_level(elf, 5), "base"), 8);
  EXPECT_EQ(offered(at_level(elf, 10), "base"), 12);

  // Spending creation's seven boosts leaves only the level's four; a boost
  // from 18 adds 1, and still counts as one boost.
  json spent = with_scores(elf, {{"str", 12}, {"dex", 16}, {"con", 10}, {"int", 18}, {"wis", 12}});
  // Once every creation boost is spent, recompute removes ability_boosts_v2 altogether.
  EXPECT_FALSE(spent.contains("ability_boosts_v2"));
  spent = with_scores(at_level(spent, 5), {{"dex", 18}, {"int", 19}});
  // At level 5, Dex 16 to 18 and Int 18 to 19 each use one of the four new boosts, which leaves 2.
  EXPECT_EQ(offered(spent, "base"), 2);

  // Skills: creation's trained skills, then one increase at 3, 5, … (a rogue every level).
  json wizard = created({{"race", "human"}, {"main_class", "wizard"}});
  // The count is measured from the created wizard's own number; levels 3 and 5 add 2 by level 5,
  // and 4 are added by level 10.
  int at_first = wizard["skill_boosts"]["free"];
  EXPECT_EQ(at_level(wizard, 5)["skill_boosts"]["free"], at_first + 2);
  EXPECT_EQ(at_level(wizard, 10)["skill_boosts"]["free"], at_first + 4);
  json rogue = created({{"race", "human"}, {"main_class", "rogue"}});
  // A rogue gains one increase at each level from 2 to 10, nine in all.
  EXPECT_EQ(at_level(rogue, 10)["skill_boosts"]["free"], rogue["skill_boosts"]["free"].get<int>() + 9);
}

TEST(Pathfinder2Rules, UpdatesRefusedOrGuided) {
  json stored = created({{"race", "human"}, {"main_class", "fighter"}, {"main_ability", "str"}});
  // Guide step 1 lets the later checks watch the guide move forward.
  stored["guide_step"] = 1;
  struct Case {
    json sent;
    std::optional<Message> refusal;
  };
  // Level must be an integer from 1 to 20, so the string "5" is refused. For this fighter int and
  // a number are refused as main_ability while dex passes. Hero points of 4 and a negative dying
  // value are out of range, and malformed ability, save and lore values, including a Will rank of
  // 5, count as the wrong type.
  const Case cases[] = {
      {{{"level", 21}}, Message::pf2_rules_level_invalid},
      {{{"level", 0}}, Message::pf2_rules_level_invalid},
      {{{"level", "5"}}, Message::pf2_rules_level_invalid},
      {{{"level", 20}}, std::nullopt},
      {{{"main_ability", "int"}}, Message::character_unknown_key},
      {{{"main_ability", 3}}, Message::character_unknown_key},
      {{{"main_ability", "dex"}}, std::nullopt},
      {{{"hero_points", 4}}, Message::number_invalid},
      {{{"dying_condition_value", -1}}, Message::number_invalid},
      {{{"abilities", {{"str", "x"}}}}, Message::member_wrong_type},
      {{{"abilities", json::array()}}, Message::member_wrong_type},
      {{{"saving_throws", {{"will", 5}}}}, Message::member_wrong_type},
      {{{"lores", "x"}}, Message::member_wrong_type},
  };
  for (const Case& c : cases) {
    json sent = c.sent;
    auto refusal = pf2().check_update(stored, sent);
    // Only the message is compared, so refusals that differ in other fields still match.
    EXPECT_EQ(refusal ? std::optional(refusal->message) : std::nullopt, c.refusal) << c.sent.dump();
  }
  json abilities = {{"abilities", {{"str", 18}}}};
  // check_update may edit sent: a valid abilities update at step 1 comes back with guide_step 2
  // added.
  ASSERT_FALSE(pf2().check_update(stored, abilities));
  EXPECT_EQ(abilities["guide_step"], 2);
  stored["guide_step"] = 2;
  json skills = {{"selected_skills", {{"athletics", 1}}}};
  ASSERT_FALSE(pf2().check_update(stored, skills));
  // At step 2 a skills update sets guide_step to null, which ends the guide.
  EXPECT_TRUE(skills.contains("guide_step") && skills["guide_step"].is_null());
  json other = {{"hero_points", 2}};
  ASSERT_FALSE(pf2().check_update(stored, other));
  // An unrelated member leaves guide_step out of the update.
  EXPECT_FALSE(other.contains("guide_step"));
}

TEST(Pathfinder2Rules, NoMemberValueBreaksTheRecord) {
  json base = created({{"race", "dwarf"}, {"main_class", "cleric"}, {"background", "acolyte"}});
  // Each value is ill-suited to most members: null, a string, a negative number, a huge double, a
  // boolean, a mixed array and a nested object.
  const json odd[] = {nullptr, "x", -7, 1e300, true, json::array({1, "a", nullptr}), json::object({{"a", json::array()}})};
  // Every top-level member of the created record is sent each odd value. The value is applied only
  // when check_update accepts it, and recompute and the Fist modifier lookup must not throw.
  for (const auto& [member, unused] : base.items()) {
    for (const json& value : odd) {
      json sent = {{member, value}};
      json record = base;
      EXPECT_NO_THROW({
        if (!pf2().check_update(record, sent)) {
          for (auto& [k, v] : sent.items()) record[k] = v;
          pf2().recompute(record);
          (void)pf2().modifier(record, CheckKind::attack, "Fist");
        }
      }) << member << " = " << value.dump();
    }
  }
  // List members get each odd value bare and also inside a weapon-like entry's info and value, so
  // recompute meets malformed entries that never went through check_update.
  for (const char* member : {"items_in_use", "active_bonuses", "selected_feats", "spent_spell_slots", "features"}) {
    for (const json& value : odd) {
      json record = base;
      record[member] = json::array({value, {{"kind", "weapon"}, {"info", value}, {"value", value}}});
      EXPECT_NO_THROW(pf2().recompute(record)) << member << " = " << value.dump();
    }
  }
}

TEST(Pathfinder2Rules, DamageReductionDropsWhatMeansNothing) {
  json r = created({{"main_class", "fighter"}});
  r["damage_reduction"] = {{"resistance", {{"fire", 5}, {"cold", -3}, {"acid", 0}}},
                           {"weakness", {{"fire", 2}, {"void", -1}}},
                           {"immune", {{"poison", 1}, {"bleed", false}}}};
  // Zero, negative and false entries are dropped within each category.
  pf2().recompute(r);
  EXPECT_EQ(r["damage_reduction"], (json{{"resistance", {{"fire", 5}}}, {"weakness", {{"fire", 2}}}, {"immune", {{"poison", 1}}}}));
  // The totals regroup the cleaned entries by damage type, showing an immunity as true.
  EXPECT_EQ(r["total_damage_reduction"],
            (json{{"fire", {{"resistance", 5}, {"weakness", 2}}}, {"poison", {{"immune", true}}}}));
}

TEST(Pathfinder2Rules, AttacksFromWeaponsInUse) {
  json r = created({{"race", "human"}, {"main_class", "fighter"}, {"main_ability", "str"}});
  r["abilities"]["str"] = 18;
  r["abilities"]["dex"] = 14;
  r["items_in_use"] = json::array({
      item("longsword", "weapon", {{"weapon_skill", "martial"}, {"type", "melee"}, {"damage", "1d8"}, {"damage_type", "slashing"},
                                   {"caption", {{"versatile", true}}}}),
      item("dagger", "weapon", {{"weapon_skill", "simple"}, {"type", "melee"}, {"damage", "d4"}, {"damage_type", "piercing"},
                                {"caption", {{"agile", true}, {"finesse", true}, {"thrown", true}}}}, 0),
      item("longbow", "weapon", {{"weapon_skill", "martial"}, {"type", "range"}, {"damage", "1d8"}, {"damage_type", "piercing"},
                                 {"caption", {{"deadly", true}}}, {"striking", 1}}),
  });
  // This bonus adds 1 to melee attacks and, through the formula, 2 to ranged damage whenever the
  // level is above 0.
  r["active_bonuses"] = json::array({{{"value", {{"melee_attacks", 1}, {"range_damage", {{"type", "add"}, {"value", "if(level > 0, 2, 0)"}}}}}}});
  pf2().recompute(r);
  const json& attacks = r["attacks"];
  // Fist comes first, then one entry for each weapon in the order listed.
  ASSERT_EQ(attacks.size(), 4u);
  // A first-level fighter is an expert (rank 2) with unarmed, simple and martial weapons: +5.
  EXPECT_EQ(attacks[0]["name"], "Fist");
  // Str 18 gives +4, and expert at level 1 gives 2*2 + 1 = 5.
  EXPECT_EQ(attacks[0]["attack_bonus"], 4 + 5);
  EXPECT_EQ(attacks[0]["damage"], "1d4");
  EXPECT_EQ(attacks[0]["damage_bonus"], 4);
  EXPECT_TRUE(attacks[0]["tags"].contains("nonlethal"));
  // The longsword also receives the +1 melee bonus.
  EXPECT_EQ(attacks[1]["attack_bonus"], 4 + 5 + 1);
  EXPECT_EQ(attacks[1]["damage_bonus"], 4);
  EXPECT_EQ(attacks[1]["ready_to_use"], true);
  // The dagger's d4 is written as 1d4.
  EXPECT_EQ(attacks[2]["damage"], "1d4");
  EXPECT_EQ(attacks[2]["attack_bonus"], 4 + 5 + 1);  // finesse takes the better of Str and Dex
  // A throw uses Dex +2 and gets no melee bonus.
  EXPECT_EQ(attacks[2]["thrown_attack_bonus"], 2 + 5);
  // The dagger was given 0 hands, so it reads as not ready.
  EXPECT_EQ(attacks[2]["ready_to_use"], false);
  EXPECT_EQ(attacks[3]["attack_bonus"], 2 + 5);
  // striking 1 doubles the dice from 1d8 to 2d8.
  EXPECT_EQ(attacks[3]["damage"], "2d8");
  // The 2 comes from the range_damage formula.
  EXPECT_EQ(attacks[3]["damage_bonus"], 2);  // no Strength on a bow
  EXPECT_EQ(attacks[3]["distance"], 100);
  // modifier finds the attack by name and returns its attack bonus, 2 + 5 = 7.
  EXPECT_EQ(pf2().modifier(r, CheckKind::attack, "longbow"), 7);
}

TEST(Pathfinder2Rules, BonusTargetsAndFormulaNames) {
  json r = created({{"race", "elf"}, {"main_class", "wizard"}});
  r["abilities"]["dex"] = 16;
  // One bonus reaches several targets: a formula on AC, speeds that are set, perception by
  // formula, a plain Will bonus, the dotted path health.max, and a raw ability.
  r["active_bonuses"] = json::array({
      {{"value", {{"armor_class", {{"type", "add"}, {"value", "if(no_armor, dex, 0)"}}},
                  {"speeds", {{"swim", {{"type", "set"}, {"value", "0"}}}, {"climb", {{"type", "set"}, {"value", "15"}}}}},
                  {"perception", {{"type", "add"}, {"value", "MAX(1, level)"}}},
                  {"saving_throws_value", {{"will", 1}}},
                  {"health.max", {{"type", "add"}, {"value", "SUM(level, 2)"}}},
                  {"str", 1}}}},
  });
  pf2().recompute(r);
  // 10 + Dex 3 + trained 3, plus Dex 3 again from if(no_armor, dex, 0).
  EXPECT_EQ(r["armor_class"], 10 + 3 + 3 + 3);
  EXPECT_EQ(r["speeds"]["swim"], 30);  // set to 0: as fast as on land
  // Climb is set to 15 directly, and fly never appears because no bonus names it.
  EXPECT_EQ(r["speeds"]["climb"], 15);
  EXPECT_FALSE(r["speeds"].contains("fly"));
  // Wisdom modifier 0 for this elf, trained 3, and MAX(1, level) = 1.
  EXPECT_EQ(r["perception"], 0 + 3 + 1);
  EXPECT_EQ(r["modified_abilities"]["str"], 1);
  // SUM(level, 2) adds 3 at level 1.
  EXPECT_EQ(r["health"]["max"], 6 + (6 - 1) + 3);  // an elf's Constitution 8
  // Body armour ends the no-armour bonus; a shield alone ends it too, but not no_body_armor.
  r["items_in_use"] = json::array({item("steel_shield", "shield", {{"ac", 2}})});
  r["active_bonuses"][0]["value"]["armor_class"]["value"] = "if(no_armor, 1, 0) + 10 * no_body_armor";
  pf2().recompute(r);
  // With only a shield worn, no_armor is false and no_body_armor is true, so the formula gives 0 +
  // 10 and the unraised shield adds nothing.
  EXPECT_EQ(r["armor_class"], 10 + 3 + 3 + 10);
}

json fixture_features() {
  json list = json::array();
  // One level-1 core feature for each class, with titles in three languages.
  for (const char* klass : {"bard", "cleric", "druid", "fighter", "ranger", "rogue", "witch", "wizard"}) {
    list.push_back({{"slug", std::string(klass) + "_core"}, {"origin", "static_class"}, {"owner", klass}, {"level", 1},
                    {"title", {{"en", klass}, {"ru", "р"}, {"es", "e"}}}, {"description", {{"en", "d"}}}});
  }
  // The extra entries test filtering: a fighter feature from level 9, a dwarf race feature, a
  // forge dwarf subrace feature limited to 1 a day, and a race-origin entry whose owner is a
  // class.
  list.push_back({{"slug", "later"}, {"origin", "static_class"}, {"owner", "fighter"}, {"level", 9}, {"title", {{"en", "L"}}}});
  list.push_back({{"slug", "darkvision"}, {"origin", "static_race"}, {"owner", "dwarf"}, {"level", 1}, {"title", {{"en", "D"}}}});
  list.push_back({{"slug", "forge"}, {"origin", "static_subrace"}, {"owner", "dwarf/forge_dwarf"}, {"level", 1},
                  {"title", {{"en", "F"}}}, {"limit", 1}, {"limit_refresh", "day"}});
  list.push_back({{"slug", "wrong_origin"}, {"origin", "static_race"}, {"owner", "fighter"}, {"level", 1}, {"title", {{"en", "W"}}}});
  return list;
}

TEST(Pathfinder2Rules, FeaturesFromOriginsClassAndFeats) {
  for (const char* klass : {"bard", "cleric", "druid", "fighter", "ranger", "rogue", "witch", "wizard"}) {
    json r = created({{"race", "elf"}, {"main_class", klass}});
    assemble_features(r, fixture_features());
    // An elf at level 1 gets only its class core feature; the level-9, dwarf and mismatched
    // entries are all filtered out.
    ASSERT_EQ(r["features"].size(), 1u) << klass;
    EXPECT_EQ(r["features"][0]["slug"], std::string(klass) + "_core");
  }
  json r = created({{"race", "dwarf"}, {"subrace", "forge_dwarf"}, {"main_class", "fighter"}});
  // The stored forge entry has 5 uses spent and a catalogue_texts member, and mine is a player's
  // own feature that the catalogue lacks.
  r["features"] = json::array({{{"slug", "forge"}, {"catalogue_texts", json::object()}, {"used_count", 5}},
                               {{"slug", "mine"}, {"title", "My own"}}});
  const json& feats = feat_list();
  // The test uses the first two real catalogue feats, so it needs at least two.
  ASSERT_GE(feats.size(), 2u);
  r["selected_feats"] = json::array({{{"id", "1"}, {"feat_id", feats[0]["id"]}, {"type", "ancestry"}, {"level", 1}},
                                     {{"id", "2"}, {"feat_id", feats[1]["id"]}, {"type", "additional"}, {"level", 1}},
                                     {{"id", "3"}, {"feat_id", "no_such_feat"}, {"type", "class"}, {"level", 1}}});
  assemble_features(r, fixture_features());
  std::vector<std::string> slugs;
  for (const json& f : r["features"]) slugs.push_back(f["slug"]);
  const std::string first = feats[0]["id"], second = feats[1]["id"];
  // Race, subrace and class features come first, then chosen feats in selection order, then the
  // player's own features. no_such_feat is dropped and wrong_origin never appears.
  EXPECT_EQ(slugs, (std::vector<std::string>{"darkvision", "forge", "fighter_core", first, second, "mine"}));
  const json& forge = r["features"][1];
  EXPECT_EQ(forge["used_count"], 1);  // never more spent than the limit
  // A refresh of day is stored as long_rest.
  EXPECT_EQ(forge["limit_refresh"], "long_rest");
  // The ancestry-slot feat takes the origin ancestry, while the additional-slot feat takes its
  // catalogue kind.
  EXPECT_EQ(r["features"][3]["origin"], "ancestry");
  EXPECT_EQ(r["features"][4]["origin"], feats[1]["info"]["kind"]);
  EXPECT_TRUE(r["features"][3].contains("catalogue_texts"));
}

TEST(Pathfinder2Rules, CatalogueFeaturesForEveryClass) {
  // Skips rather than fails while the catalogue feature list is empty.
  if (feature_list().empty()) GTEST_SKIP() << "features.json is not there yet";
  for (const char* klass : {"bard", "cleric", "druid", "fighter", "ranger", "rogue", "witch", "wizard"}) {
    json r = at_level(created({{"race", "human"}, {"main_class", klass}}), 1);
    EXPECT_FALSE(r["features"].empty()) << klass;
  }
}

// Runs the real service, which supplies m_port and token_for, for tests that go through the HTTP
// routes.
class Pathfinder2RulesService : public testing::ServiceTest {};

// Through the update route: refusals answer 422 and leave the record as it
// was, the guide moves on, and no member value makes the service fail.
TEST_F(Pathfinder2RulesService, UpdatesOverTheWire) {
  std::string token = token_for("alice");
  json pf = testing::create_character(m_port, token, "pathfinder2",
                                      {{"name", "P"}, {"race", "human"}, {"main_class", "fighter"}, {"main_ability", "str"}});
  ASSERT_TRUE(pf.is_object());
  // Updates go to the system-specific route, while level_now reads through the generic characters
  // route.
  std::string path = "/frontend/pathfinder2/characters/" + pf["id"].get<std::string>() + ".json";
  auto patch = [&](const json& character) {
    return testing::call_as(m_port, token, "PATCH", path, json{{"character", character}}.dump());
  };
  auto level_now = [&] {
    return testing::call_as(m_port, token, "GET", "/frontend/characters/" + pf["id"].get<std::string>() + ".json")
        .json()["character"]["level"];
  };

  // Level -3 and the main ability wis for this fighter are refused as well, each with 422 and a
  // non-empty error list.
  for (json refused : {json{{"level", 21}}, json{{"level", -3}}, json{{"main_ability", "wis"}}}) {
    auto reply = patch(refused);
    EXPECT_EQ(reply.status, 422u) << refused.dump() << reply.body;
    EXPECT_FALSE(reply.errors().empty()) << refused.dump();
  }
  // The refused patches left the level at 1.
  EXPECT_EQ(level_now(), 1);
  EXPECT_EQ(patch({{"level", 20}}).status, 200u);
  EXPECT_EQ(level_now(), 20);

  // Resending the record's own raw_abilities is enough to move the guide to step 2.
  auto saved = patch({{"abilities", pf["raw_abilities"]}}).json()["character"];
  EXPECT_EQ(saved["guide_step"], 2);
  saved = patch({{"selected_skills", {{"athletics", 1}}}}).json()["character"];
  EXPECT_TRUE(saved.contains("guide_step") && saved["guide_step"].is_null());

  const json odd[] = {nullptr, "x", -1, 1e300, json::array({1}), json::object({{"x", json::array()}})};
  for (const char* member : {"level", "abilities", "saving_throws", "selected_skills", "lores", "weapon_skills", "health",
                             "damage_reduction", "spent_spell_slots", "selected_feats", "main_ability", "background",
                             "hero_points", "dying_condition_value", "features", "guide_step", "subclass"}) {
    for (const json& value : odd) {
      auto reply = patch({{member, value}});
      // Every reply must be 200 or 422, so a server error or any other status fails the check.
      EXPECT_TRUE(reply.status == 200u || reply.status == 422u) << member << " = " << value.dump() << ": " << reply.status;
    }
  }
}

}  // namespace
}  // namespace tomewright::systems::pathfinder2
