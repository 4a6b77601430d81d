/*
 * Sends broken, mistyped, oversized and non-HTTP input to the service and checks that each gets an
 * error status with a JSON errors list rather than a crash, and that the service keeps answering
 * afterwards. Each body test first creates real records through the regular routes, then crosses a
 * list of endpoints with a list of BodyCase bodies, expecting 400 or 422 every time. It ends by
 * reading a record back to show no refused request changed it. Raw-socket tests cover garbage
 * request lines, oversized headers and a chunked body whose size is known only while reading; the
 * last test pins the exact 404 and 405 replies and their localized messages.
 */
#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using BadRequestsTest = ServiceTest;

// A labelled request body. The name is printed with every failing expectation so the offending
// case can be told apart.
struct BodyCase {
  const char* name;
  std::string body;
};

// Writes depth opening brackets, then as many closing ones: nested_arrays(3) is "[[[]]]". The
// tests use 100000 levels, which the parser must refuse with an error rather than crash on.
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(BadRequestsTest, MalformedBodiesGetErrorsNotCrashes) {
  // The cases cover bodies that are not JSON, not objects, or objects whose user, username,
  // password, confirmation or platform is missing or of the wrong type. They also cover invalid
  // UTF-8 bytes, a lone surrogate escape and 100000 levels of nesting.
  const std::vector<BodyCase> cases = {
      {"empty body", ""},
      {"malformed JSON", R"({"user": {"username": "a", )"},
      {"trailing garbage", R"({"user": {}} x)"},
      {"array body", R"([{"user": {}}])"},
      {"string body", R"("user")"},
      {"null body", "null"},
      {"user is an array", R"({"user": ["a", "b"], "platform": null})"},
      {"user is a string", R"({"user": "alice", "platform": null})"},
      {"user missing", R"({"platform": null})"},
      {"username a number", R"({"user": {"username": 5, "password": "0123456789", "password_confirmation": "0123456789"}})"},
      {"password null", R"({"user": {"username": "a", "password": null, "password_confirmation": null}})"},
      {"password missing", R"({"user": {"username": "a", "password_confirmation": "0123456789"}})"},
      {"confirmation an object", R"({"user": {"username": "a", "password": "0123456789", "password_confirmation": {}}})"},
      {"platform a number", R"({"user": {"username": "a", "password": "0123456789", "password_confirmation": "0123456789"}, "platform": 7})"},
      {"invalid UTF-8", "{\"user\": {\"username\": \"\xff\xfe\", \"password\": \"0123456789\", \"password_confirmation\": \"0123456789\"}}"},
      {"lone surrogate escape", R"({"user": {"username": "\ud800", "password": "0123456789", "password_confirmation": "0123456789"}})"},
      {"nesting bomb", R"({"user": )" + nested_arrays(100000) + "}"},
  };
  // Both endpoints read the same user object, so every case goes to each. Either 400 or 422 is
  // accepted; which one is not pinned, but the errors list must be non-empty and the content type
  // JSON in UTF-8.
  for (const char* endpoint : {"/frontend/signup.json", "/frontend/signin.json"}) {
    for (const auto& c : cases) {
      HttpReply reply = post(endpoint, c.body);
      EXPECT_TRUE(reply.status == 400u || reply.status == 422u) << endpoint << ", " << c.name << ": " << reply.status;
      EXPECT_FALSE(reply.errors().empty()) << endpoint << ", " << c.name << ": " << reply.body;
      EXPECT_EQ(reply.header("content-type"), "application/json; charset=utf-8") << c.name;
    }
  }
  // And it still works afterwards.
  EXPECT_EQ(sign_up("survivor", "0123456789").status, 201u);
}

// The druid gets an animal and a spell first, so the PATCH animal and PATCH spell routes address
// existing records while the bad bodies arrive.
TEST_F(BadRequestsTest, Pathfinder2BodiesGetErrorsNotCrashes) {
  std::string token = token_for("alice");
  nlohmann::json druid = create_character(m_port, token, "pathfinder2", {{"name", "D"}, {"main_class", "druid"}, {"subclass", "animal"}});
  ASSERT_TRUE(druid.is_object());
  const std::string base = "/frontend/pathfinder2/characters/" + druid["id"].get<std::string>();
  ASSERT_EQ(call_as(m_port, token, "POST", base + "/animals.json", R"({"name": "Fang", "kind": "wolf"})").status, 201u);
  nlohmann::json spell =
      call_as(m_port, token, "POST", base + "/spells.json", R"({"spell_id": "daze", "spell": {"kind": "innate"}})").json()["spell"];
  ASSERT_TRUE(spell.is_object());
  const std::vector<std::pair<std::string, std::string>> endpoints = {
      {"POST", base + "/rest.json"},
      {"POST", base + "/spells.json"},
      {"PATCH", base + "/spells/" + spell["id"].get<std::string>() + ".json"},
      {"POST", base + "/talents.json"},
      {"POST", base + "/animals.json"},
      {"PATCH", base + "/animals.json"},
      {"PATCH", base + "/companions.json"},
  };
  // The numeric cases exceed the 64-bit integer range or, for 1e400, the range of a double. The
  // wrong-type cases put objects, arrays, strings and numbers where other types are read.
  const std::vector<BodyCase> cases = {
      {"malformed JSON", R"({"spell": )"},
      {"array body", "[]"},
      {"string body", R"("spell")"},
      {"null body", "null"},
      {"nesting bomb", R"({"spell": )" + nested_arrays(100000) + "}"},
      {"members of every wrong type", R"({"spell_id": {}, "spell": [], "feat": 1, "name": [], "kind": {}, "animal": "x", "pet": 2})"},
      {"nested members of wrong types", R"({"spell": {"level": "x", "kind": 5, "selected_count": 1e9}, "feat": {"id": [], "type": {}, "level": 1.5}, "animal": {"data": {"health": "x", "selected_feats": {}}}})"},
      {"huge numbers", R"({"spell_id": "daze", "spell": {"level": 99999999999999999999}, "feat": {"id": "fleet", "type": "additional", "level": -99999999999}})"},
      {"invalid UTF-8", "{\"name\": \"\xff\xfe\", \"kind\": \"wolf\"}"},
  };
  for (const auto& [method, path] : endpoints) {
    for (const auto& c : cases) {
      // A rest reads no member: any object will do.
      if (path.ends_with("/rest.json") && nlohmann::json::accept(c.body) && c.body.starts_with("{")) continue;
      HttpReply reply = call_as(m_port, token, method, path, c.body);
      EXPECT_TRUE(reply.status == 400u || reply.status == 422u) << method << ' ' << path << ", " << c.name << ": " << reply.status;
      EXPECT_FALSE(reply.errors().empty()) << path << ", " << c.name << ": " << reply.body;
    }
  }
  // The animal from setup is still named "Fang" after every refused POST and PATCH to the animal
  // routes.
  EXPECT_EQ(call_as(m_port, token, "GET", base + "/animals.json").json()["animal"]["name"], "Fang");
}

// A beastbound ranger gets a companion, and the companion gets a bonus. The bonus routes are then
// reached by putting the companion's id where a character id goes in the path.
TEST_F(BadRequestsTest, DaggerheartCompanionBodiesGetErrorsNotCrashes) {
  std::string token = token_for("alice");
  nlohmann::json ranger = create_character(m_port, token, "daggerheart",
                                           {{"name", "R"}, {"main_class", "ranger"}, {"subclass", "beastbound"}});
  ASSERT_TRUE(ranger.is_object());
  const std::string base = "/frontend/daggerheart/characters/" + ranger["id"].get<std::string>();
  HttpReply created = call_as(m_port, token, "POST", base + "/companions.json", R"({"name": "Ember"})");
  ASSERT_EQ(created.status, 201u) << created.body;
  // The companion id is read as a 64-bit integer and written out in decimal, because this reply
  // gives it as a number, unlike the string character ids used elsewhere.
  const std::string bonuses = "/frontend/daggerheart/characters/" +
                              std::to_string(created.json()["companion"]["id"].get<std::int64_t>()) + "/bonuses";
  // The bonus gives the PATCH bonus route a real record; its value is an "add" of "1" to evasion.
  HttpReply bonus = call_as(m_port, token, "POST", bonuses + ".json",
                            R"({"bonus": {"comment": "Collar", "value": {"evasion": {"type": "add", "value": "1"}}}})");
  ASSERT_EQ(bonus.status, 201u) << bonus.body;
  const std::vector<std::pair<std::string, std::string>> endpoints = {
      {"POST", base + "/companions.json"},
      {"PATCH", base + "/companions.json"},
      {"POST", bonuses + ".json"},
      {"PATCH", bonuses + "/" + std::to_string(bonus.json()["bonus"]["id"].get<std::int64_t>()) + ".json"},
  };
  const std::vector<BodyCase> cases = {
      {"malformed JSON", R"({"companion": )"},
      {"array body", "[]"},
      {"string body", R"("companion")"},
      {"null body", "null"},
      {"nesting bomb", R"({"companion": )" + nested_arrays(100000) + "}"},
      {"members of every wrong type", R"({"name": [], "companion": "x", "bonus": 2})"},
      {"nested members of wrong types",
       R"({"name": {}, "companion": {"name": 1, "stress_marked": "x", "damage": [], "distance": 3, "experience": {}, "leveling": [1]}, "bonus": {"comment": 1, "value": [], "enabled": "x"}})"},
      {"huge numbers", R"({"name": 1e400, "companion": {"stress_marked": 99999999999999999999, "leveling": {"aware": -99999999999}}, "bonus": {"comment": "x", "value": {"evasion": {"type": "add", "value": 99999999999}}}})"},
      {"invalid UTF-8", "{\"name\": \"\xff\xfe\", \"companion\": {\"name\": \"\xff\"}}"},
  };
  for (const auto& [method, path] : endpoints) {
    for (const auto& c : cases) {
      HttpReply reply = call_as(m_port, token, method, path, c.body);
      EXPECT_TRUE(reply.status == 400u || reply.status == 422u) << method << ' ' << path << ", " << c.name << ": " << reply.status;
      EXPECT_FALSE(reply.errors().empty()) << path << ", " << c.name << ": " << reply.body;
    }
  }
  // The companion is still named "Ember", so neither the companion routes nor the bonus routes
  // applied a bad body to it.
  EXPECT_EQ(call_as(m_port, token, "GET", base + "/companions.json").json()["companion"]["name"], "Ember");
}

TEST_F(BadRequestsTest, DaggerheartCardAndCraftBodiesGetErrorsNotCrashes) {
  std::string token = token_for("alice");
  nlohmann::json bard = create_character(m_port, token, "daggerheart", {{"name", "B"}, {"main_class", "bard"}});
  ASSERT_TRUE(bard.is_object());
  const std::string base = "/frontend/daggerheart/characters/" + bard["id"].get<std::string>();
  nlohmann::json card;
  const nlohmann::json catalogue = call_as(m_port, token, "GET", "/frontend/daggerheart/spells.json").json();
  // The whole catalogue is scanned, and if several entries shared the slug, the last one would be
  // kept. When none matches, the first 200 characters of the catalogue are printed with the
  // failure.
  for (const nlohmann::json& entry : catalogue["spells"]) {
    if (entry["slug"] == "book-of-ava") card = entry;
  }
  ASSERT_TRUE(card.is_object()) << catalogue.dump().substr(0, 200);
  // The card is added by its catalogue id and becomes the character's only owned card, whose own
  // id the PATCH route uses.
  nlohmann::json owned =
      call_as(m_port, token, "POST", base + "/spells.json", nlohmann::json{{"spell_id", card["id"]}}.dump()).json()["spell"];
  ASSERT_TRUE(owned.is_object());
  const std::vector<std::pair<std::string, std::string>> endpoints = {
      {"POST", base + "/spells.json"},
      {"PATCH", base + "/spells/" + owned["id"].get<std::string>() + ".json"},
      {"POST", base + "/craft.json"},
      {"POST", "/frontend/daggerheart/loots.json?type=item&dices=1&platform=web"},
  };
  const std::vector<BodyCase> cases = {
      {"malformed JSON", R"({"character_spell": )"},
      {"array body", "[]"},
      {"string body", R"("spell_id")"},
      {"null body", "null"},
      {"nesting bomb", R"({"character_spell": )" + nested_arrays(100000) + "}"},
      {"members of every wrong type", R"({"spell_id": {}, "character_spell": [], "item_id": 1, "amount": "x"})"},
      {"nested members of wrong types", R"({"spell_id": [1], "character_spell": {"ready_to_use": 1, "notes": {}}, "item_id": [], "amount": {}})"},
      {"huge numbers", R"({"spell_id": 1e400, "character_spell": {"ready_to_use": 99999999999999999999}, "item_id": "minor_health_potion", "amount": -99999999999})"},
      {"invalid UTF-8", "{\"character_spell\": {\"notes\": \"\xff\xfe\"}, \"item_id\": \"\xff\"}"},
  };
  for (const auto& [method, path] : endpoints) {
    for (const auto& c : cases) {
      // A loot roll reads no member: any object will do.
      if (path.find("loots") != std::string::npos && nlohmann::json::accept(c.body) && c.body.starts_with("{")) continue;
      HttpReply reply = call_as(m_port, token, method, path, c.body);
      EXPECT_TRUE(reply.status == 400u || reply.status == 422u) << method << ' ' << path << ", " << c.name << ": " << reply.status;
      EXPECT_FALSE(reply.errors().empty()) << path << ", " << c.name << ": " << reply.body;
    }
  }
  // Exactly one card with empty notes remains, so no bad POST added a second card and no bad PATCH
  // wrote notes.
  nlohmann::json cards = call_as(m_port, token, "GET", base + "/spells.json").json()["spells"];
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]["notes"], "");
}

TEST_F(BadRequestsTest, DaggerheartRestAndProjectBodiesGetErrorsNotCrashes) {
  std::string token = token_for("alice");
  nlohmann::json hero = create_character(m_port, token, "daggerheart", {{"name", "H"}, {"main_class", "warrior"}});
  ASSERT_TRUE(hero.is_object());
  const std::string base = "/frontend/daggerheart/characters/" + hero["id"].get<std::string>();
  HttpReply created = call_as(m_port, token, "POST", base + "/projects.json", R"({"project": {"title": "Boat"}})");
  ASSERT_EQ(created.status, 201u) << created.body;
  // Unlike the Pathfinder 2 rest, this rest route is sent every case. Each object case here gives
  // value or options a wrong type or an out-of-range number.
  const std::vector<std::pair<std::string, std::string>> endpoints = {
      {"POST", base + "/rest.json"},
      {"POST", base + "/projects.json"},
      {"PATCH", base + "/projects/" + created.json()["project"]["id"].get<std::string>() + ".json"},
  };
  const std::vector<BodyCase> cases = {
      {"malformed JSON", R"({"project": )"},
      {"array body", "[]"},
      {"string body", R"("project")"},
      {"null body", "null"},
      {"nesting bomb", R"({"project": )" + nested_arrays(100000) + "}"},
      {"members of every wrong type", R"({"value": {}, "options": 1, "make_rolls": "x", "project": []})"},
      {"nested members of wrong types", R"({"value": "long", "options": {"clear_health": "x"}, "project": {"id": 1, "manual_roll": "x", "dc": [], "title": 5, "complexity": "x"}})"},
      {"huge numbers", R"({"value": "long", "options": {"clear_health": 99999999999999999999}, "project": {"title": "A", "manual_roll": -99999999999, "complexity": 1e400}})"},
      {"invalid UTF-8", "{\"value\": \"\xff\", \"project\": {\"title\": \"\xff\xfe\"}}"},
  };
  for (const auto& [method, path] : endpoints) {
    for (const auto& c : cases) {
      HttpReply reply = call_as(m_port, token, method, path, c.body);
      EXPECT_TRUE(reply.status == 400u || reply.status == 422u) << method << ' ' << path << ", " << c.name << ": " << reply.status;
      EXPECT_FALSE(reply.errors().empty()) << path << ", " << c.name << ": " << reply.body;
    }
  }
  // One project still titled "Boat" shows that no bad POST created a project and no bad PATCH
  // renamed one.
  nlohmann::json projects = call_as(m_port, token, "GET", base + "/projects.json").json()["projects"];
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(projects[0]["title"], "Boat");
}

// Shape errors name the member by its dotted path, one message per problem: the wrong type of
// user.username comes before the missing user.password_confirmation. An Accept-Language of "es"
// turns the non-object message into Spanish.
TEST_F(BadRequestsTest, ShapeErrorsNameTheMember) {
  HttpReply reply = post("/frontend/signup.json", R"({"user": {"username": 5, "password": "0123456789"}})");
  EXPECT_EQ(reply.status, 400u);
  EXPECT_EQ(reply.errors(), (std::vector<std::string>{"Field user.username has a wrong type",
                                                      "Missing field: user.password_confirmation"}));
  HttpReply spanish = post("/frontend/signin.json", "[]", {{"Accept-Language", "es"}});
  EXPECT_EQ(spanish.errors(), std::vector<std::string>{"El cuerpo de la solicitud debe ser un objeto JSON"});
}

TEST_F(BadRequestsTest, OversizedBodyGets413AndTheServiceGoesOn) {
  // A username of 2 MiB makes the body exceed the size limit declared up front, which must be
  // refused with a JSON 413.
  std::string big = R"({"user": {"username": ")" + std::string(2 * 1024 * 1024, 'a') + R"("}})";
  HttpReply reply = post("/frontend/signup.json", big);
  EXPECT_EQ(reply.status, 413u);
  EXPECT_EQ(reply.errors(), std::vector<std::string>{"The request is too large"});
  EXPECT_EQ(reply.header("content-type"), "application/json; charset=utf-8");
  // Chunked, so the size is only known while reading.
  std::string chunked = "POST /frontend/signin.json HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Forty chunks of 0x10000 (65,536) bytes carry 2,621,440 bytes with no Content-Length, so the
  // limit can only trip partway through reading; raw_status takes the status from the raw reply.
  for (int i = 0; i < 40; ++i) chunked += "10000\r\n" + std::string(0x10000, 'b') + "\r\n";
  EXPECT_EQ(raw_status(send_raw(m_port, chunked)), 413u);
  // A new sign-up still gets 201, so the refused requests left the service serving.
  EXPECT_EQ(sign_up("after", "0123456789").status, 201u);
}

TEST_F(BadRequestsTest, GarbageAndOversizedHeadersAreRefused) {
  // A request line that is not HTTP and a header line without a colon each get 400.
  EXPECT_EQ(raw_status(send_raw(m_port, "THIS IS NOT HTTP\r\n\r\n")), 400u);
  EXPECT_EQ(raw_status(send_raw(m_port, "GET / HTTP/1.1\r\nHost: x\r\nBad Header\r\n\r\n")), 400u);
  // A single 64 KiB header must be refused with 431 before any routing happens.
  std::string huge = "GET /frontend/users/info.json HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(64 * 1024, 'h') +
                     "\r\n\r\n";
  EXPECT_EQ(raw_status(send_raw(m_port, huge)), 431u);
  // Afterwards an ordinary request reaches the route and gets the 401 it gives without a token, so
  // the earlier connections did not stop the service.
  EXPECT_EQ(get("/frontend/users/info.json").status, 401u);
}

TEST_F(BadRequestsTest, UnknownPathsAndWrongMethods) {
  HttpReply missing = get("/frontend/nothing/here.json?platform=web&version=0.4.36");
  EXPECT_EQ(missing.status, 404u);
  // The whole body is compared, so an unknown path yields only errors_list with "Not found", even
  // when a query string is attached.
  EXPECT_EQ(missing.json(), nlohmann::json::parse(R"({"errors_list":["Not found"]})"));
  EXPECT_EQ(get("/frontend/nothing.json", {{"Accept-Language", "ru"}}).errors(), std::vector<std::string>{"Не найдено"});

  HttpReply wrong_method = get("/frontend/signin.json?platform=web&version=0.4.36");
  EXPECT_EQ(wrong_method.status, 405u);
  EXPECT_EQ(wrong_method.errors(), std::vector<std::string>{"Method not allowed"});
  // The path exists, so GET gets 405 rather than 404, and Allow lists every method the path takes.
  EXPECT_EQ(wrong_method.header("allow"), "POST, DELETE, OPTIONS");  // sign-in and sign-out
  // The reverse case: POST on a route that only reads.
  EXPECT_EQ(post("/frontend/users/info.json", "{}").status, 405u);
}

}  // namespace
}  // namespace tomewright::testing
