/*
 * Exercises the character routes of the running service through call_as and create_character. It
 * covers creation for every game system, the summary list, fetch, update, delete and reset, and
 * the refusals for bad bodies and oversized records. Updates come in two forms: with only_head
 * set, the sent members are stored and the reply carries no character; a full update returns the
 * recomputed record. Several tests read the stored record back through the generic characters
 * route to see what an update kept.
 */
#include "character_calls.h"
#include "service_fixture.h"
#include "systems/system.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using CharactersTest = ServiceTest;

TEST_F(CharactersTest, CreateListFetchDeleteForEverySystem) {
  std::string token = token_for("alice");
  std::vector<std::string> ids;
  for (std::string_view provider : systems::providers()) {
    // The name is expected to be trimmed of its spaces. skip_guide makes guide_step null instead
    // of the first step a new character otherwise gets.
    json created = create_character(m_port, token, std::string(provider), {{"name", " Hero "}, {"skip_guide", true}});
    ASSERT_TRUE(created.is_object()) << provider;
    EXPECT_EQ(created["provider"], provider);
    EXPECT_EQ(created["name"], "Hero");
    EXPECT_EQ(created["level"], 1);
    EXPECT_TRUE(created["guide_step"].is_null()) << provider;
    std::string id = created["id"];
    EXPECT_EQ(id.size(), 22u);
    ids.push_back(id);
  }
  // Ids are random, not a counter.
  std::sort(ids.begin(), ids.end());
  // After sorting, std::unique returns end only when no two neighbours are equal, so every id
  // differs.
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());

  HttpReply list = call_as(m_port, token, "GET", "/frontend/characters.json");
  ASSERT_EQ(list.status, 200u) << list.body;
  ASSERT_EQ(list.json()["characters"].size(), systems::providers().size());
  // Newest first.
  EXPECT_EQ(list.json()["characters"][0]["provider"], "cthulhu7");

  std::string id = list.json()["characters"][0]["id"];
  HttpReply fetched = call_as(m_port, token, "GET", "/frontend/characters/" + id + ".json");
  ASSERT_EQ(fetched.status, 200u);
  EXPECT_EQ(fetched.json()["character"]["id"], id);

  // Deleting answers 200 once. Afterwards both a fetch and a second delete get 404, and the list
  // shrinks by one.
  EXPECT_EQ(call_as(m_port, token, "DELETE", "/frontend/characters/" + id + ".json").status, 200u);
  EXPECT_EQ(call_as(m_port, token, "GET", "/frontend/characters/" + id + ".json").status, 404u);
  EXPECT_EQ(call_as(m_port, token, "DELETE", "/frontend/characters/" + id + ".json").status, 404u);
  EXPECT_EQ(call_as(m_port, token, "GET", "/frontend/characters.json").json()["characters"].size(),
            systems::providers().size() - 1);
}

TEST_F(CharactersTest, ListCarriesEachSystemsSummaryMembers) {
  std::string token = token_for("alice");
  // Each system is created with the choices its summary reports. The creations are not checked, so
  // a failure shows up as a list shorter than five.
  create_character(m_port, token, "dnd5", {{"name", "A"}, {"race", "elf"}, {"subrace", "high_elf"}, {"main_class", "wizard"}});
  create_character(m_port, token, "dnd2024", {{"name", "B"}, {"species", "human"}, {"legacy", nullptr}, {"main_class", "fighter"}});
  create_character(m_port, token, "daggerheart",
                   {{"name", "C"}, {"heritage_name", "Mixed"}, {"main_class", "bard"}, {"subclass", "troubadour"}});
  create_character(m_port, token, "dc20", {{"name", "D"}, {"main_class", "barbarian"},
                                           {"ancestry_feats", {{"human", {"determination"}}, {"elf", {"trance"}}}}});
  create_character(m_port, token, "fallout", {{"name", "E"}, {"origin", "dweller"}});
  auto list = call_as(m_port, token, "GET", "/frontend/characters.json").json()["characters"];
  ASSERT_EQ(list.size(), 5u);
  // The list is newest first, so it holds the five creations in reverse order.
  json fallout = list[0], dc20 = list[1], daggerheart = list[2], dnd2024 = list[3], dnd5 = list[4];
  EXPECT_EQ(dnd5["race"], "elf");
  EXPECT_EQ(dnd5["subrace"], "high_elf");
  EXPECT_EQ(dnd5["classes"], json({{"wizard", 1}}));
  EXPECT_EQ(dnd2024["species"], "human");
  EXPECT_TRUE(dnd2024["legacy"].is_null());
  EXPECT_EQ(dnd2024["classes"], json({{"fighter", 1}}));
  EXPECT_EQ(daggerheart["names"]["ancestry_name"], "Mixed");
  // Daggerheart groups its names: heritage_name comes back as ancestry_name, and subclass_names
  // maps the subclass's title to its class.
  EXPECT_EQ(daggerheart["names"]["subclass_names"], json({{"Troubadour", "bard"}}));
  // The dc20 ancestries are the keys of ancestry_feats, expected as elf then human.
  EXPECT_EQ(dc20["ancestries"], json({"elf", "human"}));
  EXPECT_EQ(dc20["main_class"], "barbarian");
  EXPECT_EQ(fallout["origin"], "dweller");
  for (const auto& entry : list) {
    for (const char* member : {"id", "provider", "name", "level"}) EXPECT_TRUE(entry.contains(member)) << entry;
  }
  // A list entry is a summary, not the whole record.
  EXPECT_FALSE(dnd5.contains("alignment"));
}

TEST_F(CharactersTest, HeadOnlyUpdateStoresAsSentFullUpdateRecomputesAndReplies) {
  std::string token = token_for("alice");
  json created = create_character(m_port, token, "dnd5", {{"name", "Mira"}, {"main_class", "fighter"}});
  ASSERT_TRUE(created.is_object());
  std::string path = "/frontend/dnd5/characters/" + created["id"].get<std::string>() + ".json";
  EXPECT_EQ(created["modifiers"]["dex"], 0);

  // Head-only: stored as sent and the derived values follow, but the reply is empty.
  HttpReply head = call_as(m_port, token, "PATCH", path,
                           json{{"character", {{"abilities", {{"str", 18}, {"dex", 14}}}, {"hp", 7}}}, {"only_head", true}}.dump());
  ASSERT_EQ(head.status, 200u) << head.body;
  EXPECT_FALSE(head.json().contains("character"));
  json stored = call_as(m_port, token, "GET", "/frontend/characters/" + created["id"].get<std::string>() + ".json")
                    .json()["character"];
  EXPECT_EQ(stored["abilities"]["str"], 18);
  EXPECT_EQ(stored["hp"], 7);
  // A modifier is half the score above 10, rounded down, so str 18 gives 4 and dex 14 gives 2. The
  // name set at creation stays because only the sent members change.
  EXPECT_EQ(stored["modifiers"]["str"], 4);
  EXPECT_EQ(stored["modifiers"]["dex"], 2);
  EXPECT_EQ(stored["name"], "Mira");

  // Full: the reply is the whole recomputed record, other members kept.
  HttpReply full = call_as(m_port, token, "PATCH", path,
                           json{{"character", {{"abilities", {{"str", 18}, {"dex", 7}}}, {"classes", {{"fighter", 5}}},
                                                  {"subclasses", {{"fighter", "champion"}}}}}}.dump());
  ASSERT_EQ(full.status, 200u) << full.body;
  json character = full.json()["character"];
  EXPECT_EQ(character["modifiers"]["str"], 4);
  // dex 7 gives (7 - 10) / 2 = -1.5, rounded down to -2. Five fighter levels give level 5 and
  // proficiency bonus 3, and the hp of 7 from the head-only save is kept.
  EXPECT_EQ(character["modifiers"]["dex"], -2);
  EXPECT_EQ(character["level"], 5);
  EXPECT_EQ(character["proficiency_bonus"], 3);
  EXPECT_EQ(character["hp"], 7);
  EXPECT_EQ(character["id"], created["id"]);

  // Members the service owns cannot be written.
  call_as(m_port, token, "PATCH", path,
          json{{"character", {{"id", "x"}, {"provider", "fate"}, {"avatar", "javascript:alert(1)"}}}, {"only_head", true}}.dump());
  stored = call_as(m_port, token, "GET", "/frontend/characters/" + created["id"].get<std::string>() + ".json")
               .json()["character"];
  // The update's status is not checked. What is checked is that id and provider keep their values
  // and no avatar member is stored.
  EXPECT_EQ(stored["id"], created["id"]);
  EXPECT_EQ(stored["provider"], "dnd5");
  EXPECT_FALSE(stored.contains("avatar"));
}

TEST_F(CharactersTest, ConcurrentHeadOnlyUpdatesOfDifferentMembersAllSurvive) {
  std::string token = token_for("alice");
  json created = create_character(m_port, token, "fate", {{"name", "Flux"}});
  std::string path = "/frontend/fate/characters/" + created["id"].get<std::string>() + ".json";
  std::vector<std::thread> writers;
  for (int i = 0; i < 8; ++i) {
    // Each of eight threads writes its own member with only_head. The captures are by reference,
    // so every thread is joined before the record is read.
    writers.emplace_back([&, i] {
      call_as(m_port, token, "PATCH", path,
              json{{"character", {{"m" + std::to_string(i), i}}}, {"only_head", true}}.dump());
    });
  }
  for (auto& w : writers) w.join();
  json stored = call_as(m_port, token, "GET", "/frontend/characters/" + created["id"].get<std::string>() + ".json")
                    .json()["character"];
  // All eight members being present means the concurrent head-only saves merged into the stored
  // record, with none overwriting another's.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(stored["m" + std::to_string(i)], i);
}

TEST_F(CharactersTest, ResetGoesBackToLevelOneKeepingEquipment) {
  std::string token = token_for("alice");
  json created = create_character(m_port, token, "daggerheart", {{"name", "Rook"}, {"main_class", "bard"}});
  std::string id = created["id"];
  // Without skip_guide, a new daggerheart character starts at guide step 1.
  EXPECT_EQ(created["guide_step"], 1);
  // A full update raises the bard to level 4 and adds items, money and notes. Its reply is not
  // checked.
  call_as(m_port, token, "PATCH", "/frontend/daggerheart/characters/" + id + ".json",
          json{{"character", {{"classes", {{"bard", 4}}}, {"items", {{{"key", "rope"}}}}, {"money", 12}, {"notes", "x"}}}}.dump());
  HttpReply reset = call_as(m_port, token, "POST", "/frontend/characters/" + id + "/reset.json");
  ASSERT_EQ(reset.status, 200u) << reset.body;
  json character = reset.json()["character"];
  // Reset brings the class back to level 1 and drops the notes and the guide step, while items,
  // money and the name survive.
  EXPECT_EQ(character["level"], 1);
  EXPECT_EQ(character["classes"], json({{"bard", 1}}));
  EXPECT_EQ(character["items"], json::array({{{"key", "rope"}}}));
  EXPECT_EQ(character["money"], 12);
  EXPECT_FALSE(character.contains("notes"));
  EXPECT_EQ(character["name"], "Rook");
  EXPECT_TRUE(character["guide_step"].is_null());
}

// A head-only save can leave choices that no longer make a character (here a
// subclass of another class); reset must still answer and keep the name.
TEST_F(CharactersTest, ResetOfARecordWithChoicesItCannotRebuildStillAnswers) {
  std::string token = token_for("alice");
  json created = create_character(m_port, token, "daggerheart", {{"name", "Rook"}, {"main_class", "bard"}});
  std::string id = created["id"];
  ASSERT_EQ(call_as(m_port, token, "PATCH", "/frontend/daggerheart/characters/" + id + ".json",
                    json{{"character", {{"subclass", "no-such-subclass"}}}, {"only_head", true}}.dump())
                .status,
            200u);
  HttpReply reset = call_as(m_port, token, "POST", "/frontend/characters/" + id + "/reset.json");
  ASSERT_EQ(reset.status, 200u) << reset.body;
  EXPECT_EQ(reset.json()["character"]["name"], "Rook");
  EXPECT_EQ(reset.json()["character"]["level"], 1);
}

TEST_F(CharactersTest, BadRequestsGetErrorsList) {
  std::string token = token_for("alice");
  json created = create_character(m_port, token, "dnd5", {{"name", "Ok"}});
  std::string update = "/frontend/dnd5/characters/" + created["id"].get<std::string>() + ".json";
  struct Case {
    const char* name;
    std::string method;
    std::string path;
    std::string body;
    unsigned status;
  };
  // Shape errors in the body, such as bad JSON or wrong top-level types, answer 400. Bad values,
  // such as an empty, overlong or control-character name, answer 422, and an unknown system or id
  // answers 404. A name that is a number counts as a bad value here.
  const std::vector<Case> cases = {
      {"create: malformed JSON", "POST", "/frontend/dnd5/characters.json", "{\"character\": {", 400},
      {"create: body an array", "POST", "/frontend/dnd5/characters.json", "[]", 400},
      {"create: character missing", "POST", "/frontend/dnd5/characters.json", "{}", 400},
      {"create: character a string", "POST", "/frontend/dnd5/characters.json", R"({"character": "x"})", 400},
      {"create: name missing", "POST", "/frontend/dnd5/characters.json", R"({"character": {}})", 422},
      {"create: name a number", "POST", "/frontend/dnd5/characters.json", R"({"character": {"name": 5}})", 422},
      {"create: name blank", "POST", "/frontend/dnd5/characters.json", R"({"character": {"name": "  "}})", 422},
      {"create: name too long", "POST", "/frontend/dnd5/characters.json",
       json{{"character", {{"name", std::string(101, 'x')}}}}.dump(), 422},
      {"create: name with NUL", "POST", "/frontend/dnd5/characters.json", R"({"character": {"name": "a\u0000b"}})", 422},
      {"create: name with a control character", "POST", "/frontend/pathfinder2/characters.json",
       R"({"character": {"name": "a\u001bb"}})", 422},
      {"create: name with a right-to-left override", "POST", "/frontend/fate/characters.json",
       R"({"character": {"name": "evil\u202Egnp.exe"}})", 422},
      {"create: unknown system", "POST", "/frontend/gurps/characters.json", R"({"character": {"name": "x"}})", 404},
      {"update: malformed JSON", "PATCH", update, "{\"character\"", 400},
      {"update: character missing", "PATCH", update, R"({"only_head": true})", 400},
      {"update: character a list", "PATCH", update, R"({"character": [1]})", 400},
      {"update: only_head a string", "PATCH", update, R"({"character": {}, "only_head": "yes"})", 400},
      {"update: name emptied", "PATCH", update, R"({"character": {"name": ""}, "only_head": true})", 422},
      {"update: name with a line separator", "PATCH", update, R"({"character": {"name": "a\u2028b"}, "only_head": true})",
       422},
      {"update: NUL in any text", "PATCH", update, R"({"character": {"notes": "x\u0000"}, "only_head": true})", 422},
      {"update: wrong system in the path", "PATCH", "/frontend/fate/characters/" + created["id"].get<std::string>() + ".json",
       R"({"character": {}})", 404},
      {"update: unknown id", "PATCH", "/frontend/dnd5/characters/AAAAAAAAAAAAAAAAAAAAAA.json", R"({"character": {}})", 404},
      {"update: javascript avatar link", "PATCH", update, R"j({"character": {"avatar_url": "javascript:alert(1)"}})j", 422},
      {"fetch: not an id", "GET", "/frontend/characters/1.json", "", 404},
      {"fetch: quote in id", "GET", "/frontend/characters/%27%20OR%201=1.json", "", 404},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, token, c.method, c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    // Every refusal, whatever its status, carries at least one error.
    EXPECT_FALSE(reply.errors().empty()) << c.name << ": " << reply.body;
  }
  // Nothing of the above changed the character.
  json stored = call_as(m_port, token, "GET", "/frontend/characters/" + created["id"].get<std::string>() + ".json")
                    .json()["character"];
  EXPECT_EQ(stored["name"], "Ok");
}

TEST_F(CharactersTest, ARecordCannotGrowWithoutBound) {
  std::string token = token_for("alice");
  json created = create_character(m_port, token, "fate", {{"name", "Big"}});
  std::string path = "/frontend/fate/characters/" + created["id"].get<std::string>() + ".json";
  // Each chunk is 900 KiB, so two head-only saves add about 1.8 MiB and are accepted. The third
  // would bring the record to about 2.7 MiB and gets 422. Since every request is the same size,
  // the limit applies to the stored record, not to one request.
  std::string chunk(900 * 1024, 'x');
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(call_as(m_port, token, "PATCH", path,
                      json{{"character", {{"big" + std::to_string(i), chunk}}}, {"only_head", true}}.dump()).status, 200u);
  }
  HttpReply third = call_as(m_port, token, "PATCH", path,
                            json{{"character", {{"big2", chunk}}}, {"only_head", true}}.dump());
  EXPECT_EQ(third.status, 422u);
  EXPECT_EQ(third.errors(), std::vector<std::string>{"The character is too large to store"});
}

}  // namespace
}  // namespace tomewright::testing
