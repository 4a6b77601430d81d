/*
 * Tests the Cosmere rules in two ways. AdvancementByLevel calls the rule functions directly
 * against a table of levels. The CosmereCharacter fixture signs in one user, creates a level-1
 * human warrior in SetUp, and then drives PATCH, talent, rest and bonus calls against that record.
 * The tests expect the server to derive totals itself and ignore totals the client sends, to
 * refuse out-of-range input with 422 and malformed bodies with 400, and to answer 404 to other
 * users. The last test reuses the base fixture for a Fate character.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "character_calls.h"
#include "service_fixture.h"
#include "systems/cosmere/cosmere_rules.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
namespace cosmere = systems::cosmere;
using CosmereTest = ServiceTest;

TEST(CosmereRules, AdvancementByLevel) {
  // Health at Strength 2, traced through the table: level 1 is 10 + 2 = 12; levels 2 to 5 add 5
  // each, reaching 32; level 6 adds 4 plus Strength 2, giving 38; four more levels at +4 give 54
  // at level 10.
  struct Row {
    int level, tier, max_rank, attribute_points, skill_points, health_with_strength_2;
  };
  // Health: 10 + Str, +5 a level in tier 1, +4 in tier 2 (+Str at 6), +3 in tier 3 (+Str at 11),
  // +2 in tier 4 (+Str at 16), +1 at 21 (+Str).
  const Row rows[] = {
      {1, 1, 2, 12, 4, 12},   {2, 1, 2, 12, 6, 17},   {3, 1, 2, 13, 8, 22},   {5, 1, 2, 13, 12, 32},
      {6, 2, 3, 14, 14, 38},  {10, 2, 3, 15, 22, 54}, {11, 3, 4, 15, 24, 59}, {15, 3, 4, 17, 32, 71},
      {16, 4, 5, 17, 34, 75}, {18, 4, 5, 18, 38, 79}, {20, 4, 5, 18, 42, 83}, {21, 5, 5, 18, 44, 86},
  };
  for (const Row& r : rows) {
    // In these rows max_skill_rank is tier + 1 and stops at 5, so tiers 4 and 5 share the same
    // cap.
    EXPECT_EQ(cosmere::tier_of(r.level), r.tier) << r.level;
    EXPECT_EQ(cosmere::max_skill_rank(r.tier), r.max_rank) << r.level;
    EXPECT_EQ(cosmere::attribute_points_total(r.level), r.attribute_points) << r.level;
    // Skill points grow by 2 a level in every row, from 4 at level 1 to 44 at level 21.
    EXPECT_EQ(cosmere::skill_points_total(r.level), r.skill_points) << r.level;
    EXPECT_EQ(cosmere::health_max_base(r.level, 2), r.health_with_strength_2) << r.level;
  }
  // Attribute bands drive movement, senses and the recovery die.
  EXPECT_EQ(cosmere::movement_of(0), 20);
  // Only a few sample values of each band are checked, not the band edges.
  EXPECT_EQ(cosmere::movement_of(3), 30);
  EXPECT_EQ(cosmere::senses_of(2), 10);
  EXPECT_EQ(cosmere::recovery_die_of(4), 8);
  EXPECT_EQ(cosmere::recovery_die_of(9), 20);
}

class CosmereCharacter : public CosmereTest {
protected:
  // The base SetUp must run first so that m_port is set before the character is created.
  // ASSERT_TRUE ends the test early if creation returned no object.
  void SetUp() override {
    CosmereTest::SetUp();
    m_token = token_for("kal");
    m_hero = create_character(m_port, m_token, "cosmere",
                              {{"name", "Kal"}, {"ancestry", "human"}, {"path", "warrior"}, {"cultures", {"alethi"}}});
    ASSERT_TRUE(m_hero.is_object());
  }
  // Uses the id string of the character made in SetUp, so it is valid only after SetUp succeeded.
  std::string path(const std::string& tail) const {
    return "/frontend/cosmere/characters/" + m_hero["id"].get<std::string>() + tail;
  }
  // The fields are wrapped as {"character": ...} next to only_head. The tests pass head as true
  // when they set only current values such as health, focus or goals.
  HttpReply patch(const json& fields, bool head = false) const {
    return call_as(m_port, m_token, "PATCH", path(".json"), json{{"character", fields}, {"only_head", head}}.dump());
  }
  // Reads the record through the system-neutral characters route. This shows what was stored, not
  // only what a PATCH reply echoed back.
  json fetch() const {
    return call_as(m_port, m_token, "GET", "/frontend/characters/" + m_hero["id"].get<std::string>() + ".json")
        .json()["character"];
  }
  // A linear search by slug that returns a JSON null when nothing matches. The radiant-order
  // checks use is_null to tell a skill that was added from one that is absent.
  static json skill(const json& record, const std::string& slug) {
    for (const json& s : record["skills"]) {
      if (s["slug"] == slug) return s;
    }
    return nullptr;
  }
  // Returns an empty string when errors_list is missing or empty, so a non-empty result means at
  // least one message came back.
  static std::string first_error(const HttpReply& reply) {
    json body = reply.json();
    return body.contains("errors_list") && !body["errors_list"].empty() ? body["errors_list"][0].get<std::string>() : "";
  }

  std::string m_token;
  json m_hero;
};

TEST_F(CosmereCharacter, NewCharacterStartsFromTheAdvancementTable) {
  EXPECT_EQ(m_hero["tier"], 1);
  EXPECT_EQ(m_hero["attribute_points"], 12);
  EXPECT_EQ(m_hero["skill_points"], 4);  // the path's own rank is free
  EXPECT_EQ(skill(m_hero, "athletics")["level"], 1);
  // All attributes start at 0, so health is the bare 10 of 10 + Str.
  EXPECT_EQ(m_hero["health_max"], 10);
  EXPECT_EQ(m_hero["focus_max"], 2);
  EXPECT_EQ(m_hero["investiture_max"], 0);
  // With every attribute at 0, each defense is just its base of 10.
  EXPECT_EQ(m_hero["defense"], json({{"physical", 10}, {"cognitive", 10}, {"spiritual", 10}}));
  EXPECT_EQ(m_hero["talent_points"], 2);
  ASSERT_EQ(m_hero["features"].size(), 1u);  // the warrior's key talent
  EXPECT_EQ(m_hero["features"][0]["origin"], "heroic_path");
  EXPECT_EQ(m_hero["features"][0]["origin_value"], "warrior");
}

TEST_F(CosmereCharacter, AttributesAreJudgedByTheLevel) {
  json scores = {{"str", 3}, {"spd", 2}, {"int", 1}, {"wil", 2}, {"awa", 3}, {"pre", 1}};
  // The 99 attribute_points sent by the client are ignored: 3+2+1+2+3+1 spends all 12 points of
  // level 1, so the reply reports 0.
  HttpReply saved = patch({{"abilities", scores}, {"attribute_points", 99}, {"guide_step", 2}});
  ASSERT_EQ(saved.status, 200u) << saved.body;
  json record = saved.json()["character"];
  EXPECT_EQ(record["attribute_points"], 0);
  EXPECT_EQ(record["guide_step"], 2);
  // Each defense is 10 plus a pair of attributes: physical 10+Str 3+Spd 2 = 15, cognitive 10+Int
  // 1+Wil 2 = 13, spiritual 10+Awa 3+Pre 1 = 14.
  EXPECT_EQ(record["defense"], json({{"physical", 15}, {"cognitive", 13}, {"spiritual", 14}}));
  // Health 13 is 10 + Strength 3. Focus 4 is the starting 2 plus Willpower 2.
  EXPECT_EQ(record["health_max"], 13);
  EXPECT_EQ(record["focus_max"], 4);
  EXPECT_EQ(record["movement"], 25);
  EXPECT_EQ(record["recovery_die"], 6);
  EXPECT_EQ(skill(record, "athletics")["modifier"], 4);  // rank 1 + Strength 3

  struct Case {
    json abilities;
    int level;
    const char* why;
  };
  // Each case also sends its level, so the third-level case is judged against 13 points:
  // 5+3+3+3+0+0 = 14 is one too many.
  const Case refused[] = {
      {{{"str", 4}}, 1, "above 3 at first level"},
      {{{"str", -1}}, 1, "negative"},
      {{{"str", "3"}}, 1, "not a number"},
      {{{"str", 3}, {"spd", 3}, {"int", 3}, {"wil", 3}, {"awa", 1}, {"pre", 0}}, 1, "13 of 12 points"},
      {{{"str", 5}, {"spd", 3}, {"int", 3}, {"wil", 3}, {"awa", 0}, {"pre", 0}}, 3, "14 of 13 points"},
  };
  for (const Case& c : refused) {
    HttpReply reply = patch({{"level", c.level}, {"abilities", c.abilities}});
    EXPECT_EQ(reply.status, 422u) << c.why << ": " << reply.body;
    EXPECT_FALSE(first_error(reply).empty()) << c.why;
  }
  // A refused patch must leave no partial change, even though it carried a level as well. The
  // level-2 patch that follows shows that an attribute of 4 becomes allowed once the level rises.
  EXPECT_EQ(fetch()["abilities"], scores);  // nothing refused was stored
  // From the second level on, one attribute may pass 3.
  EXPECT_EQ(patch({{"level", 2}, {"abilities", {{"str", 4}, {"spd", 2}, {"int", 1}, {"wil", 2}, {"awa", 2}, {"pre", 1}}}})
                .status,
            200u);
}

TEST_F(CosmereCharacter, SkillRanksAndAddedSkillsSurviveARoundTrip) {
  json body = {{"selected_skills", {{"athletics", 2}, {"lore", 1}, {"123456", 1}}},
               {"additional_skills", {{"123456", {{"name", "Sailing"}, {"ability", "awa"}}}}},
               {"skill_points", 0}};
  HttpReply saved = patch(body);
  ASSERT_EQ(saved.status, 200u) << saved.body;
  // The same checks run on the PATCH reply and on a fresh fetch, so values that are only echoed
  // back but not stored would fail. The client's skill_points of 0 is ignored.
  for (const json& record : {saved.json()["character"], fetch()}) {
    EXPECT_EQ(skill(record, "athletics")["level"], 2);
    EXPECT_EQ(skill(record, "lore")["level"], 1);
    EXPECT_EQ(skill(record, "123456")["level"], 1);
    EXPECT_EQ(skill(record, "123456")["ability"], "awa");
    EXPECT_EQ(record["additional_skills"]["123456"]["name"], "Sailing");
    EXPECT_EQ(record["skill_points"], 1);  // 4 + the free path rank − 4 spent
  }

  struct Case {
    json fields;
    unsigned status;
    const char* why;
  };
  // The why strings only label failures; just the status is compared. An added skill may not reuse
  // a standard slug such as lore.
  const Case refused[] = {
      {{{"selected_skills", {{"athletics", 3}}}}, 422, "rank 3 in tier 1"},
      {{{"selected_skills", {{"lore", 2}, {"crafting", 2}, {"medicine", 2}}}}, 422, "7 ranks of 5"},
      {{{"selected_skills", {{"lore", -1}}}}, 422, "negative rank"},
      {{{"selected_skills", json::array()}}, 422, "not an object"},
      {{{"additional_skills", {{"1", {{"name", ""}, {"ability", "str"}}}}}}, 422, "blank name"},
      {{{"additional_skills", {{"1", {{"name", "Sailing"}, {"ability", "luck"}}}}}}, 422, "unknown attribute"},
      {{{"additional_skills", {{"lore", {{"name", "Lore again"}, {"ability", "int"}}}}}}, 422, "a standard slug"},
  };
  // All the refusals run against the record saved above. Level 6 then moves the character to tier
  // 2, where max_skill_rank is 3 and the rank-3 athletics refused earlier is accepted.
  for (const Case& c : refused) EXPECT_EQ(patch(c.fields).status, c.status) << c.why;
  // At tier 2 a rank of 3 is allowed.
  EXPECT_EQ(patch({{"level", 6}, {"selected_skills", {{"athletics", 3}}}}).status, 200u);
}

TEST_F(CosmereCharacter, TalentsFollowTheirTrees) {
  json list = call_as(m_port, m_token, "GET", path("/talents.json")).json();
  ASSERT_TRUE(list["feats"]["heroic"].contains("warrior")) << list.dump();
  EXPECT_EQ(list["selected_talents_count"], 1);
  // child is the root's first sub-talent and grandchild is the first sub-talent of child. This
  // relies on both arrays being non-empty.
  json root = list["feats"]["heroic"]["warrior"];
  EXPECT_TRUE(root["selected"].get<bool>());
  std::string child = root["feats"][0]["id"];
  std::string grandchild = root["feats"][0]["feats"][0]["id"];
  auto take = [&](const std::string& id) {
    return call_as(m_port, m_token, "POST", path("/talents.json"), json{{"feat_id", id}}.dump());
  };
  auto give_up = [&](const std::string& id) { return call_as(m_port, m_token, "DELETE", path("/talents/" + id + ".json")); };

  EXPECT_EQ(take(grandchild).status, 422u);  // its parent is not held
  EXPECT_EQ(take("no_such_talent").status, 422u);
  EXPECT_EQ(take(root["id"]).status, 422u);  // already held
  ASSERT_EQ(take(child).status, 200u);
  EXPECT_EQ(take(root["feats"][1]["id"]).status, 422u);  // level 1: two points, both spent
  // A root cannot be given up while a talent below it is held. The exact error text is asserted
  // below.
  HttpReply nested = give_up(root["id"]);
  EXPECT_EQ(nested.status, 422u);
  EXPECT_EQ(first_error(nested), "There are nested selected talents");
  EXPECT_EQ(give_up(grandchild).status, 422u);  // not held
  // A wrong type, truncated JSON and a missing feat_id are treated as malformed requests (400),
  // not as rule refusals (422).
  EXPECT_EQ(call_as(m_port, m_token, "POST", path("/talents.json"), "{\"feat_id\": 5}").status, 400u);
  EXPECT_EQ(call_as(m_port, m_token, "POST", path("/talents.json"), "{\"feat_id\"").status, 400u);
  EXPECT_EQ(call_as(m_port, m_token, "POST", path("/talents.json"), "{}").status, 400u);

  json record = fetch();
  // The record now holds the warrior's key talent and child. selected_talents_count agrees with
  // it.
  EXPECT_EQ(record["features"].size(), 2u);
  EXPECT_EQ(call_as(m_port, m_token, "GET", path("/talents.json")).json()["selected_talents_count"], 2);

  // A radiant order's root opens Investiture and its two surges as skills.
  ASSERT_EQ(patch({{"level", 2}}).status, 200u);
  // The level is raised just before this line. A surge is refused while no held order uses it.
  ASSERT_EQ(take("surge_gravitation").status, 422u);  // no order uses it yet
  ASSERT_EQ(take("radiant_windrunner").status, 200u);
  record = fetch();
  EXPECT_FALSE(skill(record, "adhesion").is_null());
  EXPECT_FALSE(skill(record, "gravitation").is_null());
  EXPECT_EQ(record["investiture_max"], 2);
  EXPECT_EQ(record["investiture"], 0);
  bool radiant_feature = false;
  for (const json& f : record["features"]) radiant_feature |= f["origin"] == "radiant_path";
  EXPECT_TRUE(radiant_feature);
  // Order matters here: surge_gravitation can be taken only after child is given up. Once the
  // surge is held, the order root cannot be given up.
  ASSERT_EQ(give_up(child).status, 200u);
  EXPECT_EQ(take("surge_gravitation").status, 200u);
  EXPECT_EQ(give_up("radiant_windrunner").status, 422u);  // its surge's tree is held

  // Someone else's character is not found.
  std::string other = token_for("shallan");
  // Another user gets 404 for reading, taking and giving up alike, so the check does not reveal
  // that the character exists.
  EXPECT_EQ(call_as(m_port, other, "GET", path("/talents.json")).status, 404u);
  EXPECT_EQ(call_as(m_port, other, "POST", path("/talents.json"), json{{"feat_id", child}}.dump()).status, 404u);
  EXPECT_EQ(call_as(m_port, other, "DELETE", path("/talents/" + child + ".json")).status, 404u);
}

TEST_F(CosmereCharacter, RestHealsFromTheRecordsMaxima) {
  ASSERT_EQ(patch({{"abilities", {{"str", 2}, {"wil", 2}}}}).status, 200u);  // health 12, focus 4, d6
  ASSERT_EQ(patch({{"health", 1}, {"focus", 0}}, true).status, 200u);
  auto rest = [&](json body) { return call_as(m_port, m_token, "POST", path("/rest.json"), body.dump()); };

  // The rolled die, health_max and focus_max sent in the body are ignored: health_max stays 12 and
  // the roll stays in 1..6.
  json cheat = {{"value", "short"}, {"make_rolls", true}, {"recovery_die", 100}, {"health_max", 999}, {"focus_max", 999}};
  HttpReply short_rest = rest({{"rest", cheat}});
  ASSERT_EQ(short_rest.status, 200u) << short_rest.body;
  int recovery = short_rest.json()["recovery"];
  EXPECT_GE(recovery, 1);
  EXPECT_LE(recovery, 6);
  json record = short_rest.json()["character"];
  // The health gain equals the roll because 1 + 6 never exceeds 12, so nothing spills into focus
  // and focus stays 0.
  EXPECT_EQ(record["health"], 1 + recovery);
  EXPECT_EQ(record["focus"], 0);
  EXPECT_EQ(record["health_max"], 12);

  // A roll larger than the missing health spills into focus.
  ASSERT_EQ(patch({{"health", 12}, {"focus", 0}}, true).status, 200u);
  // Health is already full at 12, so the whole roll goes to focus. The cap of focus_max 4 explains
  // the upper bound, since a d6 can roll 5 or 6.
  record = rest({{"rest", {{"value", "short"}, {"make_rolls", true}}}}).json()["character"];
  EXPECT_EQ(record["health"], 12);
  EXPECT_GE(record["focus"].get<int>(), 1);
  EXPECT_LE(record["focus"].get<int>(), 4);

  ASSERT_EQ(patch({{"health", 3}, {"focus", 1}}, true).status, 200u);
  HttpReply quiet = rest({{"rest", {{"value", "short"}, {"make_rolls", false}}}});
  // With make_rolls false nothing is rolled: recovery is null and health stays 3. A long rest then
  // fills health and focus to their maxima.
  EXPECT_TRUE(quiet.json()["recovery"].is_null());
  EXPECT_EQ(quiet.json()["character"]["health"], 3);
  HttpReply long_rest = rest({{"rest", {{"value", "long"}}}});
  EXPECT_EQ(long_rest.json()["character"]["health"], 12);
  EXPECT_EQ(long_rest.json()["character"]["focus"], 4);

  // An unknown rest kind is a rule refusal (422). A wrong type, a body without the "rest" wrapper,
  // or broken JSON is a malformed request (400).
  EXPECT_EQ(rest({{"rest", {{"value", "nap"}}}}).status, 422u);
  EXPECT_EQ(rest({{"rest", {{"value", 1}}}}).status, 400u);
  EXPECT_EQ(rest({{"rest", {{"value", "short"}, {"make_rolls", "yes"}}}}).status, 400u);
  EXPECT_EQ(rest({{"value", "long"}}).status, 400u);
  EXPECT_EQ(call_as(m_port, m_token, "POST", path("/rest.json"), "[1").status, 400u);
  EXPECT_EQ(call_as(m_port, token_for("shallan"), "POST", path("/rest.json"), json{{"rest", {{"value", "long"}}}}.dump())
                .status,
            404u);
}

TEST_F(CosmereCharacter, GoalsBonusesAndCurrentValuesStayInRange) {
  // The goal counter of 7 is stored as 3, and health 500 is stored as health_max. Current values
  // are clamped, not refused.
  HttpReply saved = patch({{"goals", {{{"id", 1}, {"text", "Protect"}, {"counter", 7}}}}, {"health", 500}}, true);
  ASSERT_EQ(saved.status, 200u);
  json record = fetch();
  EXPECT_EQ(record["goals"][0]["counter"], 3);
  EXPECT_EQ(record["health"], record["health_max"]);

  // Formulas see the modified attributes, the level and the tier.
  std::string bonuses = path("/bonuses.json");
  json bonus = {{"bonus",
                 {{"comment", "Training"},
                  {"value",
                   {{"str", {{"type", "add"}, {"value", "1"}}},
                    {"defense.physical", {{"type", "add"}, {"value", "str + tier"}}},
                    {"health_max", {{"type", "add"}, {"value", "2 * level"}}}}}}}};
  ASSERT_EQ(call_as(m_port, m_token, "POST", bonuses, bonus.dump()).status, 201u);
  record = fetch();
  EXPECT_EQ(record["modified_abilities"]["str"], 1);
  // No attributes are set in this test, so the bonus makes Strength 0+1 = 1. Physical defense is
  // then 10 + Str 1 + Spd 0 + (str 1 + tier 1) = 13, and health_max is 10 + Str 1 + 2 × level 1 =
  // 13.
  EXPECT_EQ(record["defense"]["physical"], 10 + 1 + (1 + 1));
  EXPECT_EQ(record["health_max"], 10 + 1 + 2);
}

// Runs on the base fixture with a Fate character to check the refresh rule.
TEST_F(CosmereTest, FateStuntsSetTheRefresh) {
  std::string token = token_for("harry");
  json hero = create_character(m_port, token, "fate", {{"name", "Harry"}});
  ASSERT_TRUE(hero.is_object());
  EXPECT_EQ(hero["refresh_points"], 3);
  EXPECT_EQ(hero["fate_points"], 3);
  std::string at = "/frontend/fate/characters/" + hero["id"].get<std::string>() + ".json";
  auto stunts = [](int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i) {
      list.push_back({{"id", i}, {"title", "S" + std::to_string(i)}, {"description", "d"}, {"skill", "fight"}});
    }
    return list;
  };
  // Refresh stays 3 up to three stunts and then drops by one for each extra stunt, so five stunts
  // leave 1.
  const std::pair<int, int> refresh_by_stunts[] = {{0, 3}, {3, 3}, {4, 2}, {5, 1}};
  for (auto [count, refresh] : refresh_by_stunts) {
    HttpReply reply =
        call_as(m_port, token, "PATCH", at, json{{"character", {{"stunts", stunts(count)}}}}.dump());
    ASSERT_EQ(reply.status, 200u) << reply.body;
    EXPECT_EQ(reply.json()["character"]["refresh_points"], refresh) << count;
  }
  // Six stunts are refused even with only_head. A stunts value that is not an array is refused
  // too.
  HttpReply six = call_as(m_port, token, "PATCH", at, json{{"character", {{"stunts", stunts(6)}}}, {"only_head", true}}.dump());
  EXPECT_EQ(six.status, 422u) << six.body;
  EXPECT_EQ(call_as(m_port, token, "PATCH", at, json{{"character", {{"stunts", "many"}}}}.dump()).status, 422u);

  json skills = {{"fight", 2}, {"cooking", 4}};
  json record =
      call_as(m_port, token, "PATCH", at, json{{"character", {{"selected_skills", skills}}}}.dump()).json()["character"];
  // The unknown skill cooking is dropped from selected_skills. A patch without stunts leaves the
  // five stored stunts in place.
  EXPECT_EQ(record["selected_skills"], json({{"fight", 2}}));
  EXPECT_EQ(record["stunts"].size(), 5u);

  // A stunt rolls its skill + 2; on an unrated skill that is +2.
  json unrated = {{{"id", 1}, {"title", "Tinker"}, {"description", "d"}, {"skill", "crafts"}},
                  {{"id", 2}, {"title", "Brawl"}, {"description", "d"}, {"skill", "fight"}}};
  ASSERT_EQ(call_as(m_port, token, "PATCH", at, json{{"character", {{"stunts", unrated}}}}.dump()).status, 200u);
  HttpReply roll =
      call_as(m_port, token, "POST", "/frontend/bots/characters/" + hero["id"].get<std::string>() + ".json",
              json{{"values", {"/check stunt \"Tinker\"", "/check stunt \"Brawl\""}}}.dump());
  ASSERT_EQ(roll.status, 200u) << roll.body;
  json result = roll.json()["result"];
  ASSERT_EQ(result.size(), 2u) << roll.body;
  // Results come back in the order the commands were sent. Brawl uses fight, rated 2, so its
  // modifier is 2 + 2 = 4.
  EXPECT_EQ(result[0]["result"]["modifier"], 2);
  EXPECT_EQ(result[1]["result"]["modifier"], 4);
}

}  // namespace
}  // namespace tomewright::testing
