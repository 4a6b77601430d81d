/*
 * Tests character creation and full updates across the supported systems through the running
 * service. Each test signs in and creates characters by posting a form to a system's route, then
 * checks fields the server derives. One test walks one filled form per system. A table of bad
 * forms expects 422 with exactly one message, or 201 where the message is null. The last test
 * sends PATCH updates and checks that derived values are recomputed from what was sent.
 */
#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using CreationTest = ServiceTest;

// One character per system from a filled form; the record carries what that
// system's sheet reads, derived from the choices.
TEST_F(CreationTest, FilledFormsBuildCompleteFirstLevelRecords) {
  // One user owns every character made in this test.
  std::string token = token_for("alice");

  json pf = create_character(m_port, token, "pathfinder2",
                             {{"name", "Vex"}, {"race", "dwarf"}, {"subrace", "rock_dwarf"}, {"background", "scholar"},
                              {"main_class", "rogue"}, {"subclass", "ruffian"}});
  ASSERT_TRUE(pf.is_object());
  EXPECT_EQ(pf["main_ability"], "str");  // the subclass's option comes first
  EXPECT_EQ(pf["raw_abilities"]["str"], 12);
  EXPECT_EQ(pf["raw_abilities"]["con"], 12);  // dwarf boost
  EXPECT_EQ(pf["raw_abilities"]["cha"], 8);   // dwarf flaw
  EXPECT_EQ(pf["modified_abilities"]["cha"], -1);
  EXPECT_EQ(pf["health"], json({{"current", 19}, {"max", 19}, {"temp", 0}}));  // 10 + (8 + 1) × 1
  EXPECT_EQ(pf["saving_throws"]["reflex"], 2);
  EXPECT_EQ(pf["saving_throws_value"]["reflex"], 5);  // dex 0 + expert 4 + level 1
  EXPECT_EQ(pf["speed"], 20);
  EXPECT_EQ(pf["info"]["subrace"], "Rock Dwarf");
  EXPECT_EQ(pf["info"]["subclass"], "Ruffian");
  EXPECT_EQ(pf["ability_boosts_v2"]["race"], json({{"free", 1}}));
  EXPECT_EQ(pf["ability_boosts_v2"]["base"], json({{"free", 4}}));
  EXPECT_EQ(pf["skill_boosts"], json({{"free", 7}}));
  // The sixteen skills and the scholar's lore.
  EXPECT_EQ(pf["skills"].size(), 17u);
  EXPECT_EQ(pf["guide_step"], 1);

  json dh = create_character(m_port, token, "daggerheart",
                             {{"name", "Ash"}, {"heritage", "elf"}, {"community", "loreborne"}, {"main_class", "ranger"},
                              {"subclass", "beastbound"}, {"skip_guide", true}});
  ASSERT_TRUE(dh.is_object());
  EXPECT_EQ(dh["evasion"], 12);
  EXPECT_EQ(dh["health_max"], 6);
  EXPECT_EQ(dh["tier"], 1);
  EXPECT_EQ(dh["damage_thresholds"], json({{"major", 1}, {"severe", 2}}));
  EXPECT_EQ(dh["can_have_companion"], true);
  EXPECT_EQ(dh["spellcast_traits"], json({"agi"}));
  EXPECT_EQ(dh["selected_domains"], json({"bone", "sage"}));
  EXPECT_EQ(dh["names"]["ancestry_name"], "Elf");
  EXPECT_EQ(dh["names"]["community_name"], "Loreborne");
  EXPECT_TRUE(dh["guide_step"].is_null());

  json dc = create_character(m_port, token, "dc20",
                             {{"name", "Kor"}, {"main_class", "wizard"},
                              {"ancestry_feats", {{"orc", {"relentless", "reckless"}}, {"elf", {"trance"}}}}});
  ASSERT_TRUE(dc.is_object());
  EXPECT_EQ(dc["ancestry_points"], 4);  // 5 − 2 + 1 − 0
  EXPECT_EQ(dc["abilities"]["int"], 3);
  EXPECT_EQ(dc["attack"], 4);           // prime 3 + mastery 1
  EXPECT_EQ(dc["mana_points"], json({{"current", 6}, {"max", 6}}));
  EXPECT_EQ(dc["ancestries"], json({"elf", "orc"}));
  EXPECT_EQ(dc["spell_list"], json({"arcane"}));

  json co = create_character(m_port, token, "cosmere",
                             {{"name", "Kal"}, {"ancestry", "singer"}, {"cultures", {"alethi", "veden"}},
                              {"path", "warrior"}});
  ASSERT_TRUE(co.is_object());
  // A singer with no form chosen gets dullform.
  EXPECT_EQ(co["singer_form"], "dullform");
  EXPECT_EQ(co["defense"], json({{"physical", 10}, {"cognitive", 10}, {"spiritual", 10}}));
  EXPECT_EQ(co["attribute_points"], 12);
  // A new character starts with current health equal to its maximum.
  EXPECT_EQ(co["health"], co["health_max"]);
  EXPECT_TRUE(co["updated_at"].is_string());

  json fo = create_character(m_port, token, "fallout", {{"name", "Nate"}, {"origin", "mutant"}});
  ASSERT_TRUE(fo.is_object());
  EXPECT_EQ(fo["max_abilities"]["int"], 6);
  EXPECT_EQ(fo["ability_boosts"], 5);
  EXPECT_EQ(fo["skill_boosts"], 14);  // 9 + Intelligence 5
  EXPECT_EQ(fo["tag_skill_boosts"], 3);
  EXPECT_EQ(fo["skills"].size(), 17u);

  json coc = create_character(m_port, token, "cthulhu7", {{"name", "Randolph"}});
  ASSERT_TRUE(coc.is_object());
  EXPECT_EQ(coc["health_max"], 11);  // (CON 50 + SIZ 60) / 10
  EXPECT_EQ(coc["magic_max"], 10);
  EXPECT_EQ(coc["sanity"], 50);
  EXPECT_EQ(coc["speed"], 7);

  json fate = create_character(m_port, token, "fate", {{"name", "Flux"}, {"skip_guide", false}});
  ASSERT_TRUE(fate.is_object());
  EXPECT_TRUE(fate["guide_step"].is_null());  // Fate has no guide
  EXPECT_EQ(fate["max_stress"], json({{"physical", 2}, {"mental", 2}}));
}

TEST_F(CreationTest, UnknownKeysAndBrokenLimitsAreRefused) {
  std::string token = token_for("alice");
  struct Case {
    const char* provider;
    json form;
    const char* message;
  };
  // Cases with a null message must be accepted. They sit next to refused trait combinations so the
  // limits are checked from both sides.
  const std::vector<Case> cases = {
      {"pathfinder2", {{"name", "x"}, {"race", "dragon"}}, "Unknown choice in race"},
      {"pathfinder2", {{"name", "x"}, {"race", "elf"}, {"subrace", "rock_dwarf"}}, "Unknown choice in subrace"},
      {"pathfinder2", {{"name", "x"}, {"main_class", "fighter"}, {"main_ability", "int"}}, "Unknown choice in main_ability"},
      {"pathfinder2", {{"name", "x"}, {"background", 7}}, "Unknown choice in background"},
      {"daggerheart", {{"name", "x"}, {"main_class", "bard"}, {"subclass", "stalwart"}}, "Unknown choice in subclass"},
      {"daggerheart", {{"name", "x"}, {"heritage_features", {"nope"}}}, "Unknown choice in heritage_features"},
      {"dc20", {{"name", "x"}, {"main_class", "paladin"}}, "Unknown choice in main_class"},
      {"dc20", {{"name", "x"}, {"ancestry_feats", {{"human", {"made_up"}}}}}, "Unknown choice in ancestry_feats"},
      {"dc20", {{"name", "x"}, {"ancestry_feats", {{"human", {"trade_expertise"}}, {"elf", {"trance"}}, {"orc", {"tusks"}}}}},
       "Maximum 2 ancestries"},
      {"dc20", {{"name", "x"}, {"ancestry_feats", {{"human", {"unbreakable"}}, {"elf", {"frail", "keen_sense"}}}}}, nullptr},
      {"dc20", {{"name", "x"}, {"ancestry_feats", {{"elf", {"frail"}}, {"orc", {"reckless", "tusks"}}}}}, nullptr},
      {"dc20", {{"name", "x"}, {"ancestry_feats", {{"elf", {"frail", "trance"}}, {"orc", {"reckless", "tusks"}}}}},
       "Maximum 1 minor trait"},
      {"cosmere", {{"name", "x"}, {"cultures", {"alethi", "azish", "shin"}}}, "Maximum 2 cultures"},
      {"cosmere", {{"name", "x"}, {"ancestry", "horneater"}}, "Unknown choice in ancestry"},
      {"fallout", {{"name", "x"}, {"origin", "vault_dweller"}}, "Unknown choice in origin"},
      {"cthulhu7", {{"name", ""}}, "Name can't be blank or longer than 100 characters"},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, token, "POST", std::string("/frontend/") + c.provider + "/characters.json",
                              json{{"character", c.form}}.dump());
    // A null message means the form must be accepted; continue skips the error checks.
    if (!c.message) {
      EXPECT_EQ(reply.status, 201u) << c.form << ": " << reply.body;
      continue;
    }
    EXPECT_EQ(reply.status, 422u) << c.form << ": " << reply.body;
    // The errors must be exactly this one message, so any additional error also fails the case.
    EXPECT_EQ(reply.errors(), std::vector<std::string>{c.message}) << c.form;
  }
}

// Full updates recompute from what the sheets send.
TEST_F(CreationTest, RecomputeFollowsSheetUpdates) {
  std::string token = token_for("alice");
  // Returns only the character object, so a failed status shows up as missing fields in the checks
  // that follow.
  auto patch = [&](const std::string& provider, const json& created, const json& character) {
    return call_as(m_port, token, "PATCH", "/frontend/" + provider + "/characters/" + created["id"].get<std::string>() + ".json",
                   json{{"character", character}}.dump())
        .json()["character"];
  };
  json pf = create_character(m_port, token, "pathfinder2", {{"name", "P"}, {"race", "human"}, {"main_class", "wizard"}});
  json spent = pf["raw_abilities"];
  // Raises four abilities by 2 each, spending boosts through a full update rather than a dedicated
  // call.
  for (const char* key : {"str", "dex", "con", "int"}) spent[key] = spent[key].get<int>() + 2;
  json after = patch("pathfinder2", pf, {{"abilities", spent}, {"selected_skills", {{"arcana", 1}, {"society", 2}}},
                                         {"lores", {{"123", "Sailing"}}}});
  EXPECT_FALSE(after["ability_boosts_v2"].contains("race"));  // the first boosts spent were the ancestry's
  EXPECT_EQ(after["ability_boosts_v2"]["base"], json({{"free", 4}}));
  // Index 12 assumes a fixed skill order; the slug check catches a change in that order.
  json society = after["skills"][12];
  EXPECT_EQ(society["slug"], "society");
  EXPECT_EQ(society["total_modifier"], 2 + 5);  // Intelligence 14, expert at level 1
  // The custom lore keyed "123" is appended after the standard skills.
  EXPECT_EQ(after["skills"].back()["slug"], "123");

  // A patch carrying only the level updates the class map and the spell level derived from it.
  json level_up = patch("pathfinder2", pf, {{"level", 3}});
  EXPECT_EQ(level_up["classes"], json({{"wizard", 3}}));
  EXPECT_EQ(level_up["spells_info"]["max_spell_level"], 2);

  json fo = create_character(m_port, token, "fallout", {{"name", "F"}});
  // A tag skill starts at rank 2 and may not pass 3 at the first level.
  json fo_after = patch("fallout", fo, {{"skills", {{"small_guns", 1}}}, {"tag_skills", {"small_guns"}}});
  // Index 11 is assumed to be small_guns. Tagging one skill leaves 2 of the 3 tag boosts.
  EXPECT_EQ(fo_after["skills"][11]["modifier"], 3);
  EXPECT_EQ(fo_after["skills"][11]["expertise"], true);
  EXPECT_EQ(fo_after["tag_skill_boosts"], 2);

  json coc = create_character(m_port, token, "cthulhu7", {{"name", "C"}});
  // Numbers sent as strings, such as "70" and "10", are accepted and stored as numbers.
  json coc_after = patch("cthulhu7", coc, {{"abilities", {{"dex", "70"}, {"str", 80}}}, {"selected_skills", {{"dodge", "10"}}}});
  EXPECT_EQ(coc_after["abilities"]["dex"], 70);
  EXPECT_EQ(coc_after["skills"][10]["level"], 45);  // dex/2 + 10
  EXPECT_EQ(coc_after["speed"], 9);
}

}  // namespace
}  // namespace tomewright::testing
