/*
 * Tests of the bot endpoint POST /frontend/bots/characters/{id}.json. SetUp makes the users roller
 * and stranger and inserts four characters straight into the store, and the `roll` helpers post
 * command lists with a bearer token. The tests check one result per command in order, the dice of
 * each system, whole and per-command refusals, the roll broadcast hook, owner-only access, and
 * malformed or oversized bodies.
 */
#include <atomic>
#include <mutex>

#include "bot/roll_broadcaster.h"
#include "crypto/record_ids.h"
#include "service_fixture.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "store/users.h"
#include "text/case_fold.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

class BotEndpointTest : public ServiceTest {
protected:
  // The base SetUp runs first so `m_service` is ready. Tokens are fetched before `add_character`,
  // which expects the user row to exist already.
  void SetUp() override {
    ServiceTest::SetUp();
    m_token = token_for("roller");
    m_other_token = token_for("stranger");
    m_dnd = add_character("roller", "dnd5",
                  R"({"name": "Aria", "abilities": {"str": 16}, "skills": {"acrobatics": 5}})"_json);
    m_dagger = add_character("roller", "daggerheart", R"({"name": "Wren", "traits": {"agility": 2}})"_json);
    m_fallout = add_character("roller", "fallout", R"({"name": "Vault Kid", "skills": {"Small Guns": 2}})"_json);
    m_theirs = add_character("stranger", "dnd5", R"({"name": "Not yours", "abilities": {"str": 10}})"_json);
  }

  // Writes the record JSON straight into the store, skipping HTTP checks. The owner is found by
  // the case-folded user name, and an empty id comes back when no such user exists.
  std::string add_character(const std::string& owner, const std::string& provider, const json& record) {
    auto db = m_service->store().acquire();
    auto user = store::find_user_by_key(*db, text::fold_case(owner));
    EXPECT_TRUE(user.has_value());
    if (!user) return {};
    store::CharacterRow row;
    row.id = crypto::generate_record_id();
    row.user_id = user->id;
    row.provider = provider;
    row.record = record.dump();
    store::insert_character(*db, row);
    return row.id;
  }

  // With an empty token no Authorization header is sent; the tests use this to check for 401.
  HttpReply roll(const std::string& character, const std::string& body, const std::string& token) {
    std::vector<std::pair<std::string, std::string>> headers;
    if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
    return post("/frontend/bots/characters/" + character + ".json?platform=web&version=0.4.36", body, headers);
  }
  HttpReply roll(const std::string& character, const std::vector<std::string>& values) {
    return roll(character, json{{"values", values}}.dump(), m_token);
  }

  std::string m_token;
  std::string m_other_token;
  std::string m_dnd, m_dagger, m_fallout, m_theirs;
};

TEST_F(BotEndpointTest, AnswersOneResultPerCommandInOrder) {
  HttpReply reply = roll(m_dnd, {"/check attr str --adv 1 --bonus 3", "/roll d8 d8 -1", "/plotRoll 2",
                                   "/check skill \"acrobatics\" --bonus 5", "/fateRoll -1"});
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json result = reply.json()["result"];
  ASSERT_EQ(result.size(), 5u);

  const json& d20 = result[0]["result"];
  ASSERT_EQ(d20["rolls"].size(), 2u);
  // Each roll is a [die, value] pair. With advantage two d20s are rolled and `final_roll` is the
  // higher one.
  int best = std::max(d20["rolls"][0][1].get<int>(), d20["rolls"][1][1].get<int>());
  EXPECT_EQ(d20["rolls"][0][0], "d20");
  EXPECT_EQ(d20["final_roll"], best);
  EXPECT_EQ(d20["total"], best + 3);
  EXPECT_EQ(d20["modifier"], 3);  // from the record's strength 16
  EXPECT_TRUE(d20["status"].is_string());

  const json& damage = result[1]["result"];
  ASSERT_EQ(damage["rolls"].size(), 2u);
  EXPECT_EQ(damage["rolls"][1][0], "d8");
  // The total is both d8 values minus 1.
  EXPECT_EQ(damage["total"], damage["rolls"][0][1].get<int>() + damage["rolls"][1][1].get<int>() - 1);

  // `/plotRoll 2` gives two rolls and `/fateRoll -1` gives four.
  EXPECT_EQ(result[2]["result"]["rolls"].size(), 2u);
  EXPECT_EQ(result[3]["result"]["modifier"], 5);
  EXPECT_EQ(result[4]["result"]["rolls"].size(), 4u);
}

TEST_F(BotEndpointTest, EachSystemGetsItsOwnDice) {
  HttpReply duality = roll(m_dagger, {"/check attr agility --adv 1 --advDice d8 --hopeDice d20"});
  ASSERT_EQ(duality.status, 200u) << duality.body;
  json hope_fear = duality.json()["result"][0]["result"];
  // The roll list must come in the order d20, d12, d8.
  EXPECT_EQ(hope_fear["rolls"][0][0], "d20");
  EXPECT_EQ(hope_fear["rolls"][1][0], "d12");
  EXPECT_EQ(hope_fear["rolls"][2][0], "d8");
  EXPECT_TRUE(hope_fear["status"] == "crit_success" || hope_fear["status"] == "with_hope" ||
              hope_fear["status"] == "with_fear");

  HttpReply fallout = roll(m_fallout, {"/check skill \"Small Guns\" --expertise 1 --penalty 1 --target 9",
                                         "/check damage Hunting Rifle --target 3 --id \"17\""});
  ASSERT_EQ(fallout.status, 200u) << fallout.body;
  json check = fallout.json()["result"][0]["result"];
  EXPECT_EQ(check["rolls"].size(), 1u);
  EXPECT_TRUE(check["rolls"][0]["total"].is_number_integer());
  EXPECT_TRUE(check["successes"].is_number_integer());
  json damage = fallout.json()["result"][1]["result"];
  EXPECT_EQ(damage["rolls"].size(), 3u);
  EXPECT_TRUE(damage["damage"].is_number_integer());
  EXPECT_TRUE(damage["burst"].is_number_integer());
}

// One option error refuses the whole request with 422 and no `result`. Each bad command is listed
// in order, prefixed with its own text, and that includes the missing-key refusal.
TEST_F(BotEndpointTest, ABadCommandRefusesTheWholeRequestAndRollsNothing) {
  // Atomic so the count can be read here whatever thread calls the listener.
  std::atomic<int> offered{0};
  auto subscription = m_service->rolls().subscribe([&](const bot::RollEvent&) { ++offered; });
  HttpReply reply = roll(m_dnd, {"/roll d6", "/check attr luck", "/roll d6 --adv 1"});
  EXPECT_EQ(reply.status, 422u);
  EXPECT_FALSE(reply.json().contains("result"));
  EXPECT_EQ(reply.errors(), (std::vector<std::string>{
                                "/check attr luck: This character has nothing called luck to roll",
                                "/roll d6 --adv 1: The option --adv does not apply to this roll",
                            }));
  // Nothing is broadcast when the request is refused.
  EXPECT_EQ(offered, 0);
  m_service->rolls().unsubscribe(subscription);
}

// A key the record lacks loses only its own command: the damage sent with the
// check still rolls, and the refused position says why.
TEST_F(BotEndpointTest, AKeyTheRecordLacksRefusesOnlyItsOwnCommand) {
  std::atomic<int> offered{0};
  auto subscription = m_service->rolls().subscribe([&](const bot::RollEvent&) { ++offered; });
  HttpReply reply = roll(m_dnd, {"/check attr luck --bonus 2", "/roll d8 2", "/check skill \"acrobatics\""});
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json result = reply.json()["result"];
  ASSERT_EQ(result.size(), 3u);
  // The refusal sits at its own position as `errors_list`, and the other commands still roll.
  EXPECT_EQ(result[0], json({{"errors_list", {"/check attr luck --bonus 2: This character has nothing called luck to roll"}}}));
  EXPECT_EQ(result[1]["result"]["rolls"].size(), 1u);
  EXPECT_EQ(result[2]["result"]["modifier"], 5);
  EXPECT_FALSE(reply.json().contains("errors_list"));

  // With nothing left to roll the request is refused as a whole.
  HttpReply nothing = roll(m_dnd, {"/check attr luck", "/check save charm"});
  EXPECT_EQ(nothing.status, 422u);
  EXPECT_EQ(nothing.errors(), (std::vector<std::string>{
                                  "/check attr luck: This character has nothing called luck to roll",
                                  "/check save charm: This character has nothing called charm to roll",
                              }));
  m_service->rolls().unsubscribe(subscription);
  // Two broadcasts, the d8 roll and the acrobatics check, all from the first request; the fully
  // refused second request adds none.
  EXPECT_EQ(offered, 2);
}

TEST_F(BotEndpointTest, EveryRollIsOfferedToTheBroadcastHook) {
  // Guards `events` between the listener and the reads below.
  std::mutex mutex;
  std::vector<bot::RollEvent> events;
  auto subscription = m_service->rolls().subscribe([&](const bot::RollEvent& event) {
    std::lock_guard lock(mutex);
    events.push_back(event);
  });
  // A listener that fails does not fail the roll.
  auto failing = m_service->rolls().subscribe([](const bot::RollEvent&) { throw std::runtime_error("down"); });
  HttpReply reply = roll(m_dnd, {"/roll d20", "/check attr empty"});
  ASSERT_EQ(reply.status, 200u) << reply.body;
  // Both listeners are removed before `events` is read, so no later roll can add to it.
  m_service->rolls().unsubscribe(subscription);
  m_service->rolls().unsubscribe(failing);

  std::lock_guard lock(mutex);
  ASSERT_EQ(events.size(), 2u);
  // The events follow command order and carry the same `result` JSON as the reply.
  EXPECT_EQ(events[0].character_id, m_dnd);
  EXPECT_EQ(events[0].character_name, "Aria");
  EXPECT_EQ(events[0].command, "/roll d20");
  EXPECT_EQ(events[0].result, reply.json()["result"][0]["result"]);
  EXPECT_EQ(events[1].command, "/check attr empty");
  EXPECT_EQ(events[1].result, reply.json()["result"][1]["result"]);
}

TEST_F(BotEndpointTest, OnlyTheOwnerMayRoll) {
  const std::string body = R"({"values": ["/roll d6"]})";
  // Another user's character answers like a missing one: 404 with "Not found".
  HttpReply theirs = roll(m_theirs, body, m_token);
  EXPECT_EQ(theirs.status, 404u);
  EXPECT_EQ(theirs.errors(), std::vector<std::string>{"Not found"});
  for (const std::string& id : {crypto::generate_record_id(), std::string("not-an-id"), std::string("x")}) {
    HttpReply missing = roll(id, body, m_token);
    EXPECT_EQ(missing.status, 404u) << id;
    // Random, malformed and short ids all produce exactly the same body, so the reply does not
    // reveal whether a character exists.
    EXPECT_EQ(missing.body, theirs.body) << id;
  }
  // The stranger may roll their own character.
  EXPECT_EQ(roll(m_theirs, body, m_other_token).status, 200u);

  HttpReply anonymous = roll(m_dnd, body, "");
  EXPECT_EQ(anonymous.status, 401u);
  EXPECT_FALSE(anonymous.errors().empty());
  EXPECT_EQ(roll(m_dnd, body, "not-a-token").status, 401u);
}

TEST_F(BotEndpointTest, MalformedBodies) {
  struct Case {
    const char* name;
    std::string body;
    unsigned status;
    std::vector<std::string> errors;
  };
  // Shape errors give 400 and limit errors give 422. The limits are 21 commands against 20, and
  // 6×100 = 600 dice against 500.
  const std::vector<Case> cases = {
      {"not JSON", "{\"values\": [", 400, {"The request body is not valid JSON"}},
      {"an array", R"(["/roll d6"])", 400, {"The request body must be a JSON object"}},
      {"values missing", R"({"value": "/roll d6"})", 400, {"Missing field: values"}},
      {"values a string", R"({"values": "/roll d6"})", 400, {"Field values has a wrong type"}},
      {"values not strings", R"({"values": ["/roll d6", 6, null]})", 400,
       {"Field values[1] has a wrong type", "Field values[2] has a wrong type"}},
      {"values empty", R"({"values": []})", 422, {"Send at least one command"}},
      {"too many values", json{{"values", std::vector<std::string>(21, "/roll d6")}}.dump(), 422,
       {"Too many commands at once (at most 20)"}},
      {"too many dice", json{{"values", std::vector<std::string>(6, "/roll 100d100")}}.dump(), 422,
       {"Too many dice (at most 500)"}},
  };
  for (const auto& c : cases) {
    HttpReply reply = roll(m_dnd, c.body, m_token);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.errors(), c.errors) << c.name;
  }
  {
    auto db = m_service->store().acquire();
    // Switches roller's locale in the store. The next refusal comes back in Spanish, so the locale
    // is read at request time.
    db->prepare("UPDATE users SET locale = 'es' WHERE username_key = 'roller'").run();
  }
  HttpReply spanish = roll(m_dnd, R"({"values": ["/roll"]})", m_token);
  EXPECT_EQ(spanish.status, 422u);
  EXPECT_EQ(spanish.errors(), std::vector<std::string>{"/roll: Indica al menos un dado, como /roll d20"});
  // A 2 MiB command is refused with 413.
  HttpReply huge = roll(m_dnd, json{{"values", {std::string(2 * 1024 * 1024, 'd')}}}.dump(), m_token);
  EXPECT_EQ(huge.status, 413u);
  EXPECT_EQ(huge.errors(), std::vector<std::string>{"The request is too large"});
  // After all these refusals a plain request still succeeds.
  EXPECT_EQ(roll(m_dnd, {"/roll d6"}).status, 200u);
}

}  // namespace
}  // namespace tomewright::testing
