/*
 * Drives character import from an exported sheet: a sample export is posted to a system's import
 * endpoint, and the tests check how its name, race, classes, stats and hit points map onto the
 * created character. A table of bodies then checks which faults give 400, 404 or 422 and that
 * wrong types on optional fields are tolerated. The fixture supplies the port and tokens for every
 * call.
 */
#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using ImportTest = ServiceTest;

// The shape of an export as the character service hands it out: the character wrapped in `data`.
json beyond_export() {
  // The stats are keyed by id, with bonusStats added to and overrideStats replacing the base
  // values; the assertions below rely on id 1 mapping to str, 4 to int and 6 to cha.
  return json::parse(R"({
    "id": 1234, "success": true,
    "data": {
      "name": "Tamsin",
      "race": {"baseName": "Elf", "subRaceShortName": "High", "fullName": "High Elf"},
      "classes": [{"level": 3, "definition": {"name": "Wizard"}},
                  {"level": 2, "definition": {"name": "Fighter"}},
                  {"level": 4, "definition": {"name": "Blood Hunter"}}],
      "stats": [{"id": 1, "value": 8}, {"id": 2, "value": 14}, {"id": 3, "value": 13},
                {"id": 4, "value": 15}, {"id": 5, "value": 12}, {"id": 6, "value": 10}],
      "bonusStats": [{"id": 4, "value": 2}, {"id": 1, "value": null}],
      "overrideStats": [{"id": 6, "value": 18}],
      "baseHitPoints": 26, "removedHitPoints": 5, "temporaryHitPoints": 3,
      "inventory": [{"definition": {"name": "Rope"}}]
    }
  })");
}

TEST_F(ImportTest, BeyondExportBecomesACharacter) {
  std::string token = token_for("alice");
  HttpReply reply = call_as(m_port, token, "POST", "/frontend/dnd5/characters/import.json",
                            json{{"provider", "beyond"}, {"data", beyond_export()}}.dump());
  ASSERT_EQ(reply.status, 201u) << reply.body;
  json character = reply.json()["character"];
  EXPECT_EQ(character["name"], "Tamsin");
  EXPECT_EQ(character["race"], "elf");
  EXPECT_EQ(character["subrace"], "high_elf");
  // The level below is 5, the sum of the two kept classes (3 + 2), so the dropped class's 4 levels
  // count for nothing.
  EXPECT_EQ(character["classes"], json({{"wizard", 3}, {"fighter", 2}}));  // the unknown class is ignored
  EXPECT_EQ(character["level"], 5);
  // Stat id 4 has base 15 plus a bonus of 2, giving 17.
  EXPECT_EQ(character["abilities"]["int"], 17);
  // The override of 18 for id 6 replaces the base 10 instead of adding to it.
  EXPECT_EQ(character["abilities"]["cha"], 18);
  // The bonus for id 1 is null, so the base 8 is kept unchanged.
  EXPECT_EQ(character["abilities"]["str"], 8);
  // The current value is the maximum 31 less removedHitPoints 5, and temp is taken from
  // temporaryHitPoints.
  EXPECT_EQ(character["health"], json({{"current", 26}, {"max", 31}, {"temp", 3}}));  // 26 + 1 × 5
  EXPECT_TRUE(character["guide_step"].is_null());
  auto list = call_as(m_port, token, "GET", "/frontend/characters.json").json()["characters"];
  // Only this first import exists when the list is read, so it holds one character.
  EXPECT_EQ(list.size(), 1u);

  // The 2024 edition reads the same export as a species.
  json species = call_as(m_port, token, "POST", "/frontend/dnd2024/characters/import.json",
                         json{{"provider", "beyond"}, {"data", beyond_export()["data"]}}.dump())
                     .json()["character"];
  // This second import sends the inner object without the id and success wrapper, so the endpoint
  // accepts both shapes of the document.
  EXPECT_EQ(species["species"], "elf");
}

TEST_F(ImportTest, UnreadableDocumentsAndBadBodiesAreRefused) {
  std::string token = token_for("alice");
  struct Case {
    const char* name;
    std::string path;
    std::string body;
    unsigned status;
  };
  const std::string path = "/frontend/dnd5/characters/import.json";
  // Unparseable bodies and a missing or mistyped provider or data give 400; an unknown provider or
  // a document with no usable name gives 422; a system outside D&D gives 404; and wrong types on
  // optional fields are skipped, still giving 201.
  const std::vector<Case> cases = {
      {"malformed JSON", path, "{\"provider\": ", 400},
      {"data missing", path, R"({"provider": "beyond"})", 400},
      {"provider missing", path, R"({"data": {"name": "x"}})", 400},
      {"provider a number", path, R"({"provider": 1, "data": {"name": "x"}})", 400},
      {"another source", path, R"({"provider": "roll20", "data": {"name": "x"}})", 422},
      {"data a list", path, R"({"provider": "beyond", "data": [1, 2]})", 422},
      {"no name anywhere", path, R"({"provider": "beyond", "data": {"race": {"baseName": "Elf"}}})", 422},
      {"name a number", path, R"({"provider": "beyond", "data": {"name": 5}})", 422},
      {"blank name", path, R"({"provider": "beyond", "data": {"name": "  "}})", 422},
      {"not a D&D system", "/frontend/daggerheart/characters/import.json", R"({"provider": "beyond", "data": {"name": "x"}})", 404},
      {"wrong types inside are ignored", path,
       R"({"provider": "beyond", "data": {"name": "Odd", "race": 3, "classes": {"a": 1}, "stats": "x", "baseHitPoints": "9"}})", 201},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, token, "POST", c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    // Every refusal must carry at least one error message, not just a status.
    if (c.status >= 400) EXPECT_FALSE(reply.errors().empty()) << c.name;
  }
  // An empty token is refused with 401 even for an otherwise valid body.
  EXPECT_EQ(call_as(m_port, "", "POST", path, json{{"provider", "beyond"}, {"data", beyond_export()}}.dump()).status, 401u);
}

}  // namespace
}  // namespace tomewright::testing
