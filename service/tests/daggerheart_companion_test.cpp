// A beastbound character's companion: creation, its numbers from training and
// its own bonuses, its changes, and the bonus paths its id opens.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "character_calls.h"
#include "service_fixture.h"
#include "test_images.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// One request that must fail: method, target, raw body and the status it must answer with.
// expect_refusals also requires every such reply to carry a non-empty error list.
struct Refusal {
  std::string method, target, body;
  unsigned status;
};

// Fixture for the companion endpoints. Every helper sends with m_token unless handed another
// token, so each test acts as one owner and switches tokens only to check what another user is
// refused.
class DaggerheartCompanionTest : public ServiceTest {
protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // Every helper below uses this token unless a test passes a different one.
    m_token = token_for("alice");
  }

  // Only class and subclass vary between callers; name, heritage, community and skip_guide are
  // fixed. A non-object reply is recorded as a failure but still returned, because EXPECT does not
  // stop the test.
  json make(const char* klass, const char* subclass) {
    json character = create_character(m_port, m_token, "daggerheart",
                                      {{"name", "Ash"}, {"heritage", "elf"}, {"community", "loreborne"},
                                       {"main_class", klass}, {"subclass", subclass}, {"skip_guide", true}});
    EXPECT_TRUE(character.is_object());
    return character;
  }

  // Beastbound is the subclass that allows a companion; the first test uses a bard as the
  // character that is refused one.
  json ranger() { return make("ranger", "beastbound"); }

  HttpReply call(const std::string& method, const std::string& path, const std::string& body = {}) {
    return call_as(m_port, m_token, method, path, body);
  }

  // The character id comes from the creation reply as a string. The tail starts with "." or "/",
  // so ".json" gives /frontend/daggerheart/characters/<id>.json.
  std::string path(const json& character, const std::string& tail) {
    return "/frontend/daggerheart/characters/" + character["id"].get<std::string>() + tail;
  }

  // Reads the system-neutral character endpoint, not the Daggerheart one, and returns its
  // "character" member, including the master's computed numbers.
  json record(const json& character) {
    return call("GET", "/frontend/characters/" + character["id"].get<std::string>() + ".json").json()["character"];
  }

  // ASSERT inside a void helper returns only from the helper. A failed level change therefore does
  // not end the calling test, which goes on with the old level.
  void set_level(const json& character, int level) {
    HttpReply reply = call("PATCH", path(character, ".json"), json{{"character", {{"level", level}}}}.dump());
    ASSERT_EQ(reply.status, 200u) << reply.body;
  }

  // Returns the "companion" member of the GET reply, with no check of the status.
  json companion(const json& character) { return call("GET", path(character, "/companions.json")).json()["companion"]; }

  // Wraps the given members under "companion", the shape the PATCH endpoint reads. Callers send
  // only the members they change.
  HttpReply change(const json& character, const json& fields) {
    return call("PATCH", path(character, "/companions.json"), json{{"companion", fields}}.dump());
  }

  // Makes the companion and answers its bonus path.
  std::string adopt(const json& character, const char* name = "Ember") {
    // The bonus path is built from the companion's own integer id, not the master's, e.g.
    // /frontend/daggerheart/characters/42/bonuses for companion 42. Callers append ".json" or
    // "/<bonus id>.json".
    HttpReply created = call("POST", path(character, "/companions.json"), json{{"name", name}}.dump());
    EXPECT_EQ(created.status, 201u) << created.body;
    return "/frontend/daggerheart/characters/" + std::to_string(created.json()["companion"]["id"].get<std::int64_t>()) +
           "/bonuses";
  }

  // An empty token means the fixture's own. EXPECT is used so every refusal is tried even after
  // one fails. Bodies are cut to 100 characters and replies to 300 in messages, so the
  // multi-megabyte cases do not flood the output.
  void expect_refusals(const std::vector<Refusal>& refusals, const std::string& token = {}) {
    for (const Refusal& r : refusals) {
      HttpReply reply = call_as(m_port, token.empty() ? m_token : token, r.method, r.target, r.body);
      EXPECT_EQ(reply.status, r.status) << r.method << ' ' << r.target << ' ' << r.body.substr(0, 100) << ": "
                                        << reply.body.substr(0, 300);
      EXPECT_FALSE(reply.errors().empty()) << r.method << ' ' << r.target << ' ' << r.body.substr(0, 100);
    }
  }

  std::string m_token;
};

// Checks who may create a companion: only a beastbound master, once, with a valid name. Also
// checks that another user can neither see nor touch it.
TEST_F(DaggerheartCompanionTest, CreationIsRefusedUnlessAllowedOnceAndNamed) {
  json bard = make("bard", "troubadour");
  json hero = ranger();
  const std::string companions = path(hero, "/companions.json");

  // No companion yet: the reply carries both error members, so the sheet offers the creation form.
  HttpReply none = call("GET", companions);
  // Before creation the companion read is a 404, not an empty object.
  EXPECT_EQ(none.status, 404u);
  json missing = none.json();
  // Both members must be non-empty arrays; a reply with only one of them fails.
  EXPECT_TRUE(missing["errors"].is_array() && !missing["errors"].empty()) << none.body;
  EXPECT_TRUE(missing["errors_list"].is_array() && !missing["errors_list"].empty()) << none.body;
  EXPECT_FALSE(missing.contains("companion"));

  // The bard is refused with 422 because it is not beastbound. PATCH before creation is 404
  // because there is nothing to change. Empty, blank, 101-character, numeric, null or absent names
  // are 422. Truncated JSON and a top-level array are 400, so a parse failure is told apart from a
  // bad field.
  expect_refusals({
      {"POST", path(bard, "/companions.json"), R"({"name": "Rex"})", 422},
      {"PATCH", companions, R"({"companion": {"name": "Rex"}})", 404},
      {"POST", companions, R"({"name": ""})", 422},
      {"POST", companions, R"({"name": "   "})", 422},
      {"POST", companions, json{{"name", std::string(101, 'x')}}.dump(), 422},
      {"POST", companions, R"({"name": 5})", 422},
      {"POST", companions, R"({"name": null})", 422},
      {"POST", companions, R"({})", 422},
      {"POST", companions, R"({"name": "Rex")", 400},
      {"POST", companions, R"(["Rex"])", 400},
  });
  // The refused POST for the bard left no companion behind.
  EXPECT_EQ(call("GET", path(bard, "/companions.json")).status, 404u);

  // The name is padded on both sides, and the reply's "Ember" shows names are trimmed before they
  // are stored.
  HttpReply created = call("POST", companions, R"({"name": "  Ember "})");
  ASSERT_EQ(created.status, 201u) << created.body;
  json made = created.json()["companion"];
  ASSERT_TRUE(made["id"].is_number_integer());
  EXPECT_GT(made["id"].get<std::int64_t>(), 0);
  // The full default shape: a stress track of 3, evasion 10, a d6 melee attack, no experiences,
  // and all eight training options at zero boxes. Comparing the whole object also catches any
  // extra member.
  EXPECT_EQ(made, json({{"id", made["id"]},
                        {"name", "Ember"},
                        {"avatar", nullptr},
                        {"stress_max", 3},
                        {"stress_marked", 0},
                        {"evasion", 10},
                        {"damage", "d6"},
                        {"damage_bonus", 0},
                        {"distance", "melee"},
                        {"experience", json::array()},
                        {"leveling",
                         {{"intelligent", 0}, {"light", 0}, {"comfort", 0}, {"armored", 0}, {"vicious", 0},
                          {"resilient", 0}, {"bonded", 0}, {"aware", 0}}}}));
  // The GET reply must equal the POST reply exactly.
  EXPECT_EQ(companion(hero), made);
  // A second creation is refused even with a valid name, since one already exists.
  expect_refusals({{"POST", companions, R"({"name": "Second"})", 422}});

  // A character update recomputes the master and keeps the companion as it was.
  set_level(hero, 2);
  // Raising the level leaves the companion's id and name as they were.
  EXPECT_EQ(companion(hero)["id"], made["id"]);
  EXPECT_EQ(companion(hero)["name"], "Ember");

  // Someone else's character: neither read, made nor changed.
  std::string bob = token_for("bob");
  // Another user gets 404 rather than 403, the same answer as for a character that does not exist.
  expect_refusals({{"GET", companions, "", 404},
                   {"POST", companions, R"({"name": "Stolen"})", 404},
                   {"PATCH", companions, R"({"companion": {"name": "Stolen"}})", 404}},
                  bob);
  // None of the other user's requests renamed the companion.
  EXPECT_EQ(companion(hero)["name"], "Ember");
}

// Checks the companion's numbers: training boxes and the companion's own bonuses set them, and
// those bonuses stay apart from the master's.
TEST_F(DaggerheartCompanionTest, NumbersFollowTrainingAndTheCompanionsOwnBonuses) {
  json hero = ranger();
  // The companion is made before the level change. Level 6 makes the bonus expression "level - 4"
  // come to 2.
  std::string bonuses = adopt(hero);
  set_level(hero, 6);
  // Taken before the companion's bonus is added, so the later comparison shows that bonus never
  // reached the master.
  json master_before = record(hero);

  // Bonus values are strings and may be expressions over the master's numbers, as "level - 4" is
  // here.
  HttpReply added = call("POST", bonuses + ".json",
                         json{{"bonus",
                               {{"comment", "Blessed collar"},
                                {"value",
                                 {{"evasion", {{"type", "add"}, {"value", "1"}}},
                                  {"stress_max", {{"type", "add"}, {"value", "level - 4"}}},
                                  {"damage_bonus", {{"type", "add"}, {"value", "2"}}}}}}}}
                             .dump());
  ASSERT_EQ(added.status, 201u) << added.body;
  // Kept to address this one bonus for the later PATCH and DELETE.
  std::int64_t bonus_id = added.json()["bonus"]["id"];

  // A whole leveling object, plus the evasion and stress_max the companion must show with the
  // bonus counted.
  struct Case {
    json leveling;
    int evasion, stress_max;
  };
  // Bonuses: evasion +1, stress +2 at level 6, damage +2.
  const Case cases[] = {
      {json::object(), 11, 5},
      {{{"aware", 2}}, 15, 5},
      {{{"resilient", 3}, {"aware", 2}}, 15, 8},
      {{{"intelligent", 1}, {"light", 1}, {"resilient", 1}}, 11, 6},
  };
  // From a base of 10 evasion and 3 stress, with +1 and +2 from the bonus: no training gives 11
  // and 5, aware 2 gives 15, resilient 3 gives 8 stress. The last case has no aware and shows
  // evasion 11 again, so each change replaces the whole leveling object rather than merging into
  // it.
  for (const Case& c : cases) {
    HttpReply reply = change(hero, {{"leveling", c.leveling}});
    ASSERT_EQ(reply.status, 200u) << c.leveling.dump() << reply.body;
    // Taken from the PATCH reply itself; the GET below must show the same object.
    json shown = reply.json()["companion"];
    EXPECT_EQ(shown["evasion"], c.evasion) << c.leveling.dump();
    EXPECT_EQ(shown["stress_max"], c.stress_max) << c.leveling.dump();
    // Training never changes damage_bonus here; it stays at the bonus's 2.
    EXPECT_EQ(shown["damage_bonus"], 2) << c.leveling.dump();
    // Only the options named in the case are compared; the rest are covered by the evasion and
    // stress checks.
    for (const auto& [option, boxes] : c.leveling.items()) EXPECT_EQ(shown["leveling"][option], boxes) << option;
    EXPECT_EQ(companion(hero), shown);
  }

  // The companion's bonus is its own: the master's list, bonuses and numbers never see it.
  json listed = call("GET", bonuses + ".json").json()["bonuses"];
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["comment"], "Blessed collar");
  // The master's own bonus list is still empty while the companion holds one.
  EXPECT_TRUE(call("GET", path(hero, "/bonuses.json")).json()["bonuses"].empty());
  json master_after = record(hero);
  // The master's evasion, stress_max and active bonuses match the snapshot from before the
  // companion's bonus.
  EXPECT_EQ(master_after["evasion"], master_before["evasion"]);
  EXPECT_EQ(master_after["stress_max"], master_before["stress_max"]);
  EXPECT_EQ(master_after["active_bonuses"], master_before["active_bonuses"]);
  // And the master's own bonus is not the companion's.
  ASSERT_EQ(call("POST", path(hero, "/bonuses.json"),
                 R"({"bonus": {"comment": "Mine", "value": {"evasion": {"type": "add", "value": "3"}}}})")
                .status,
            201u);
  // After the master gains +3 evasion, the companion still lists one bonus and still shows 11, not
  // 14.
  EXPECT_EQ(call("GET", bonuses + ".json").json()["bonuses"].size(), 1u);
  EXPECT_EQ(companion(hero)["evasion"], 11);

  // Turned off, the bonus stops counting; deleted, it is gone.
  const std::string one = bonuses + "/" + std::to_string(bonus_id) + ".json";
  // A disabled bonus stays in the list with enabled false; it just stops counting.
  ASSERT_EQ(call("PATCH", one, R"({"bonus": {"enabled": false}})").status, 200u);
  EXPECT_EQ(call("GET", bonuses + ".json").json()["bonuses"][0]["enabled"], false);
  json plain = companion(hero);
  // Without the bonus: evasion 10, and stress_max 4 rather than 3, because the last case's one
  // resilient box still stands. damage_bonus drops to 0.
  EXPECT_EQ(plain["evasion"], 10);
  EXPECT_EQ(plain["stress_max"], 4);
  EXPECT_EQ(plain["damage_bonus"], 0);
  // Turning the bonus back on restores its +1 evasion.
  ASSERT_EQ(call("PATCH", one, R"({"bonus": {"enabled": true}})").status, 200u);
  EXPECT_EQ(companion(hero)["evasion"], 11);
  ASSERT_EQ(call("DELETE", one).status, 200u);
  EXPECT_TRUE(call("GET", bonuses + ".json").json()["bonuses"].empty());
  EXPECT_EQ(companion(hero)["evasion"], 10);
  // A deleted bonus id answers 404 to both delete and change.
  expect_refusals({{"DELETE", one, "", 404}, {"PATCH", one, R"({"bonus": {"enabled": true}})", 404}});

  // The master's bonus cannot be reached through the companion's path, nor the other way.
  std::int64_t mine = call("GET", path(hero, "/bonuses.json")).json()["bonuses"][0]["id"];
  // The master's bonus id used under the companion's path is not found. The check that follows
  // shows that request left the master's bonus in place.
  expect_refusals({{"DELETE", bonuses + "/" + std::to_string(mine) + ".json", "", 404}});
  EXPECT_EQ(call("GET", path(hero, "/bonuses.json")).json()["bonuses"].size(), 1u);
}

// Checks that companion bonus paths are reachable only by the owner of the master, and only
// through a real companion id under Daggerheart.
TEST_F(DaggerheartCompanionTest, CompanionBonusPathsBelongToTheMastersOwner) {
  json hero = ranger();
  std::string bonuses = adopt(hero);
  // The same body is reused later for the other user's POST.
  const std::string body = R"({"bonus": {"comment": "Collar", "value": {"evasion": {"type": "add", "value": "1"}}}})";
  HttpReply added = call("POST", bonuses + ".json", body);
  ASSERT_EQ(added.status, 201u) << added.body;
  const std::string one = bonuses + "/" + std::to_string(added.json()["bonus"]["id"].get<std::int64_t>()) + ".json";

  std::string bob = token_for("bob");
  // The other user gets 404 on list, create, change and delete alike.
  expect_refusals({{"GET", bonuses + ".json", "", 404},
                   {"POST", bonuses + ".json", body, 404},
                   {"PATCH", one, R"({"bonus": {"enabled": false}})", 404},
                   {"DELETE", one, "", 404}},
                  bob);
  // The bonus is still enabled, so the other user's PATCH changed nothing.
  EXPECT_EQ(call("GET", bonuses + ".json").json()["bonuses"][0]["enabled"], true);

  // An id that is no companion, or a companion's id under another system, is nothing.
  std::string id = bonuses.substr(std::string("/frontend/daggerheart/characters/").size());
  // Cuts at the first '/', so "42/bonuses" leaves just the companion id "42".
  id = id.substr(0, id.find('/'));
  // Ids tried: 0, the real id made negative, a 20-digit number beyond a 64-bit integer, and 123.
  // The real id is also tried under dnd5 and pathfinder2, and used as a character id for
  // companions.json. Each must be a plain 404.
  expect_refusals({{"GET", "/frontend/daggerheart/characters/123/bonuses.json", "", 404},
                   {"GET", "/frontend/daggerheart/characters/0/bonuses.json", "", 404},
                   {"GET", "/frontend/daggerheart/characters/-" + id + "/bonuses.json", "", 404},
                   {"GET", "/frontend/daggerheart/characters/99999999999999999999/bonuses.json", "", 404},
                   {"GET", "/frontend/dnd5/characters/" + id + "/bonuses.json", "", 404},
                   {"GET", "/frontend/pathfinder2/characters/" + id + "/bonuses.json", "", 404},
                   {"GET", "/frontend/daggerheart/characters/" + id + "/companions.json", "", 404}});

  // Bodies are checked as for the master's bonuses.
  expect_refusals({{"POST", bonuses + ".json", "{", 400},
                   {"POST", bonuses + ".json", R"({"bonus": {"comment": "", "value": {"evasion": 1}}})", 422},
                   {"POST", bonuses + ".json", R"({"bonus": {"comment": "X", "value": {}}})", 422},
                   {"POST", bonuses + ".json", R"({"bonus": {"comment": "X", "value": 3}})", 400},
                   {"PATCH", one, R"({"bonus": {"enabled": "no"}})", 400}});
  // None of the refused bodies added a bonus; there is still exactly one.
  EXPECT_EQ(call("GET", bonuses + ".json").json()["bonuses"].size(), 1u);

  // The companion's bonuses leave with its master.
  ASSERT_EQ(call("DELETE", "/frontend/characters/" + hero["id"].get<std::string>() + ".json").status, 200u);
  // Deleting the master takes the companion's bonus path with it.
  expect_refusals({{"GET", bonuses + ".json", "", 404}});
}

// Checks the training box limits and the steps Vicious boxes buy for the attack die and range.
TEST_F(DaggerheartCompanionTest, TrainingAndAttackStepsAreChecked) {
  json hero = ranger();
  // The bonus path adopt returns is not needed here.
  adopt(hero);
  set_level(hero, 4);  // three training boxes
  const std::string companions = path(hero, "/companions.json");
  auto patch = [&](const json& fields) { return json{{"companion", fields}}.dump(); };
  // Vicious 2 with aware 2 is four boxes, over the three allowed. Light at 2 fits within three in
  // total yet is refused, so options also have their own caps. Negative, fractional, string and
  // unknown options and a non-object leveling are all 422.
  expect_refusals({
      {"PATCH", companions, patch({{"leveling", {{"vicious", 2}, {"aware", 2}}}}), 422},
      {"PATCH", companions, patch({{"leveling", {{"light", 2}}}}), 422},
      {"PATCH", companions, patch({{"leveling", {{"aware", 4}}}}), 422},
      {"PATCH", companions, patch({{"leveling", {{"aware", -1}}}}), 422},
      {"PATCH", companions, patch({{"leveling", {{"fluffy", 1}}}}), 422},
      {"PATCH", companions, patch({{"leveling", {{"aware", 1.5}}}}), 422},
      {"PATCH", companions, patch({{"leveling", {{"aware", "1"}}}}), 422},
      {"PATCH", companions, patch({{"leveling", json::array({1})}}), 422},
      // Without Vicious the attack stays a d6 in Melee.
      {"PATCH", companions, patch({{"damage", "d8"}}), 422},
      {"PATCH", companions, patch({{"distance", "very close"}}), 422},
  });
  // Vicious 2 and bonded 1 fill all three boxes.
  ASSERT_EQ(change(hero, {{"leveling", {{"vicious", 2}, {"bonded", 1}}}}).status, 200u);

  // A change and the status it must get, given the changes accepted before it.
  struct Step {
    json fields;
    unsigned status;
  };
  // Two Vicious boxes: two steps between the die and the range.
  const Step steps[] = {
      {{{"damage", "d10"}}, 200},
      {{{"damage", "d12"}}, 422},
      {{{"distance", "very close"}}, 422},
      {{{"damage", "d8"}, {"distance", "very close"}}, 200},
      {{{"distance", "close"}}, 422},
      {{{"damage", "d6"}, {"distance", "close"}}, 200},
      {{{"distance", "far"}}, 422},
      {{{"distance", "very far"}}, 422},
      {{{"damage", "d20"}}, 422},
      {{{"damage", "D6"}}, 422},
      {{{"distance", "near"}}, 422},
      {{{"damage", 8}}, 422},
      // Unmarking Vicious while the range still uses it.
      {{{"leveling", {{"vicious", 1}}}}, 422},
  };
  // Steps run in order on one companion, so each starts from the last accepted state. With two
  // steps, d10 (d6→d8→d10) passes, but d12 or adding very close would need a third. d8 plus very
  // close passes, and close with d8 is three. d6 plus close passes, which leaves close using both
  // steps. So dropping to one Vicious box is refused.
  for (const Step& s : steps) {
    HttpReply reply = change(hero, s.fields);
    EXPECT_EQ(reply.status, s.status) << s.fields.dump() << reply.body;
    // Only refused steps must carry an error list.
    if (s.status != 200) EXPECT_FALSE(reply.errors().empty()) << s.fields.dump();
  }
  // The final state is that of the last accepted step: a d6 at close range with both Vicious boxes
  // kept.
  json shown = companion(hero);
  EXPECT_EQ(shown["damage"], "d6");
  EXPECT_EQ(shown["distance"], "close");
  EXPECT_EQ(shown["leveling"]["vicious"], 2);

  // Stress is kept within the track.
  EXPECT_EQ(change(hero, {{"stress_marked", 2}}).json()["companion"]["stress_marked"], 2);
  // The track is 3 here, so 99 is clamped to 3 and -3 to 0 instead of being refused.
  EXPECT_EQ(change(hero, {{"stress_marked", 99}}).json()["companion"]["stress_marked"], 3);
  EXPECT_EQ(change(hero, {{"stress_marked", -3}}).json()["companion"]["stress_marked"], 0);
  // Non-integers and values too large, such as 1e12, are refused rather than clamped.
  expect_refusals({{"PATCH", companions, patch({{"stress_marked", 1.5}}), 422},
                   {"PATCH", companions, patch({{"stress_marked", 1e12}}), 422}});

  // A master who lost levels may still rename the companion; new training waits.
  set_level(hero, 2);
  // At level 2 the companion still holds training that needed a higher level, yet a change that
  // leaves training alone is accepted.
  HttpReply renamed = change(hero, {{"name", "Cinder"}});
  ASSERT_EQ(renamed.status, 200u) << renamed.body;
  EXPECT_EQ(renamed.json()["companion"]["name"], "Cinder");
  // The training it already holds is refused once it is sent again at the lower level.
  expect_refusals({{"PATCH", companions, patch({{"leveling", {{"vicious", 2}, {"bonded", 1}}}}), 422}});
  // One Vicious box with one range step is accepted at level 2.
  EXPECT_EQ(change(hero, {{"leveling", {{"vicious", 1}}}, {"distance", "very close"}}).status, 200u);
}

// Checks experiences: a list is always replaced whole, and each entry is bounded.
TEST_F(DaggerheartCompanionTest, ExperiencesAreWholeListsOfBoundedEntries) {
  json hero = ranger();
  adopt(hero);
  const std::string companions = path(hero, "/companions.json");
  // Ids are random and small: two entries may share one; order is kept.
  json list = json::array({{{"id", 7}, {"exp_name", " Tracking "}, {"exp_level", 2}},
                           {{"id", 7}, {"exp_name", "Swimming"}, {"exp_level", 0}, {"extra", true}}});
  // Both entries share id 7, and the second carries an unknown member.
  HttpReply saved = change(hero, {{"experience", list}});
  ASSERT_EQ(saved.status, 200u) << saved.body;
  // The name is trimmed, both id-7 entries are kept in their order, and the unknown "extra" member
  // is dropped.
  json expected = json::array({{{"id", 7}, {"exp_name", "Tracking"}, {"exp_level", 2}},
                               {{"id", 7}, {"exp_name", "Swimming"}, {"exp_level", 0}}});
  EXPECT_EQ(saved.json()["companion"]["experience"], expected);
  EXPECT_EQ(companion(hero)["experience"], expected);

  auto entry = [](json id, json name, json level) {
    return json{{"id", id}, {"exp_name", name}, {"exp_level", level}};
  };
  // Twenty-one entries, one more than accepted; the removal below shows twenty is the limit.
  json too_many = json::array();
  for (int i = 0; i < 21; ++i) too_many.push_back(entry(i, "Knack", 2));
  // Refused entries: levels -1 and 100; ids 1000, -1 and "1"; names that are blank, numeric or 101
  // characters; a fractional level; a missing name; and a bare string as an entry. The list itself
  // is also refused when over-long, a string, or an object.
  const json bad[] = {
      json::array({entry(1, "Knack", -1)}),
      json::array({entry(1, "Knack", 100)}),
      json::array({entry(1000, "Knack", 2)}),
      json::array({entry(-1, "Knack", 2)}),
      json::array({entry("1", "Knack", 2)}),
      json::array({entry(1, "   ", 2)}),
      json::array({entry(1, 5, 2)}),
      json::array({entry(1, std::string(101, 'k'), 2)}),
      json::array({entry(1, "Knack", 2.5)}),
      json::array({json{{"id", 1}, {"exp_level", 2}}}),
      json::array({"Knack"}),
      too_many,
      "Knack",
      json::object(),
  };
  for (const json& experience : bad) {
    HttpReply reply = change(hero, {{"experience", experience}});
    EXPECT_EQ(reply.status, 422u) << experience.dump().substr(0, 100) << reply.body;
    EXPECT_FALSE(reply.errors().empty()) << experience.dump().substr(0, 100);
  }
  // Every refusal left the saved list as it was.
  EXPECT_EQ(companion(hero)["experience"], expected);
  // Removing the last entry leaves twenty, which is accepted.
  too_many.erase(too_many.size() - 1);
  EXPECT_EQ(change(hero, {{"experience", too_many}}).status, 200u);
  // An empty array clears all experiences.
  EXPECT_EQ(change(hero, {{"experience", json::array()}}).json()["companion"]["experience"], json::array());
}

// Checks multipart form changes of the companion's name and picture.
TEST_F(DaggerheartCompanionTest, FormsRenameAndPictureTheCompanion) {
  json hero = ranger();
  adopt(hero);
  const std::string companions = path(hero, "/companions.json");
  // Sends the fields as a multipart PATCH; an empty token means the fixture's own.
  auto form = [&](const std::vector<FormField>& fields, const std::string& token = {}) {
    return call_as(m_port, token.empty() ? m_token : token, "PATCH", companions, multipart_body(fields),
                   multipart_type());
  };
  // The form's name value is trimmed just as in JSON. A form with no file leaves the avatar null.
  HttpReply renamed = form({{"name", "", " Shadow "}});
  ASSERT_EQ(renamed.status, 200u) << renamed.body;
  EXPECT_EQ(renamed.json()["companion"]["name"], "Shadow");
  EXPECT_TRUE(renamed.json()["companion"]["avatar"].is_null());

  std::string png = make_image(40, 20, "png");
  // The picture goes up as a file part with its own content type.
  HttpReply pictured = form({{"file", "wolf.png", png, "image/png"}});
  ASSERT_EQ(pictured.status, 200u) << pictured.body;
  json shown = pictured.json()["companion"];
  EXPECT_EQ(shown["name"], "Shadow");
  // The avatar is an absolute address; only its path from "/avatars/" on is checked.
  std::string address = shown["avatar"].get<std::string>();
  ASSERT_TRUE(address.starts_with("http")) << address;
  std::string picture_path = address.substr(address.find("/avatars/"));
  // The path is keyed by the master's id, not the companion's, and v=1 marks the first picture.
  EXPECT_EQ(picture_path, "/avatars/" + hero["id"].get<std::string>() + "/companion?v=1");
  // The stored picture is served back as PNG from that path.
  HttpReply picture = call("GET", picture_path);
  EXPECT_EQ(picture.status, 200u);
  EXPECT_EQ(picture.header("content-type"), "image/png");
  EXPECT_EQ(companion(hero)["avatar"], address);
  // The picture is not carried in the record.
  EXPECT_EQ(call("GET", "/frontend/characters/" + hero["id"].get<std::string>() + ".json").body.find("base64"),
            std::string::npos);
  // A new picture gets a new address, so no stale copy is shown.
  HttpReply again = form({{"name", "", "Shade"}, {"file", "wolf.png", make_image(16, 16, "png"), "image/png"}});
  // Name and file sent in one form are both applied, and the version moves to 2.
  ASSERT_EQ(again.status, 200u) << again.body;
  EXPECT_NE(again.json()["companion"]["avatar"].get<std::string>().find("/companion?v=2"), std::string::npos);
  EXPECT_EQ(again.json()["companion"]["name"], "Shade");

  // A multipart body with no parts is a 400 with errors.
  HttpReply broken = call_as(m_port, m_token, "PATCH", companions, "--nothing--", multipart_type());
  EXPECT_EQ(broken.status, 400u);
  EXPECT_FALSE(broken.errors().empty());
  // An empty name, a 101-character name, and a file that is not an image are each 422.
  for (const std::vector<FormField>& fields :
       {std::vector<FormField>{{"name", "", ""}}, std::vector<FormField>{{"name", "", std::string(101, 'n')}},
        std::vector<FormField>{{"file", "wolf.png", "not a picture", "image/png"}}}) {
    HttpReply reply = form(fields);
    EXPECT_EQ(reply.status, 422u) << reply.body;
    EXPECT_FALSE(reply.errors().empty());
  }
  // The refused forms left the name from the last good form.
  EXPECT_EQ(companion(hero)["name"], "Shade");

  std::string bob = token_for("bob");
  // Another user's form is 404 and changes nothing.
  EXPECT_EQ(form({{"name", "", "Stolen"}}, bob).status, 404u);
  EXPECT_EQ(companion(hero)["name"], "Shade");
}

// Checks refused bodies: a body that does not parse is 400, and every bad member is reported at
// once.
TEST_F(DaggerheartCompanionTest, BadBodiesAreRefusedWithEveryMemberNamed) {
  json hero = ranger();
  adopt(hero);
  const std::string companions = path(hero, "/companions.json");
  // Unparsable JSON, a non-object top level, trailing text and invalid UTF-8 are 400. Parsable
  // bodies with a missing or non-object companion, or an empty name, are 422.
  expect_refusals({
      {"PATCH", companions, "{", 400},
      {"PATCH", companions, "[]", 400},
      {"PATCH", companions, "null", 400},
      {"PATCH", companions, R"({"companion": {"name": "x"}} x)", 400},
      {"PATCH", companions, "{}", 422},
      {"PATCH", companions, R"({"companion": 5})", 422},
      {"PATCH", companions, R"({"companion": {"name": ""}})", 422},
      {"PATCH", companions, "{\"companion\": {\"name\": \"\xff\xfe\"}}", 400},
  });
  // Six members, each of the wrong type. The six errors show validation goes past the first fault,
  // and the unchanged name shows nothing was applied.
  HttpReply wrong = change(hero, {{"name", 5},
                                  {"stress_marked", "x"},
                                  {"damage", 6},
                                  {"distance", json::array()},
                                  {"experience", json::object()},
                                  {"leveling", json::array()}});
  EXPECT_EQ(wrong.status, 422u);
  EXPECT_EQ(wrong.errors().size(), 6u) << wrong.body;
  EXPECT_EQ(companion(hero)["name"], "Ember");

  // A 3 MiB name is refused with 413 on both PATCH and POST, and the name is untouched.
  std::string huge = json{{"companion", {{"name", std::string(3 * 1024 * 1024, 'a')}}}}.dump();
  HttpReply oversized = call("PATCH", companions, huge);
  EXPECT_EQ(oversized.status, 413u);
  EXPECT_EQ(call("POST", companions, json{{"name", std::string(3 * 1024 * 1024, 'a')}}.dump()).status, 413u);
  EXPECT_EQ(companion(hero)["name"], "Ember");
}

// A record may hold anything a client once stored; reading the companion from
// it never fails and shows only well-formed numbers.
TEST_F(DaggerheartCompanionTest, OddStoredCompanionsReadAsDefaults) {
  json hero = ranger();
  adopt(hero);
  // Stored forms: wrong types in every member, a value of 1e300, a negative box count, an unknown
  // option, and non-object experience entries. A bare string and an array also stand in place of
  // the whole companion.
  const json odd[] = {
      {{"name", 5}, {"leveling", "x"}, {"experience", {{"a", 1}}}, {"stress_marked", 1e300}, {"damage", 3},
       {"distance", "sideways"}, {"avatar", 7}, {"id", "x"}},
      {{"leveling", {{"aware", 1e300}, {"resilient", -5}, {"fluffy", 2}}}, {"experience", {1, "x", {{"id", "y"}}}}},
      "x",
      json::array(),
  };
  // Written through the master's head update. The write may be accepted or refused; what matters
  // is that the read after it never fails.
  for (const json& stored : odd) {
    HttpReply put =
        call("PATCH", path(hero, ".json"), json{{"character", {{"companion", stored}}}, {"only_head", true}}.dump());
    ASSERT_TRUE(put.status == 200u || put.status == 422u) << put.body;
    HttpReply read = call("GET", path(hero, "/companions.json"));
    // Some stored forms may read as no companion at all. Those are skipped, since there is nothing
    // to inspect.
    ASSERT_TRUE(read.status == 200u || read.status == 404u) << stored.dump() << read.body;
    if (read.status != 200u) continue;
    json shown = read.json()["companion"];
    EXPECT_TRUE(shown["name"].is_string()) << shown.dump();
    // A stored avatar of 7 must read as null, not as a number.
    EXPECT_TRUE(shown["avatar"].is_null()) << shown.dump();
    EXPECT_TRUE(shown["id"].is_number_integer()) << shown.dump();
    EXPECT_EQ(shown["damage"], "d6");
    EXPECT_EQ(shown["distance"], "melee");
    EXPECT_LE(shown["stress_marked"].get<int>(), shown["stress_max"].get<int>());
    EXPECT_LE(shown["evasion"].get<int>(), 16);
    // No training option reads below zero, whatever was stored.
    for (const auto& [option, boxes] : shown["leveling"].items()) EXPECT_GE(boxes.get<int>(), 0) << option;
    for (const json& entry : shown["experience"]) EXPECT_TRUE(entry["exp_name"].is_string());
    // A change lays well-formed members over whatever was there.
    HttpReply fixed = change(hero, {{"name", "Ember"}, {"experience", json::array()}, {"leveling", json::object()}});
    // A change with well-formed members must succeed over each odd stored form.
    EXPECT_EQ(fixed.status, 200u) << fixed.body;
  }
}

}  // namespace
}  // namespace tomewright::testing
