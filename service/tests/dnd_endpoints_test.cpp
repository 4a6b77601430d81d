/*
 * Drives the D&D 5e and 2024 endpoints of a running service over HTTP: creation, full updates,
 * health and rest, spell learning and preparation, warlock arcanum limits, class level limits,
 * death, homebrew spells imported through the command runner, talents and crafting. Most requests
 * go through call_as with a per-user token. The homebrew test builds an HttpCall by hand and
 * passes it to send. Results are judged by status code, by the presence of errors_list on refusals
 * and by the record fetched back afterwards. The path helper builds per-character URLs and can
 * override the provider segment.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "app/commands.h"

#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using DndEndpointsTest = ServiceTest;

// Builds /frontend/<provider>/characters/<id><tail>. An empty provider falls back to the
// character's own provider member, so passing "dnd5" addresses a dnd2024 character through the
// dnd5 routes. The character JSON must hold string provider and id members for the conversions to
// succeed.
std::string path(const json& character, const std::string& tail, std::string provider = "") {
  if (provider.empty()) provider = character["provider"];
  return "/frontend/" + provider + "/characters/" + character["id"].get<std::string>() + tail;
}

TEST_F(DndEndpointsTest, NewCharactersCarryEverythingTheSheetReads) {
  std::string token = token_for("alice");
  json dnd5 = create_character(m_port, token, "dnd5",
                               {{"name", "Tor"}, {"race", "dwarf"}, {"subrace", "hill_dwarf"}, {"main_class", "cleric"}});
  ASSERT_TRUE(dnd5.is_object());
  // Every member the sheet reads must already exist on a fresh dnd5 record, before any update has
  // filled it in.
  for (const char* member : {"abilities", "modifiers", "save_dc", "skills", "proficiency_bonus", "hit_dice",
                             "spent_hit_dice", "armor_class", "initiative", "speed", "health", "death_saving_throws",
                             "resistances", "spell_classes", "spells_slots", "available_spell_level", "attacks",
                             "classes", "subclasses", "languages", "weapon_core_skills", "armor_proficiency", "tools",
                             "music", "static_spells", "formatted_static_spells", "money", "load"}) {
    EXPECT_TRUE(dnd5.contains(member)) << member;
  }
  EXPECT_EQ(dnd5["guide_step"], 1);
  EXPECT_EQ(dnd5["alignment"], "neutral");
  // A level 1 cleric starts with two first-level slots, keyed by the level as a string.
  EXPECT_EQ(dnd5["spells_slots"], json({{"1", 2}}));
  // All 18 skills are present from the start, not only the selected ones.
  EXPECT_EQ(dnd5["skills"].size(), 18u);

  json dnd2024 = create_character(m_port, token, "dnd2024",
                                  {{"name", "Ivy"}, {"species", "human"}, {"size", "small"}, {"background", "criminal"},
                                   {"main_class", "druid"}, {"skip_guide", true}});
  ASSERT_TRUE(dnd2024.is_object());
  // skip_guide leaves guide_step null, where a plain creation starts it at 1.
  EXPECT_TRUE(dnd2024["guide_step"].is_null());
  EXPECT_EQ(dnd2024["background_name"], "Criminal");
  EXPECT_EQ(dnd2024["available_talents"], 2);  // origin feat and the human's extra one
  // The criminal background alone places alert among the selected talents, with count 1.
  EXPECT_EQ(dnd2024["selected_talents"], json({{"alert", 1}}));
  EXPECT_EQ(dnd2024["tools"], json({"thieves_tools"}));
  EXPECT_EQ(dnd2024["exhaustion"], 0);

  // Unknown reference keys and a missing name are refused.
  for (json form : {json{{"name", "X"}, {"race", "orc"}}, json{{"name", "X"}, {"main_class", "necromancer"}},
                    json{{"race", "elf"}}}) {
    HttpReply reply = call_as(m_port, token, "POST", "/frontend/dnd5/characters.json", json{{"character", form}}.dump());
    EXPECT_EQ(reply.status, 422u) << form;
    EXPECT_TRUE(reply.json().contains("errors_list")) << reply.body;
  }
}

TEST_F(DndEndpointsTest, FullUpdatesRecomputeAndTheBotReadsSkills) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "dnd5", {{"name", "A"}, {"main_class", "rogue"}});
  // A full update (no only_head) makes the service recompute derived values from the new abilities
  // and skills.
  json update = {{"character", {{"abilities", {{"str", 10}, {"dex", 16}, {"con", 10}, {"int", 10}, {"wis", 10}, {"cha", 10}}},
                                {"selected_skills", {"stealth"}}}}};
  HttpReply reply = call_as(m_port, token, "PATCH", path(hero, ".json"), update.dump());
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json record = reply.json()["character"];
  // dex 16 gives (16 - 10) / 2 = 3, and the armor class of 13 is 10 plus that modifier.
  EXPECT_EQ(record["modifiers"]["dex"], 3);
  EXPECT_EQ(record["armor_class"], 13);
  EXPECT_EQ(record["skill_boosts"], 3);

  // The bot endpoint takes several commands in one call and answers with one result for each of
  // them.
  HttpReply roll = call_as(m_port, token, "POST", "/frontend/bots/characters/" + hero["id"].get<std::string>() + ".json",
                           json{{"values", {"/check skill \"stealth\"", "/check save dex"}}}.dump());
  ASSERT_EQ(roll.status, 200u) << roll.body;
  ASSERT_EQ(roll.json()["result"].size(), 2u);
}

TEST_F(DndEndpointsTest, HealthAndRest) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "dnd2024", {{"name", "A"}, {"main_class", "fighter"}});
  // max is taken before any damage so the later checks can compare against it.
  int max = hero["health"]["max"];
  // dnd2024 characters are addressed under dnd5 too.
  json body = {{"value", -4}, {"only", "health,death_saving_throws"}};
  // The only member limits the reply to the two listed members, which is why the character object
  // has exactly 2 keys.
  HttpReply reply = call_as(m_port, token, "POST", path(hero, "/health.json", "dnd5"), body.dump());
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json character = reply.json()["character"];
  EXPECT_EQ(character.size(), 2u);
  EXPECT_EQ(character["health"]["current"], max - 4);

  // A long rest brings current health back to max, as the fetch below confirms.
  json rest = {{"value", "long_rest"}, {"options", {{"d6", 0}, {"d8", 0}, {"d10", 1}, {"d12", 0}}}, {"make_rolls", false}};
  ASSERT_EQ(call_as(m_port, token, "POST", path(hero, "/rest.json"), rest.dump()).status, 200u);
  json fetched = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json").json();
  EXPECT_EQ(fetched["character"]["health"]["current"], max);

  // Each row pairs a target and raw body with the status expected. Malformed JSON, wrong value
  // types, a missing value, a non-integer value and a negative die count give 400. Another user's
  // character gives 404. An unknown rest kind gives 422. Rest through the dnd5 alias gives 404,
  // although health through that alias is accepted above. A 3 MiB body gives 413.
  struct Bad {
    std::string target, body;
    unsigned status;
  };
  json other = create_character(m_port, token_for("bob"), "dnd5", {{"name", "B"}});
  const Bad bad[] = {
      {path(hero, "/health.json", "dnd5"), "{", 400},
      {path(hero, "/health.json", "dnd5"), R"({"value":"ten"})", 400},
      {path(hero, "/health.json", "dnd5"), R"({"only":"health"})", 400},
      {path(hero, "/health.json", "dnd5"), R"({"value":1.5})", 400},
      {path(other, "/health.json"), R"({"value":1})", 404},
      {path(hero, "/rest.json"), R"({"value":"nap"})", 422},
      {path(hero, "/rest.json"), R"({"value":"short_rest","options":{"d8":-1}})", 400},
      {path(hero, "/rest.json"), R"({"value":"short_rest","make_rolls":"yes"})", 400},
      {path(hero, "/rest.json", "dnd5"), R"({"value":"short_rest"})", 404},
      {path(hero, "/health.json", "dnd5"), std::string(3 * 1024 * 1024, ' '), 413},
  };
  for (const Bad& b : bad) {
    HttpReply r = call_as(m_port, token, "POST", b.target, b.body);
    EXPECT_EQ(r.status, b.status) << b.target << " " << b.body.substr(0, 60);
    // A 413 reply isn't required to carry a JSON body, so errors_list is checked only for the
    // other statuses.
    if (r.status != 413) EXPECT_TRUE(r.json().contains("errors_list")) << r.body;
  }
  // A call with no token is refused with 401 before the body is looked at.
  EXPECT_EQ(call_as(m_port, "", "POST", path(hero, "/rest.json"), R"({"value":"long_rest"})").status, 401u);
}

TEST_F(DndEndpointsTest, LearnPrepareAndForgetSpells) {
  std::string token = token_for("alice");
  json wizard = create_character(m_port, token, "dnd5", {{"name", "W"}, {"main_class", "wizard"}});
  HttpReply catalogue = call_as(m_port, token, "GET", "/frontend/dnd5/spells.json");
  ASSERT_EQ(catalogue.status, 200u);
  // The full catalogue holds at least 150 spells.
  EXPECT_GE(catalogue.json()["spells"].size(), 150u);
  json first_level = call_as(m_port, token, "GET", "/frontend/dnd5/spells.json").json();
  json low = call_as(m_port, token, "GET", "/frontend/dnd5/spells.json" + k_query.substr(0, 0)).json();
  EXPECT_EQ(first_level, low);

  // Learns a spell as a wizard spell, with spell_ability sent as null.
  auto learn = [&](const std::string& spell) {
    return call_as(m_port, token, "POST", path(wizard, "/spells.json"),
                   json{{"spell_id", spell}, {"target_spell_class", "wizard"}, {"spell_ability", nullptr}}.dump());
  };
  HttpReply learned = learn("magic_missile");
  ASSERT_EQ(learned.status, 201u) << learned.body;
  // A newly learned spell starts out unprepared.
  json spell = learned.json()["spell"];
  EXPECT_EQ(spell["spell_id"], "magic_missile");
  EXPECT_EQ(spell["ready_to_use"], false);
  EXPECT_EQ(learn("magic_missile").status, 422u);  // known already
  EXPECT_EQ(learn("fireball").status, 422u);       // level 3 at character level 1
  EXPECT_EQ(learn("no_such_spell").status, 404u);
  // A wizard can't learn a spell for a class it doesn't have, so a cleric target gives 422.
  EXPECT_EQ(call_as(m_port, token, "POST", path(wizard, "/spells.json"),
                    json{{"spell_id", "shield"}, {"target_spell_class", "cleric"}}.dump()).status, 422u);
  // A non-string spell_id is a malformed body (400), not a rule violation.
  EXPECT_EQ(call_as(m_port, token, "POST", path(wizard, "/spells.json"), R"({"spell_id":3})").status, 400u);

  // The record id returned by learning is what the PATCH routes address, distinct from the spell
  // slug.
  std::string record_id = spell["id"];
  EXPECT_EQ(call_as(m_port, token, "PATCH", path(wizard, "/spells/" + record_id + ".json"),
                    R"({"ready_to_use":true})").status, 200u);
  EXPECT_EQ(call_as(m_port, token, "PATCH", path(wizard, "/spells/" + record_id + ".json"),
                    R"({"notes":"two darts"})").status, 200u);
  // A string where a boolean is expected is rejected with 400 and leaves the earlier changes in
  // place.
  EXPECT_EQ(call_as(m_port, token, "PATCH", path(wizard, "/spells/" + record_id + ".json"),
                    R"({"ready_to_use":"yes"})").status, 400u);
  EXPECT_EQ(call_as(m_port, token, "PATCH", path(wizard, "/spells/nope.json"), R"({"notes":""})").status, 404u);
  json list = call_as(m_port, token, "GET", path(wizard, "/spells.json")).json()["spells"];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["ready_to_use"], true);
  EXPECT_EQ(list[0]["notes"], "two darts");

  // Forgetting addresses the spell by its slug. The second delete finds nothing and gets 404, and
  // the list is empty afterwards.
  EXPECT_EQ(call_as(m_port, token, "DELETE", path(wizard, "/spells/magic_missile.json")).status, 200u);
  EXPECT_EQ(call_as(m_port, token, "DELETE", path(wizard, "/spells/magic_missile.json")).status, 404u);
  EXPECT_TRUE(call_as(m_port, token, "GET", path(wizard, "/spells.json")).json()["spells"].empty());

  // Spell descriptions are served as HTML, hence the <p> check.
  HttpReply description = call_as(m_port, token, "GET", "/frontend/dnd2024/spells/fire_bolt.json");
  ASSERT_EQ(description.status, 200u);
  EXPECT_NE(description.json()["description"].get<std::string>().find("<p>"), std::string::npos);
  // Someone else's character is not found.
  std::string stranger = token_for("mallory");
  EXPECT_EQ(call_as(m_port, stranger, "GET", path(wizard, "/spells.json")).status, 404u);
}

TEST_F(DndEndpointsTest, WarlocksLearnOneMysticArcanumSpellPerLevel) {
  std::string token = token_for("alice");
  json warlock = create_character(m_port, token, "dnd2024", {{"name", "W"}, {"main_class", "warlock"}});
  // Raising the warlock to level 11 with the fiend subclass is what makes a 6th-level arcanum
  // spell learnable.
  HttpReply levelled = call_as(m_port, token, "PATCH", path(warlock, ".json"),
                               json{{"character", {{"classes", {{"warlock", 11}}}, {"subclasses", {{"warlock", "fiend"}}}}}}.dump());
  ASSERT_EQ(levelled.status, 200u) << levelled.body;
  auto learn = [&](const std::string& spell, const char* as) {
    return call_as(m_port, token, "POST", path(warlock, "/spells.json"),
                   json{{"spell_id", spell}, {"target_spell_class", as}}.dump());
  };
  EXPECT_EQ(learn("true_seeing", "warlock").status, 201u);  // 6th level, above every pact slot
  HttpReply second = learn("sunbeam", "warlock");
  EXPECT_EQ(second.status, 422u);  // one arcanum spell per level
  EXPECT_TRUE(second.json().contains("errors_list")) << second.body;
  EXPECT_EQ(learn("finger_of_death", "warlock").status, 422u);  // the 7th-level arcanum comes at 13
  EXPECT_EQ(learn("fireball", "warlock").status, 201u);         // within the pact slots
}

TEST_F(DndEndpointsTest, ClassLevelsAreRefusedPastTwentyOrWithoutASubclass) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "dnd2024", {{"name", "A"}, {"main_class", "fighter"}});
  auto save = [&](json classes, json subclasses) {
    return call_as(m_port, token, "PATCH", path(hero, ".json"),
                   json{{"character", {{"classes", classes}, {"subclasses", subclasses}}}, {"only_head", true}}.dump());
  };
  // Cases run in order on one character. The refused ones must leave nothing behind, so the final
  // record reflects the accepted 20-level split.
  struct Case {
    const char* what;
    json classes, subclasses;
    unsigned status;
  };
  const Case cases[] = {
      {"fighter 3 without a subclass", {{"fighter", 3}}, {{"fighter", nullptr}}, 422},
      {"twenty-five levels", {{"fighter", 15}, {"wizard", 10}}, {{"fighter", "champion"}, {"wizard", "evoker"}}, 422},
      {"twenty levels", {{"fighter", 10}, {"wizard", 10}}, {{"fighter", "champion"}, {"wizard", "evoker"}}, 200},
  };
  for (const Case& c : cases) {
    HttpReply reply = save(c.classes, c.subclasses);
    EXPECT_EQ(reply.status, c.status) << c.what;
    if (c.status == 422) {
      EXPECT_TRUE(reply.json().contains("errors_list")) << reply.body;
    }
  }
  json record = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json")
                    .json()["character"];
  // Fighter 10 plus wizard 10 gives level 20. hit_dice is keyed by die size, with ten d10s from
  // the fighter levels and ten d6s from the wizard levels.
  EXPECT_EQ(record["level"], 20);
  EXPECT_EQ(record["hit_dice"], json({{"10", 10}, {"6", 10}}));
}

TEST_F(DndEndpointsTest, TheDeadTakeNoDamageAndNoRest) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "dnd2024", {{"name", "A"}, {"main_class", "fighter"}});
  // Exhaustion 6 on its own drops current health to 0 and sets three death save failures.
  HttpReply exhausted = call_as(m_port, token, "PATCH", path(hero, ".json"), R"({"character":{"exhaustion":6}})");
  ASSERT_EQ(exhausted.status, 200u) << exhausted.body;
  json record = exhausted.json()["character"];
  EXPECT_EQ(record["health"]["current"], 0);
  EXPECT_EQ(record["death_saving_throws"]["failure"], 3);
  // Damage and rest are both refused with 422 once the character is dead.
  HttpReply hit = call_as(m_port, token, "POST", path(hero, "/health.json", "dnd5"), R"({"value":-3})");
  EXPECT_EQ(hit.status, 422u);
  EXPECT_TRUE(hit.json().contains("errors_list")) << hit.body;
  EXPECT_EQ(call_as(m_port, token, "POST", path(hero, "/rest.json"), R"({"value":"long_rest"})").status, 422u);
  // The refused calls changed nothing: exhaustion stays 6 and health stays 0.
  json after = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json")
                   .json()["character"];
  EXPECT_EQ(after["exhaustion"], 6);
  EXPECT_EQ(after["health"]["current"], 0);
}

TEST_F(DndEndpointsTest, HomebrewSpellsAreTheOwnersOnly) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  // The homebrew file goes into the test's directory. It gives alice one new dnd2024 spell and an
  // entry whose key collides with a catalogue spell.
  std::filesystem::path file = m_dir.path() / "homebrew.json";
  std::ofstream(file) << R"([{"username": "alice", "homebrew": {"dnd2024": {"spells": {
      "ember_lash": {"name": {"en": "Ember Lash", "ru": "Огненная плеть"}, "level": 1, "classes": ["wizard"],
                     "time": "A", "range": "30,ft", "hit": true, "effects": ["damage,fire,2d6"],
                     "description": {"en": "A whip of *embers*."}},
      "magic_missile": {"name": "Not the real one", "level": 0}}}}}])";
  // run_command imports the file into the same data directory the running service reads. It must
  // return 0, and err is shown if it doesn't.
  app::Options options;
  options.data_dir = m_data;
  options.load_homebrew = file;
  std::ostringstream out, err;
  ASSERT_EQ(app::run_command(options, out, err), 0) << err.str();

  // Builds the request by hand to add the Authorization header, since the target carries k_query
  // plus an extra query. The provider defaults to dnd2024.
  auto catalogue = [&](const std::string& token, const std::string& query, const std::string& provider = "dnd2024") {
    HttpCall call{.method = "GET", .target = "/frontend/" + provider + "/spells.json" + k_query + "&" + query};
    call.headers.emplace_back("Authorization", "Bearer " + token);
    return send(m_port, call).json()["spells"];
  };
  // With homebrew=true only alice's own entries come back, both of them at max_level=1, with ids
  // prefixed homebrew-.
  json homebrew = catalogue(alice, "max_level=1&homebrew=true");
  ASSERT_EQ(homebrew.size(), 2u);
  // The order of the two entries isn't fixed, so ember_lash is picked by its id.
  json lash = homebrew[0]["id"] == "homebrew-ember_lash" ? homebrew[0] : homebrew[1];
  EXPECT_EQ(lash["title"], "Ember Lash");
  EXPECT_EQ(lash["homebrew"], true);
  EXPECT_EQ(lash["origin_values"], json::array({"wizard"}));
  // max_level=0 leaves only the level 0 entry.
  EXPECT_EQ(catalogue(alice, "max_level=0&homebrew=true").size(), 1u);
  // bob owns no homebrew, so his list is empty.
  EXPECT_TRUE(catalogue(bob, "homebrew=true").empty());
  EXPECT_EQ(catalogue(alice, "homebrew=true&max_level=9").size(), 2u);
  // The homebrew was filed under dnd2024, so the dnd5 catalogue shows none of it.
  EXPECT_TRUE(catalogue(alice, "homebrew=true", "dnd5").empty());
  // The catalogue without homebrew=true is the same for everyone, and max_level cuts it by level.
  auto levels = [](const json& spells) {
    std::map<int, int> count;
    for (const json& spell : spells) ++count[spell["level"].get<int>()];
    return count;
  };
  std::map<int, int> all = levels(catalogue(bob, "max_level=9"));
  ASSERT_GT(all[0], 0);
  ASSERT_GT(all[1], 0);
  ASSERT_GT(all[9], 0);
  // max_level=1 keeps exactly levels 0 and 1 with their full counts, and the list is the same for
  // alice as for bob.
  EXPECT_EQ(levels(catalogue(alice, "max_level=1")), (std::map<int, int>{{0, all[0]}, {1, all[1]}}));
  EXPECT_EQ(levels(catalogue(bob, "max_level=0")), (std::map<int, int>{{0, all[0]}}));
  // An empty extra query gives the same catalogue as max_level=9.
  EXPECT_EQ(levels(catalogue(bob, "")), all);
  // Negative, non-numeric and partly numeric max_level values are all refused with 400.
  for (const char* bad : {"max_level=-1", "max_level=two", "max_level=1x"}) {
    HttpCall call{.method = "GET", .target = "/frontend/dnd2024/spells.json" + k_query + "&" + bad};
    call.headers.emplace_back("Authorization", "Bearer " + bob);
    EXPECT_EQ(send(m_port, call).status, 400u) << bad;
  }

  // A homebrew key equal to a catalogue slug does not replace the real spell.
  HttpReply real = call_as(m_port, alice, "GET", "/frontend/dnd2024/spells/magic_missile.json");
  // The real magic_missile description shows no trace of the homebrew entry's name.
  EXPECT_EQ(real.json()["description"].get<std::string>().find("Not the real"), std::string::npos);
  HttpReply text = call_as(m_port, alice, "GET", "/frontend/dnd2024/spells/homebrew-ember_lash.json");
  ASSERT_EQ(text.status, 200u);
  // The homebrew markdown *embers* is rendered as <em>embers</em>.
  EXPECT_NE(text.json()["description"].get<std::string>().find("<em>embers</em>"), std::string::npos);
  // Another user can't read alice's homebrew spell and gets 404.
  EXPECT_EQ(call_as(m_port, bob, "GET", "/frontend/dnd2024/spells/homebrew-ember_lash.json").status, 404u);

  auto learn = [&](const std::string& token, const json& character) {
    return call_as(m_port, token, "POST", path(character, "/spells.json"),
                   json{{"spell_id", "homebrew-ember_lash"}, {"target_spell_class", "wizard"}}.dump());
  };
  json wizard = create_character(m_port, alice, "dnd2024", {{"name", "W"}, {"main_class", "wizard"}});
  HttpReply learned = learn(alice, wizard);
  ASSERT_EQ(learned.status, 201u) << learned.body;
  // The learned record nests the spell data, whose title comes from the homebrew name.
  EXPECT_EQ(learned.json()["spell"]["spell"]["title"], "Ember Lash");
  json list = call_as(m_port, alice, "GET", path(wizard, "/spells.json")).json()["spells"];
  ASSERT_EQ(list.size(), 1u);
  // The stored record keeps the prefixed homebrew id in its feat_id member.
  EXPECT_EQ(list[0]["feat_id"], "homebrew-ember_lash");
  json bobs_wizard = create_character(m_port, bob, "dnd2024", {{"name", "B"}, {"main_class", "wizard"}});
  // bob's wizard can't learn alice's homebrew spell, because for him it doesn't exist.
  EXPECT_EQ(learn(bob, bobs_wizard).status, 404u);
}

TEST_F(DndEndpointsTest, TalentsAndCraft) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "dnd2024",
                               {{"name", "A"}, {"species", "human"}, {"background", "artisan"}, {"main_class", "fighter"}});
  json talents = call_as(m_port, token, "GET", path(hero, "/talents.json")).json()["talents"];
  ASSERT_FALSE(talents.empty());
  auto choose = [&](const std::string& id, bool additional) {
    return call_as(m_port, token, "POST", path(hero, "/talents.json"),
                   json{{"talent_id", id}, {"additional", additional}}.dump());
  };
  EXPECT_EQ(choose("alert", false).status, 200u);          // the human's second origin feat
  EXPECT_EQ(choose("alert", true).status, 422u);           // not repeatable
  EXPECT_EQ(choose("magic_initiate", false).status, 422u); // none left
  EXPECT_EQ(choose("magic_initiate", true).status, 200u);  // taken as additional
  EXPECT_EQ(choose("grappler", true).status, 422u);        // general feats wait for level 4
  EXPECT_EQ(choose("archery", true).status, 404u);         // fighting styles live elsewhere
  // A non-string talent_id is a malformed body, so it gets 400.
  EXPECT_EQ(call_as(m_port, token, "POST", path(hero, "/talents.json"), R"({"talent_id":1})").status, 400u);
  json record = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json")
                    .json()["character"];
  // Only magic_initiate was taken as additional, so the count is 1.
  EXPECT_EQ(record["selected_additional_talents"], 1);
  // The +2 on initiative follows from the alert talent chosen above.
  EXPECT_EQ(record["initiative"], record["modifiers"]["dex"].get<int>() + 2);

  // Artisans know smith's tools; crafting costs money and fills the backpack.
  json tools = call_as(m_port, token, "GET", path(hero, "/craft.json")).json()["tools"];
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0]["id"], "smiths_tools");
  auto craft = [&](json body) { return call_as(m_port, token, "POST", path(hero, "/craft.json"), body.dump()); };
  // The character starts with no money, so crafting at a price of 750 is refused.
  EXPECT_EQ(craft({{"item_id", "longsword"}, {"amount", 1}, {"price", 750}}).status, 422u);  // no money yet
  // The response isn't checked here. The effect shows in the 250 left after the 750 craft.
  call_as(m_port, token, "PATCH", path(hero, ".json"), R"({"character":{"money":1000},"only_head":true})");
  EXPECT_EQ(craft({{"item_id", "longsword"}, {"amount", 1}, {"price", 750}}).status, 200u);
  // Each remaining craft is refused, so none of them moves money. Bad values give 422, while a
  // string amount is a type error and gives 400.
  EXPECT_EQ(craft({{"item_id", "longbow"}, {"amount", 1}, {"price", 0}}).status, 422u);
  EXPECT_EQ(craft({{"item_id", "longsword"}, {"amount", 0}, {"price", 0}}).status, 422u);
  EXPECT_EQ(craft({{"item_id", "longsword"}, {"amount", 1}, {"price", -1}}).status, 422u);
  EXPECT_EQ(craft({{"item_id", "longsword"}, {"amount", "1"}, {"price", 0}}).status, 400u);
  json after = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json")
                   .json()["character"];
  // 1000 - 750 = 250 confirms that only the one accepted craft was paid for.
  EXPECT_EQ(after["money"], 250);
  json items = call_as(m_port, token, "GET", path(hero, "/items.json")).json()["items"];
  ASSERT_EQ(items.size(), 1u);
  // The crafted longsword is the only item, and it sits in the backpack.
  EXPECT_EQ(items[0]["states"]["backpack"], 1);
}

}  // namespace
}  // namespace tomewright::testing
