/*
 * Checks the Fallout rules both directly and through the running service. Pure functions are
 * called on their own, and the rest goes over HTTP as one user. The helpers build the
 * per-character route and wrap the fields in a PATCH body. The service tests use the same calls:
 * create a survivor, change its attributes, skills, perks or items, then read the record back.
 * They check that the pools, caps and derived values the service keeps agree with what was spent.
 */
#include <nlohmann/json.hpp>

#include "character_calls.h"
#include "service_fixture.h"
#include "systems/fallout/fallout_rules.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
namespace fallout = systems::fallout;
using FalloutTest = ServiceTest;

// Builds the Fallout route for a character from its id; a different tail selects a sub-resource
// such as "/talents.json".
std::string path(const json& character, const std::string& tail = ".json") {
  return "/frontend/fallout/characters/" + character["id"].get<std::string>() + tail;
}

// The service expects the changed fields nested under a "character" key, so each PATCH wraps them
// here.
HttpReply update(std::uint16_t port, const std::string& token, const json& character, const json& fields) {
  return call_as(port, token, "PATCH", path(character), json{{"character", fields}}.dump());
}

// Returns a null json when no skill has the slug, so a missing skill makes the later comparisons
// fail instead of throwing.
json skill(const json& record, const std::string& slug) {
  for (const json& entry : record["skills"]) {
    if (entry["slug"] == slug) return entry;
  }
  return nullptr;
}

// Each weapon kind maps to the skill it attacks with. Singular kinds such as "energy_weapon" and
// "explosive" map to the plural skill, and extra words after the kind, as in "small_guns pistol",
// are ignored.
TEST(FalloutRules, WeaponKindsAttackWithTheirSkill) {
  const std::pair<const char*, const char*> cases[] = {
      {"melee_weapons", "melee_weapons"}, {"small_guns", "small_guns"},     {"big_guns", "big_guns"},
      {"energy_weapon", "energy_weapons"}, {"unarmed", "unarmed"},          {"throwing", "throwing"},
      {"explosive", "explosives"},         {"athletics", "athletics"},      {"small_guns pistol", "small_guns"},
  };
  for (auto [kind, skill] : cases) EXPECT_EQ(fallout::weapon_skill(kind), skill) << kind;
  // Non-weapon kinds, including the empty string, yield no skill at all.
  for (const char* kind : {"armor", "item", "", "chems"}) EXPECT_FALSE(fallout::weapon_skill(kind)) << kind;
}

// The survivor rows fit a load of 150 plus ten per Strength point (5 → 200, 7 → 220). Maximum
// health fits Endurance plus Luck plus level minus one (6 + 4 + 3 − 1 = 12). Only Agility 9 raises
// defence to 2 here.
TEST(FalloutRules, DerivedValuesFollowTheAttributes) {
  struct Case {
    int str, agi, end, lck, level;
    const char* origin;
    // Ranks of the Strong Back perk; the dweller row expects 300 where Strength 10 alone would fit
    // 250.
    int strong_back;
    int load, health, defence, melee;
  };
  const Case cases[] = {
      {5, 5, 5, 5, 1, "survivor", 0, 200, 10, 1, 0},
      {7, 9, 6, 4, 3, "survivor", 0, 220, 12, 2, 1},
      {10, 8, 5, 5, 1, "dweller", 2, 300, 10, 1, 2},
      {12, 5, 12, 5, 1, "mutant", 0, 270, 17, 1, 3},
      {8, 5, 5, 5, 1, "mr_handy", 0, 150, 10, 1, 1},
  };
  for (const Case& c : cases) {
    // Perception is fixed at 6, so initiative is always expected to be 6 plus Agility.
    json modified = {{"str", c.str}, {"per", 6}, {"end", c.end}, {"cha", 5}, {"int", 5}, {"agi", c.agi}, {"lck", c.lck}};
    auto d = fallout::derive(modified, c.level, c.origin, c.strong_back);
    EXPECT_EQ(d.load, c.load) << c.str << c.origin;
    EXPECT_EQ(d.health_max, c.health) << c.end << "+" << c.lck;
    EXPECT_EQ(d.defence, c.defence) << c.agi;
    EXPECT_EQ(d.melee_damage_bonus, c.melee) << c.str;
    EXPECT_EQ(d.initiative, 6 + c.agi);
    EXPECT_EQ(d.luck_points, c.lck);
  }
}

// A new survivor starts with five attribute points, 14 skill points, three tags and one perk, all
// computed by the service.
TEST_F(FalloutTest, AttributePointsBelongToTheService) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "fallout", {{"name", "Nate"}, {"origin", "survivor"}});
  ASSERT_TRUE(hero.is_object());
  EXPECT_EQ(hero["ability_boosts"], 5);
  EXPECT_EQ(hero["load"], 200);
  EXPECT_EQ(hero["skill_boosts"], 14);
  EXPECT_EQ(hero["tag_skill_boosts"], 3);
  EXPECT_EQ(hero["perks_boosts"], 1);

  struct Refused {
    json abilities;
    unsigned status;
  };
  // Each refused change must answer 422 and carry an "errors_list", including a non-object
  // abilities value.
  const Refused refused[] = {
      {{{"str", 10}, {"agi", 6}}, 422},  // six points
      {{{"str", 3}, {"per", 7}}, 422},   // below 4
      {{{"str", 11}}, 422},              // above 10
      {{{"str", "7"}}, 422},             // not a number
      {json::array(), 422},
  };
  for (const Refused& r : refused) {
    HttpReply reply = update(m_port, token, hero, {{"abilities", r.abilities}});
    EXPECT_EQ(reply.status, r.status) << r.abilities;
    EXPECT_TRUE(reply.json().contains("errors_list")) << reply.body;
  }
  // A written baseline or pool is ignored: the points stay the service's.
  HttpReply written = update(m_port, token, hero, {{"attribute_baseline", 0}, {"ability_boosts", 40}});
  ASSERT_EQ(written.status, 200u) << written.body;
  EXPECT_EQ(written.json()["character"]["ability_boosts"], 5);

  // Raising Strength to 9 (+4) and Agility to 7 (+2) while lowering Charisma to 4 (−1) nets
  // exactly five points, so the pool drops to 0. Load becomes 150 + 90 = 240.
  HttpReply spent = update(m_port, token, hero, {{"abilities", {{"str", 9}, {"agi", 7}, {"cha", 4}}}});
  ASSERT_EQ(spent.status, 200u) << spent.body;
  json record = spent.json()["character"];
  EXPECT_EQ(record["ability_boosts"], 0);
  EXPECT_EQ(record["load"], 240);
  EXPECT_EQ(record["melee_damage_bonus"], 2);
  // With the pool empty, one more Perception point has nothing to pay for it.
  EXPECT_EQ(update(m_port, token, hero, {{"abilities", {{"per", 6}}}}).status, 422u);

  // The super mutant's caps hold as built.
  json mutant = create_character(m_port, token, "fallout", {{"name", "Strong"}, {"origin", "mutant"}});
  // The mutant accepts Strength 10 with Endurance 5, but Intelligence 7 is refused.
  EXPECT_EQ(update(m_port, token, mutant, {{"abilities", {{"str", 10}, {"end", 5}}}}).status, 200u);
  EXPECT_EQ(update(m_port, token, mutant, {{"abilities", {{"int", 7}}}}).status, 422u);
}

TEST_F(FalloutTest, SkillRanksAndTagsWithinTheLevelsLimits) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "fallout", {{"name", "Nate"}, {"origin", "survivor"}});
  ASSERT_TRUE(hero.is_object());
  struct Case {
    int level;
    json skills;
    json tags;
    unsigned status;
  };
  // A tag adds two ranks, and the total may not pass the level's cap: 3 at level 1, 6 at level 2.
  // The rank sum may not pass the 14-point pool, there are at most three tags, and unknown skills
  // or negative ranks are refused.
  const Case cases[] = {
      {1, {{"sneak", 1}}, {"sneak"}, 200},               // 1 + 2 = 3
      {1, {{"sneak", 2}}, {"sneak"}, 422},               // 2 + 2 over 3
      {1, {{"sneak", 3}}, json::array(), 200},
      {1, {{"sneak", 4}}, json::array(), 422},
      {2, {{"sneak", 6}}, json::array(), 200},
      {2, {{"sneak", 6}}, {"sneak"}, 422},
      {2, {{"sneak", 4}}, {"sneak"}, 200},
      {1, {{"sneak", 3}, {"repair", 3}, {"science", 3}, {"barter", 3}, {"pilot", 3}}, json::array(), 422},  // 15 > 14
      {1, {{"sneak", 1}}, {"sneak", "repair", "science", "barter"}, 422},  // four tags
      {1, {{"hacking", 1}}, json::array(), 422},
      {1, {{"sneak", -1}}, json::array(), 422},
      {1, {{"sneak", 1}}, {"flying"}, 422},
  };
  for (const Case& c : cases) {
    // Resets level, ranks and tags before each case so one case's choices never count against the
    // next.
    ASSERT_EQ(update(m_port, token, hero, {{"level", c.level}, {"skills", json::object()}, {"tag_skills", json::array()}}).status,
              200u);
    HttpReply reply = update(m_port, token, hero, {{"skills", c.skills}, {"tag_skills", c.tags}});
    EXPECT_EQ(reply.status, c.status) << "level " << c.level << " " << c.skills << c.tags << reply.body;
  }
  // Sneak rank 1 plus its tag gives modifier 3. It uses one of 14 skill points, leaving 13, and
  // two of three tags, leaving 1.
  ASSERT_EQ(update(m_port, token, hero, {{"level", 1}, {"skills", {{"sneak", 1}}}, {"tag_skills", {"sneak", "repair"}}})
                .status,
            200u);
  json record = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json").json()["character"];
  json sneak = skill(record, "sneak");
  EXPECT_EQ(sneak["modifier"], 3);
  EXPECT_EQ(sneak["expertise"], true);
  EXPECT_EQ(sneak["attribute_modifier"], 5);
  EXPECT_EQ(record["skill_boosts"], 13);
  EXPECT_EQ(record["tag_skill_boosts"], 1);
  // Levels must be integers from 1 to 50; a string or fractional number is refused like an
  // out-of-range one.
  for (json level : {json(0), json(51), json("2"), json(1.5)}) {
    EXPECT_EQ(update(m_port, token, hero, {{"level", level}}).status, 422u) << level;
  }

  // The bot finds a skill by any locale's name, quirks and case included.
  for (const char* name : {"Sneak", "sneak", "СКРЫТНОСТЬ", "Sigilo"}) {
    HttpReply roll = call_as(m_port, token, "POST", "/frontend/bots/characters/" + hero["id"].get<std::string>() + ".json",
                             json{{"values", {std::string("/check skill \"") + name + "\" --expertise 3 --target 8"}}}.dump());
    ASSERT_EQ(roll.status, 200u) << roll.body;
    // The bot's modifier is the skill's 3 plus the attribute's 5, whatever locale or case names
    // the skill.
    EXPECT_EQ(roll.json()["result"][0]["result"]["modifier"], 8) << name;
  }
}

TEST_F(FalloutTest, PerksAreChosenWithinLevelRanksAndRequirements) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "fallout", {{"name", "Nate"}, {"origin", "survivor"}});
  ASSERT_TRUE(hero.is_object());
  // Posts a perk choice to the character's talents endpoint as a JSON body.
  auto choose = [&](const json& body) { return call_as(m_port, token, "POST", path(hero, "/talents.json"), body.dump()); };

  HttpReply list = call_as(m_port, token, "GET", path(hero, "/talents.json"));
  ASSERT_EQ(list.status, 200u);
  ASSERT_GE(list.json()["perks"].size(), 25u);
  for (const json& perk : list.json()["perks"]) {
    EXPECT_TRUE(perk["title"].is_string() && perk["description"].is_string() && perk["conditions"]["attrs"].is_object());
  }

  // Malformed bodies answer 400, an unknown perk 404, and a known perk whose level or attribute
  // requirement is unmet 422.
  EXPECT_EQ(choose({{"talent_id", "no_such_perk"}}).status, 404u);
  EXPECT_EQ(choose({{"talent_id", 7}}).status, 400u);
  EXPECT_EQ(choose({{"talent_id", "cap_collector"}, {"additional", "yes"}}).status, 400u);
  EXPECT_EQ(choose(json::object()).status, 400u);
  EXPECT_EQ(choose({{"talent_id", "tag"}}).status, 422u);          // level 5
  EXPECT_EQ(choose({{"talent_id", "awareness"}}).status, 422u);    // Perception 7
  ASSERT_EQ(choose({{"talent_id", "strong_back"}}).status, 200u);  // the one perk of level 1
  // The single level-1 perk is already spent, so Cap Collector goes through only when marked as an
  // additional pick, and only once.
  EXPECT_EQ(choose({{"talent_id", "cap_collector"}}).status, 422u);
  ASSERT_EQ(choose({{"talent_id", "cap_collector"}, {"additional", true}}).status, 200u);
  EXPECT_EQ(choose({{"talent_id", "cap_collector"}, {"additional", true}}).status, 422u);  // one rank only

  // The additional pick does not use up the next level's perk.
  ASSERT_EQ(update(m_port, token, hero, {{"level", 2}}).status, 200u);
  json record = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json").json()["character"];
  EXPECT_EQ(record["perks_boosts"], 1);
  // One Strong Back rank adds 25 to the survivor's base load of 200.
  EXPECT_EQ(record["load"], 225);  // Strong Back
  EXPECT_EQ(record["perks"], json({{"strong_back", 1}, {"cap_collector", 1}}));
  std::vector<std::string> features;
  for (const json& feature : record["features"]) features.push_back(feature["title"]);
  EXPECT_EQ(features, (std::vector<std::string>{"Cap Collector", "Strong Back"}));
  // Perks are the endpoint's to write.
  HttpReply forged = update(m_port, token, hero, {{"perks", {{"toughness", 2}}}, {"additional_perks", 5}});
  EXPECT_EQ(forged.json()["character"]["perks"], record["perks"]);
  EXPECT_EQ(forged.json()["character"]["perks_boosts"], 1);

  std::string other = token_for("mallory");
  // Another user's character answers 404, not 403, and so does a character of another system on
  // the Fallout route.
  EXPECT_EQ(call_as(m_port, other, "GET", path(hero, "/talents.json")).status, 404u);
  EXPECT_EQ(call_as(m_port, other, "POST", path(hero, "/talents.json"), json{{"talent_id", "toughness"}}.dump()).status,
            404u);
  json dnd = create_character(m_port, token, "dnd5", {{"name", "Tor"}});
  EXPECT_EQ(call_as(m_port, token, "GET", "/frontend/fallout/characters/" + dnd["id"].get<std::string>() + "/talents.json")
                .status,
            404u);
}

TEST_F(FalloutTest, WeaponsInUseBecomeAttacksWithTheirSkill) {
  std::string token = token_for("alice");
  json hero = create_character(m_port, token, "fallout", {{"name", "Nate"}, {"origin", "survivor"}});
  ASSERT_TRUE(hero.is_object());
  // Strength 9 is needed for the machete's two extra combat dice checked below.
  ASSERT_EQ(update(m_port, token, hero, {{"abilities", {{"str", 9}, {"agi", 7}, {"cha", 4}}}}).status, 200u);
  for (const char* item : {"fallout-machete", "fallout-10mm_pistol"}) {
    ASSERT_EQ(call_as(m_port, token, "POST", path(hero, "/items.json"), json{{"item_id", item}}.dump()).status, 201u);
  }
  json items = call_as(m_port, token, "GET", path(hero, "/items.json")).json()["items"];
  for (const json& item : items) {
    // Moving each item out of the backpack and into the hands is what makes it an attack.
    ASSERT_EQ(call_as(m_port, token, "PATCH", path(hero, "/items/" + std::to_string(item["id"].get<long>()) + ".json"),
                      json{{"character_item", {{"states", {{"backpack", 0}, {"hands", 1}}}}}}.dump())
                  .status,
              200u);
  }
  json record = call_as(m_port, token, "GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json").json()["character"];
  ASSERT_EQ(record["attacks"].size(), 2u) << record["attacks"];
  for (const json& attack : record["attacks"]) {
    EXPECT_EQ(attack["ready_to_use"], true);
    if (attack["name"] == "Machete") {
      EXPECT_EQ(attack["kind"], "melee_weapons");
      EXPECT_EQ(attack["damage"], 3 + 2);  // Strength 9 adds two combat dice
    } else {
      EXPECT_EQ(attack["kind"], "small_guns");
      EXPECT_EQ(attack["damage"], 4);
    }
  }
  // The bot reads an attack by the weapon's name: its skill's total.
  HttpReply roll = call_as(m_port, token, "POST", "/frontend/bots/characters/" + hero["id"].get<std::string>() + ".json",
                           json{{"values", {"/check skill \"machete\" --expertise 1 --target 9"}}}.dump());
  ASSERT_EQ(roll.status, 200u) << roll.body;
  // The machete resolves to its melee_weapons skill: Strength 9 plus rank 0 gives a modifier of 9.
  EXPECT_EQ(roll.json()["result"][0]["result"]["modifier"], 9);
}

}  // namespace
}  // namespace tomewright::testing
