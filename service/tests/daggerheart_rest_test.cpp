// Daggerheart rests (downtime moves, recovery dice, refreshes) and projects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/daggerheart/daggerheart_rest.h"
#include "bot_scripted_source.h"
#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright {
namespace {

using nlohmann::json;
using i18n::Message;
using api::daggerheart::apply_rest;
using api::daggerheart::RestChoice;
using api::daggerheart::RestKind;
using bot::testing::ScriptedSource;

// A bare sheet for apply_rest: health 6, stress 1, armor 3 spent, hope 4 of 6, and one project p1
// at 2 of 6. The tier sets the flat bonus of short-rest rolls.
json hero(int tier = 2) {
  return {{"tier", tier},          {"health_marked", 6}, {"stress_marked", 1}, {"spent_armor_slots", 3},
          {"hope_marked", 4},      {"hope_max", 6},
          {"projects", json::array({{{"id", "p1"}, {"title", "Boat"}, {"complexity", 6}, {"progress", 2}}})}};
}

// Builds a RestChoice from a kind and a count for each move. Project id, manual roll and
// difficulty keep their defaults.
RestChoice choice(RestKind kind, std::map<std::string, int, std::less<>> moves) {
  RestChoice c;
  c.kind = kind;
  c.moves = std::move(moves);
  return c;
}

TEST(DaggerheartRest, ShortRestClearsTheRolledAmountFromTheRecordsOwnTracks) {
  json record = hero(2);
  // clear_health: 3 + 2; clear_stress: 4 + 2, more than is marked.
  ScriptedSource dice({3, 4});
  // The moves map is ordered by key, so clear_health takes the first die (3) and clear_stress the
  // second (4). At tier 2: health 6-5=1, and stress 1-6 stops at 0. Armor is untouched.
  auto result = apply_rest(record, choice(RestKind::short_rest, {{"clear_health", 1}, {"clear_stress", 1}}), dice);
  ASSERT_FALSE(result.refusal);
  EXPECT_EQ(record["health_marked"], 1);
  EXPECT_EQ(record["stress_marked"], 0);
  EXPECT_EQ(record["spent_armor_slots"], 3);
  // Each entry gives the dice formula with the tier bonus and its total.
  EXPECT_EQ(result.rolls, json({{"clear_health", {{"roll", "1d4+2"}, {"total", 5}}},
                                {"clear_stress", {{"roll", "1d4+2"}, {"total", 6}}}}));

  // The same move twice rolls twice and reports one entry.
  record = hero(3);
  ScriptedSource twice({1, 1});
  // At tier 3, two clear_armor_slots moves roll 2d4 and add the tier twice: 1+1+6=8. That empties
  // all 3 spent slots.
  result = apply_rest(record, choice(RestKind::short_rest, {{"clear_armor_slots", 2}}), twice);
  EXPECT_EQ(result.rolls, json({{"clear_armor_slots", {{"roll", "2d4+6"}, {"total", 8}}}}));
  // Clearing more than is spent leaves zero, not a negative count.
  EXPECT_EQ(record["spent_armor_slots"], 0);
}

TEST(DaggerheartRest, LongRestClearsWholeTracksWithoutDiceAndHopeStopsAtItsMaximum) {
  json record = hero();
  // No dice are scripted, so any roll a long rest asked for would find the source empty.
  ScriptedSource none({});
  auto result = apply_rest(record, choice(RestKind::long_rest, {{"clear_health", 1}, {"gain_double_hope", 1}}), none);
  ASSERT_FALSE(result.refusal);
  EXPECT_EQ(result.rolls, json::object());
  // A long rest clears the whole health track. Stress keeps its 1 because no stress move was
  // chosen.
  EXPECT_EQ(record["health_marked"], 0);
  EXPECT_EQ(record["stress_marked"], 1);
  EXPECT_EQ(record["hope_marked"], 6);  // 4 + 2

  record = hero();
  record["hope_marked"] = 5;
  // Two double-hope moves from 5 would reach 9 and are capped at hope_max 6.
  apply_rest(record, choice(RestKind::short_rest, {{"gain_double_hope", 2}}), none);
  EXPECT_EQ(record["hope_marked"], 6);
  record["hope_max"] = 3;  // scarred
  record["hope_marked"] = 1;
  // From 1, +1 and +2 would reach 4, capped at the lowered maximum of 3.
  apply_rest(record, choice(RestKind::short_rest, {{"gain_hope", 1}, {"gain_double_hope", 1}}), none);
  EXPECT_EQ(record["hope_marked"], 3);
}

TEST(DaggerheartRest, FeatureUsesComeBackByRefreshKind) {
  struct Case {
    RestKind kind;
    std::vector<int> used;  // short_rest, long_rest, session, unlimited
  };
  // A short rest refreshes only short-rest features; a long rest refreshes short and long; a
  // session refreshes all three.
  const Case cases[] = {{RestKind::short_rest, {0, 1, 1}}, {RestKind::long_rest, {0, 0, 1}}, {RestKind::session, {0, 0, 0}}};
  for (const Case& c : cases) {
    json record = hero();
    record["features"] = json::array();
    // One used feature for each refresh kind, then an unlimited one with a null count and an empty
    // refresh.
    for (const char* refresh : {"short_rest", "long_rest", "session"}) {
      record["features"].push_back({{"slug", refresh}, {"used_count", 1}, {"limit_refresh", refresh}});
    }
    record["features"].push_back({{"slug", "always"}, {"used_count", nullptr}, {"limit_refresh", ""}});
    ScriptedSource none({});
    // No moves are chosen, so only the feature refresh runs.
    ASSERT_FALSE(apply_rest(record, choice(c.kind, {}), none).refusal);
    for (std::size_t i = 0; i < c.used.size(); ++i) {
      EXPECT_EQ(record["features"][i]["used_count"], c.used[i]) << static_cast<int>(c.kind) << " feature " << i;
    }
    // The unlimited feature's null count is never turned into a number.
    EXPECT_TRUE(record["features"][3]["used_count"].is_null());
  }
}

// Checks that a project moves by the manual roll when no difficulty is set. With a difficulty, it
// moves one step per duality roll that meets it.
TEST(DaggerheartRest, ProjectsMoveByTheEnteredRollOrOneStepPerDualityRollMeetingTheDifficulty) {
  json record = hero();
  RestChoice manual = choice(RestKind::long_rest, {{"project", 1}, {"clear_stress", 1}});
  manual.project_id = "p1";
  manual.manual_roll = 3;
  ScriptedSource none({});
  auto result = apply_rest(record, manual, none);
  ASSERT_FALSE(result.refusal);
  // Progress goes 2+3=5. The stress move clears the 1 marked but adds nothing to rolls, because a
  // long rest rolls no dice for it.
  EXPECT_EQ(record["projects"][0]["progress"], 5);
  EXPECT_EQ(record["stress_marked"], 0);
  EXPECT_EQ(result.rolls, json({{"project_total", 3}}));

  // hope 7 + fear 7 = 14 meets 13; 9 + 3 = 12 does not.
  RestChoice rolled = choice(RestKind::long_rest, {{"project", 2}});
  rolled.project_id = "p1";
  // With a difficulty set, the manual roll of 50 is ignored.
  rolled.dc = 13;
  rolled.manual_roll = 50;  // the difficulty decides
  ScriptedSource duality({7, 7, 9, 3});
  // Two project moves mean two duality rolls, each of hope and fear. The first total of 14 meets
  // 13 and the second (12) does not, so progress goes 5 to 6.
  result = apply_rest(record, rolled, duality);
  ASSERT_FALSE(result.refusal);
  EXPECT_EQ(record["projects"][0]["progress"], 6);
  // Each duality roll is listed with its hope, fear and total; project_total counts the steps
  // gained.
  EXPECT_EQ(result.rolls, json({{"project",
                                 {{{"hope", 7}, {"fear", 7}, {"total", 14}}, {{"hope", 9}, {"fear", 3}, {"total", 12}}}},
                                {"project_total", 1}}));
}

TEST(DaggerheartRest, RefusedChoicesLeaveTheRecord) {
  // Builds a long or short rest with one project move and the given project id, manual roll and
  // difficulty.
  auto with_project = [](RestKind kind, std::optional<std::string> id, std::optional<int> manual, std::optional<int> dc) {
    RestChoice c = choice(kind, {{"project", 1}});
    c.project_id = std::move(id);
    c.manual_roll = manual;
    c.dc = dc;
    return c;
  };
  struct Case {
    const char* name;
    RestChoice choice;
    Message refusal;
  };
  // Each case must give its own refusal message. clear_health 2 plus gain_hope 1 is three moves,
  // over the allowed two. Any move at a session end is refused. A project on a short rest, an id
  // absent from the record's projects, neither roll nor difficulty, and a negative manual roll are
  // refused too.
  const Case cases[] = {
      {"three moves", choice(RestKind::short_rest, {{"clear_health", 2}, {"gain_hope", 1}}), Message::dh_rest_moves_exceeded},
      {"moves at a session", choice(RestKind::session, {{"gain_hope", 1}}), Message::dh_rest_session_moves},
      {"project on a short rest", with_project(RestKind::short_rest, "p1", 1, std::nullopt), Message::dh_rest_project_long_only},
      {"no project chosen", with_project(RestKind::long_rest, std::nullopt, 1, std::nullopt), Message::dh_rest_project_missing},
      {"someone else's project", with_project(RestKind::long_rest, "p2", 1, std::nullopt), Message::dh_rest_project_missing},
      {"no roll nor difficulty", with_project(RestKind::long_rest, "p1", std::nullopt, std::nullopt),
       Message::dh_rest_project_roll_missing},
      {"negative roll", with_project(RestKind::long_rest, "p1", -2, std::nullopt), Message::dh_rest_roll_negative},
  };
  for (const Case& c : cases) {
    json record = hero();
    // A used short-rest feature makes the equality check below also catch a refresh done before a
    // refusal.
    record["features"] = json::array({{{"slug", "s"}, {"used_count", 1}, {"limit_refresh", "short_rest"}}});
    const json before = record;
    ScriptedSource none({});
    auto result = apply_rest(record, c.choice, none);
    EXPECT_EQ(result.refusal, std::optional<Message>(c.refusal)) << c.name;
    // The record must be untouched, so every refusal is decided before any track, feature or
    // project changes.
    EXPECT_EQ(record, before) << c.name;
  }
}

}  // namespace

namespace testing {
namespace {

// Fixture for the rest and project endpoints around one warrior character owned by the fixture's
// user.
class DaggerheartRestService : public ServiceTest {
protected:
  void SetUp() override {
    ServiceTest::SetUp();
    m_token = token_for("alice");
    m_hero = create_character(m_port, m_token, "daggerheart", {{"name", "Rook"}, {"main_class", "warrior"}});
    ASSERT_TRUE(m_hero.is_object());
  }

  // The tail is relative to m_hero's Daggerheart path, e.g. "/rest.json".
  HttpReply call(const std::string& method, const std::string& tail, const std::string& body = {}) {
    return call_as(m_port, m_token, method, path(m_hero, tail), body);
  }

  static std::string path(const json& character, const std::string& tail) {
    return "/frontend/daggerheart/characters/" + character["id"].get<std::string>() + tail;
  }

  json record() {
    return call_as(m_port, m_token, "GET", "/frontend/characters/" + m_hero["id"].get<std::string>() + ".json")
        .json()["character"];
  }

  // Sends only_head true, so only the given members of the sheet are written.
  HttpReply head_update(json fields) {
    return call("PATCH", ".json", json{{"character", std::move(fields)}, {"only_head", true}}.dump());
  }

  // make_rolls is false in every call, and the "rolls" member of the reply is returned. A non-200
  // status is recorded as a failure, but the reply is still read.
  json rest(const std::string& kind, json options, json project = nullptr) {
    HttpReply reply = call("POST", "/rest.json",
                           json{{"value", kind}, {"options", options}, {"make_rolls", false}, {"project", project}}.dump());
    EXPECT_EQ(reply.status, 200u) << reply.body;
    return reply.json()["rolls"];
  }

  // The description is always empty; complexity defaults to 4.
  json new_project(const std::string& title, int complexity = 4) {
    HttpReply reply = call("POST", "/projects.json",
                           json{{"project", {{"title", title}, {"description", ""}, {"complexity", complexity}}}}.dump());
    EXPECT_EQ(reply.status, 201u) << reply.body;
    return reply.json()["project"];
  }

  // 413 replies are not required to carry an error list; every other refusal must.
  void expect_refused(const std::string& method, const std::string& target, const std::string& body, unsigned status,
                      const std::string& name) {
    HttpReply reply = call_as(m_port, m_token, method, target, body);
    EXPECT_EQ(reply.status, status) << name << ": " << reply.body;
    if (status != 413) {
      EXPECT_FALSE(reply.errors().empty()) << name;
    }
  }

  std::string m_token;
  json m_hero;
};

// Checks that rests roll and clear tracks, and that custom resources reset by their own reset
// kind.
TEST_F(DaggerheartRestService, RestsRollRecoverAndResetCustomResources) {
  ASSERT_EQ(head_update({{"health_marked", 5}, {"stress_marked", 5}, {"hope_marked", 5}}).status, 200u);
  // The tier is read from the record rather than assumed, since the roll formula depends on it.
  const int tier = record()["tier"];
  // Moves with a count of 0 are not chosen. Only clear_health rolls, while gain_double_hope needs
  // no dice.
  json rolls = rest("short", {{"clear_health", 1}, {"gain_double_hope", 1}, {"clear_stress", 0},
                              {"clear_armor_slots", 0}, {"gain_hope", 0}, {"project", 0}});
  ASSERT_TRUE(rolls.contains("clear_health")) << rolls;
  EXPECT_EQ(rolls.size(), 1u) << rolls;
  EXPECT_EQ(rolls["clear_health"]["roll"], "1d4+" + std::to_string(tier));
  int total = rolls["clear_health"]["total"];
  // A single d4 plus the tier gives a total from 1+tier to 4+tier.
  EXPECT_GE(total, 1 + tier);
  EXPECT_LE(total, 4 + tier);
  json after = record();
  // Health drops by the total and stops at 0.
  EXPECT_EQ(after["health_marked"], std::max(0, 5 - total));
  EXPECT_EQ(after["stress_marked"], 5);
  // Hope went from 5 to at least its maximum after +2, so it shows exactly hope_max.
  EXPECT_EQ(after["hope_marked"], after["hope_max"]);

  // Two clear_stress on a long rest roll nothing and clear the whole track.
  EXPECT_EQ(rest("long", {{"clear_stress", 2}}), json::object());
  EXPECT_EQ(record()["stress_marked"], 0);

  // A resource refilled at the session's end, and one emptied at long rests.
  const std::string resources = "/frontend/characters/" + m_hero["id"].get<std::string>() + "/custom_resources.json";
  // Creates a resource with maximum 3, the given reset direction and reset kinds, and returns its
  // id.
  auto resource = [&](const std::string& name, int direction, const json& resets) {
    return call_as(m_port, m_token, "POST", resources,
                   json{{"resource", {{"name", name}, {"description", ""}, {"max_value", 3}, {"reset_direction", direction},
                                      {"resets", resets}}}}
                       .dump())
        .json()["custom_resource"]["id"];
  };
  // The rests below show a direction of 1 refills to the maximum, and a direction of 0 empties the
  // resource.
  json favour = resource("Favour", 1, {{"session", 1}});
  json fatigue = resource("Fatigue", 0, {{"long", 1}});
  auto set_counter = [&](const json& id, int value) {
    ASSERT_EQ(call_as(m_port, m_token, "PATCH",
                      "/frontend/characters/" + m_hero["id"].get<std::string>() + "/resources/" + id.dump() + ".json",
                      json{{"resource", {{"value", value}}}}.dump())
                  .status,
              200u);
  };
  // Reports a failure and returns -1 when the resource is missing from the record.
  auto counter = [&](const json& id) {
    json counters = record()["resources"];
    for (const json& r : counters) {
      if (r["id"] == id) return r["value"].get<int>();
    }
    ADD_FAILURE() << "no counter " << id << " in " << counters;
    return -1;
  };
  set_counter(favour, 0);
  set_counter(fatigue, 2);
  // A short rest resets neither resource.
  rest("short", json::object());
  EXPECT_EQ(counter(favour), 0);
  EXPECT_EQ(counter(fatigue), 2);
  // A long rest empties the long-reset resource and leaves the session one at 0.
  rest("long", json::object());
  EXPECT_EQ(counter(favour), 0);
  EXPECT_EQ(counter(fatigue), 0);
  // The session end refills favour to its maximum of 3. A clear_health count of 0 is no move, so
  // the session is not refused.
  rest("session", {{"clear_health", 0}});
  EXPECT_EQ(counter(favour), 3);
}

// The reset of custom resources is shared: a D&D rest resets its own.
TEST_F(DaggerheartRestService, DndRestsResetCustomResourcesToo) {
  json fighter = create_character(m_port, m_token, "dnd5", {{"name", "F"}});
  const std::string base = "/frontend/characters/" + fighter["id"].get<std::string>();
  json id = call_as(m_port, m_token, "POST", base + "/custom_resources.json",
                    json{{"resource", {{"name", "Luck"}, {"description", ""}, {"max_value", 2}, {"reset_direction", 1},
                                       {"resets", {{"long", 1}}}}}}
                        .dump())
                .json()["custom_resource"]["id"];
  ASSERT_EQ(call_as(m_port, m_token, "PATCH", base + "/resources/" + id.dump() + ".json",
                    json{{"resource", {{"value", 0}}}}.dump())
                .status,
            200u);
  // Returns the value when the reply's character holds exactly one resource, and null otherwise,
  // so a wrong count also fails the comparison.
  auto rest_value = [&](const char* kind) {
    HttpReply reply = call_as(m_port, m_token, "POST", "/frontend/dnd5/characters/" + fighter["id"].get<std::string>() +
                                                           "/rest.json",
                              json{{"value", kind}}.dump());
    EXPECT_EQ(reply.status, 200u) << reply.body;
    json resources = reply.json()["character"]["resources"];
    return resources.size() == 1 ? resources[0]["value"] : json();
  };
  // A short rest leaves the long-reset resource at 0; a long rest refills it to its maximum of 2.
  EXPECT_EQ(rest_value("short_rest"), 0);
  EXPECT_EQ(rest_value("long_rest"), 2);
}

TEST_F(DaggerheartRestService, LongRestWorksOnTheChosenProject) {
  json boat = new_project("Boat", 3);
  // With the difficulty null, the manual roll of 2 moves progress from 0 to 2.
  json rolls = rest("long", {{"project", 1}}, {{"id", boat["id"]}, {"manual_roll", 2}, {"dc", nullptr}});
  EXPECT_EQ(rolls, json({{"project_total", 2}}));
  // Against a difficulty of 2 both duality rolls count, so progress goes from 2 to 4.
  rolls = rest("long", {{"project", 2}}, {{"id", boat["id"]}, {"manual_roll", nullptr}, {"dc", 2}});
  ASSERT_EQ(rolls["project"].size(), 2u);  // 2d12 always meets 2
  EXPECT_EQ(rolls["project_total"], 2);
  json listed = call("GET", "/projects.json").json()["projects"];
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["progress"], 4);
}

TEST_F(DaggerheartRestService, RestRefusals) {
  // A D&D character, and a Daggerheart character of another user, both used as targets that must
  // be refused.
  json other_system = create_character(m_port, m_token, "dnd5", {{"name", "D"}});
  json someone_else = create_character(m_port, token_for("bob"), "daggerheart", {{"name", "B"}});
  const std::string target = path(m_hero, "/rest.json");
  const std::vector<std::tuple<std::string, std::string, unsigned>> cases = {
      {"malformed JSON", R"({"value": )", 400},
      {"array body", "[]", 400},
      {"value missing", R"({"options": {}})", 422},
      {"value null", R"({"value": null})", 422},
      {"unknown kind", R"({"value": "nap"})", 422},
      {"kind of another type", R"({"value": 1})", 422},
      {"options not an object", R"({"value": "short", "options": [1]})", 422},
      {"option not a number", R"({"value": "short", "options": {"clear_health": "1"}})", 422},
      {"negative option", R"({"value": "short", "options": {"clear_health": -1}})", 422},
      {"three moves", R"({"value": "long", "options": {"clear_health": 1, "clear_stress": 1, "gain_hope": 1}})", 422},
      {"make_rolls not a flag", R"({"value": "short", "make_rolls": "yes"})", 422},
      {"project not an object", R"({"value": "long", "project": "boat"})", 422},
      {"project on a short rest", R"({"value": "short", "options": {"project": 1}, "project": {"id": "x", "manual_roll": 1}})", 422},
      {"unknown project", R"({"value": "long", "options": {"project": 1}, "project": {"id": "x", "manual_roll": 1}})", 422},
      {"manual roll not a number", R"({"value": "long", "project": {"manual_roll": "2"}})", 422},
      {"dc out of range", R"({"value": "long", "project": {"dc": 0}})", 422},
      {"oversized", std::string(3 * 1024 * 1024, ' '), 413},
  };
  // Each body goes to the owner's own rest path, so only the body causes the refusal.
  for (const auto& [name, body, status] : cases) expect_refused("POST", target, body, status, name);

  json boat = new_project("Boat");
  // A negative manual roll on a real project is refused, and progress stays 0.
  expect_refused("POST", target,
                 json{{"value", "long"}, {"options", {{"project", 1}}}, {"project", {{"id", boat["id"]}, {"manual_roll", -1}}}}
                     .dump(),
                 422, "negative manual roll");
  EXPECT_EQ(call("GET", "/projects.json").json()["projects"][0]["progress"], 0);
  // A rest on another system's character or another user's character is 404.
  for (const json& character : {other_system, someone_else}) {
    expect_refused("POST", path(character, "/rest.json"), R"({"value": "short"})", 404, "not this user's daggerheart");
  }
  // With no token the answer is 401, before any character lookup.
  EXPECT_EQ(call_as(m_port, "", "POST", target, R"({"value": "short"})").status, 401u);
}

TEST_F(DaggerheartRestService, ProjectsAreCreatedChangedAndDeleted) {
  // The title is padded and the description mixes Markdown with a script tag.
  HttpReply created = call("POST", "/projects.json",
                           json{{"project", {{"title", "  Boat  "}, {"description", "**Oak** <script>x()</script>"},
                                             {"complexity", 6}}}}
                               .dump());
  ASSERT_EQ(created.status, 201u) << created.body;
  json boat = created.json()["project"];
  EXPECT_EQ(boat["title"], "Boat");
  EXPECT_EQ(boat["progress"], 0);
  EXPECT_EQ(boat["complexity"], 6);
  // The description is rendered to HTML with the Markdown applied and the script tag removed.
  EXPECT_NE(boat["markdown_description"].get<std::string>().find("<strong>Oak</strong>"), std::string::npos);
  EXPECT_EQ(boat["markdown_description"].get<std::string>().find("<script"), std::string::npos);
  json map = new_project("Map");
  EXPECT_NE(map["id"], boat["id"]);
  json listed = call("GET", "/projects.json").json()["projects"];
  ASSERT_EQ(listed.size(), 2u);
  // The list is newest first, so the project made second comes first.
  EXPECT_EQ(listed[0]["id"], map["id"]);  // newest first

  const std::string boat_path = "/projects/" + boat["id"].get<std::string>() + ".json";
  HttpReply changed = call("PATCH", boat_path,
                           json{{"project", {{"id", boat["id"]}, {"title", "Ship"}, {"description", "_big_"}, {"complexity", 8}}}}
                               .dump());
  ASSERT_EQ(changed.status, 200u) << changed.body;
  EXPECT_EQ(changed.json()["project"]["title"], "Ship");
  EXPECT_NE(changed.json()["project"]["markdown_description"].get<std::string>().find("<em>big</em>"), std::string::npos);

  // A sheet update cannot write projects.
  json sheet = record();
  // Neither a full sheet update with no projects nor a head update with a forged project changes
  // the list. It still holds both projects, with the renamed one second.
  sheet["projects"] = json::array();
  ASSERT_EQ(call("PATCH", ".json", json{{"character", sheet}}.dump()).status, 200u);
  ASSERT_EQ(head_update({{"projects", json::array({{{"id", "forged"}, {"title", "x"}}})}}).status, 200u);
  listed = call("GET", "/projects.json").json()["projects"];
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1]["title"], "Ship");

  ASSERT_EQ(call("DELETE", "/projects/" + map["id"].get<std::string>() + ".json").status, 200u);
  EXPECT_EQ(call("GET", "/projects.json").json()["projects"].size(), 1u);
  // A second delete of the same id is 404.
  EXPECT_EQ(call("DELETE", "/projects/" + map["id"].get<std::string>() + ".json").status, 404u);
}

TEST_F(DaggerheartRestService, ProjectRefusalsAndOtherUsersIds) {
  json boat = new_project("Boat");
  const std::string own = path(m_hero, "/projects.json");
  const std::string boat_path = path(m_hero, "/projects/" + boat["id"].get<std::string>() + ".json");
  auto body = [](json project) { return json{{"project", std::move(project)}}.dump(); };
  // Each refused body is sent both as a create and as a change of the existing project.
  const std::vector<std::tuple<std::string, std::string, unsigned>> cases = {
      {"malformed JSON", R"({"project": )", 400},
      {"array body", "[]", 400},
      {"project missing", "{}", 422},
      {"project not an object", R"({"project": "Boat"})", 422},
      {"title missing", body({{"complexity", 2}}), 422},
      {"title not text", body({{"title", 5}}), 422},
      {"blank title", body({{"title", "   "}}), 422},
      {"title too long", body({{"title", std::string(101, 'a')}}), 422},
      {"description not text", body({{"title", "A"}, {"description", {1}}}), 422},
      {"description too long", body({{"title", "A"}, {"description", std::string(5001, 'a')}}), 422},
      {"complexity zero", body({{"title", "A"}, {"complexity", 0}}), 422},
      {"complexity too big", body({{"title", "A"}, {"complexity", 101}}), 422},
      {"complexity a fraction", body({{"title", "A"}, {"complexity", 1.5}}), 422},
      {"complexity text", body({{"title", "A"}, {"complexity", "2"}}), 422},
      {"oversized", std::string(3 * 1024 * 1024, ' '), 413},
  };
  for (const auto& [name, sent, status] : cases) {
    expect_refused("POST", own, sent, status, "create, " + name);
    expect_refused("PATCH", boat_path, sent, status, "change, " + name);
  }
  // Nothing refused changed the list; it holds only the first project.
  EXPECT_EQ(call("GET", "/projects.json").json()["projects"], json::array({boat}));

  // Bob's character and project: not found from Alice, and Alice's from Bob.
  std::string bob = token_for("bob");
  json bobs = create_character(m_port, bob, "daggerheart", {{"name", "B"}});
  json plan = call_as(m_port, bob, "POST", path(bobs, "/projects.json"), body({{"title", "Plan"}})).json()["project"];
  const std::string plan_tail = "/projects/" + plan["id"].get<std::string>() + ".json";
  const std::string changed = body({{"title", "Mine"}});
  // The other user's project id under the owner's character is 404 for change and delete. Every
  // path on the other user's character is 404 from the owner too.
  expect_refused("PATCH", path(m_hero, plan_tail), changed, 404, "bob's project on alice's character");
  expect_refused("DELETE", path(m_hero, plan_tail), "", 404, "bob's project deleted through alice's character");
  expect_refused("GET", path(bobs, "/projects.json"), "", 404, "bob's list");
  expect_refused("POST", path(bobs, "/projects.json"), changed, 404, "into bob's list");
  expect_refused("PATCH", path(bobs, plan_tail), changed, 404, "bob's project");
  expect_refused("DELETE", path(bobs, plan_tail), "", 404, "bob's project deleted");
  // None of those requests touched the other user's project.
  EXPECT_EQ(call_as(m_port, bob, "GET", path(bobs, "/projects.json")).json()["projects"][0]["title"], "Plan");

  // A character may hold 100 projects.
  for (int i = 1; i < 100; ++i) new_project("P" + std::to_string(i));
  // One existing project plus 99 more makes 100, and the next one is refused.
  expect_refused("POST", own, body({{"title", "One too many"}}), 422, "the 101st project");
}

}  // namespace
}  // namespace testing
}  // namespace tomewright
