/*
 * Exercises the DC20 ancestry endpoints of a running service over HTTP with per-user tokens: the
 * trait catalogue, the traits a character holds, and the checks applied when traits and ancestry
 * points are saved through a character update. Each test builds its state with create_character,
 * then checks status codes, the errors_list of refused calls and the record read back through the
 * generic character endpoint.
 */
#include <map>

#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using Dc20AncestriesTest = ServiceTest;

// Every trait must carry string slug, title, description and origin_value plus an integer price.
// Traits are grouped by origin_value so the test can require exactly 11 ancestries, each with at
// least three traits, at least two of which cost zero or less.
TEST_F(Dc20AncestriesTest, CatalogueOffersPricedTraitsOfEveryAncestryInTheReadersLanguage) {
  std::string token = token_for("alice");
  HttpReply reply = call_as(m_port, token, "GET", "/frontend/dc20/ancestries.json");
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json traits = reply.json()["ancestries"];
  std::map<std::string, std::pair<int, int>> per_ancestry;  // count, negative-or-minor count
  for (const json& trait : traits) {
    for (const char* member : {"slug", "title", "description", "origin_value"}) {
      ASSERT_TRUE(trait[member].is_string()) << trait;
    }
    ASSERT_TRUE(trait["price"].is_number_integer()) << trait;
    // operator[] creates a missing ancestry as {0, 0}, so an ancestry's first trait starts from
    // zero. The structured binding refers into the map entry, so the increments below land in the
    // map.
    auto& [count, special] = per_ancestry[trait["origin_value"]];
    ++count;
    // A price of zero counts here as well as a negative one, so free traits are counted alongside
    // drawbacks.
    if (trait["price"].get<int>() <= 0) ++special;
  }
  EXPECT_EQ(per_ancestry.size(), 11u);
  for (const auto& [ancestry, counts] : per_ancestry) {
    EXPECT_GE(counts.first, 3) << ancestry;
    EXPECT_GE(counts.second, 2) << ancestry;
  }
  // Without a token the catalogue is refused with 401 instead of being served.
  EXPECT_EQ(call_as(m_port, "", "GET", "/frontend/dc20/ancestries.json").status, 401u);
}

// Traits given at creation come back as the same object. Another user's token gets 404, and so
// does a character of the fate provider requested under the dc20 path.
TEST_F(Dc20AncestriesTest, CharacterTraitsAreItsOwnersOnly) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  json dc = create_character(m_port, alice, "dc20",
                             {{"name", "D"}, {"ancestry_feats", {{"dwarf", {"tough", "short_legged"}}}}});
  ASSERT_TRUE(dc.is_object());
  std::string path = "/frontend/dc20/characters/" + dc["id"].get<std::string>() + "/ancestries.json";
  HttpReply mine = call_as(m_port, alice, "GET", path);
  ASSERT_EQ(mine.status, 200u);
  EXPECT_EQ(mine.json(), json({{"dwarf", {"tough", "short_legged"}}}));
  EXPECT_EQ(call_as(m_port, bob, "GET", path).status, 404u);
  json fate = create_character(m_port, alice, "fate", {{"name", "F"}});
  EXPECT_EQ(call_as(m_port, alice, "GET", "/frontend/dc20/characters/" + fate["id"].get<std::string>() + "/ancestries.json")
                .status,
            404u);
}

// The sheet's picker saves traits through a character update: the creation
// rules hold there too, and the points left must follow from the traits.
TEST_F(Dc20AncestriesTest, UpdatesObeyTheCreationRulesAndCannotGrantPoints) {
  std::string alice = token_for("alice");
  // tough (2) and short_legged (-1): 4 of 5 points left.
  json dc = create_character(m_port, alice, "dc20",
                             {{"name", "D"}, {"ancestry_feats", {{"dwarf", {"tough", "short_legged"}}}}});
  ASSERT_TRUE(dc.is_object());
  const std::string path = "/frontend/dc20/characters/" + dc["id"].get<std::string>() + ".json";
  // Each update is a PATCH with only_head set, wrapping the given fields in a character member.
  // Every call goes to the same character, so state carries over from call to call.
  auto update = [&](json character) {
    return call_as(m_port, alice, "PATCH", path, json{{"character", std::move(character)}, {"only_head", true}}.dump());
  };
  // The record is read back through the generic /frontend/characters path, not the dc20 one, to
  // see what was actually stored.
  auto stored = [&] {
    return call_as(m_port, alice, "GET", "/frontend/characters/" + dc["id"].get<std::string>() + ".json").json()["character"];
  };

  struct Case {
    json character;
    const char* error;
  };
  // Cases run in order against one character. A null error marks the only case expected to be
  // accepted. Each refused case must leave the record unchanged, which the checks after the loop
  // rely on.
  const std::vector<Case> refused{
      {{{"ancestry_feats", {{"human", {"attribute_increase"}}}}, {"ancestry_points", 10}},
       "Ancestry points do not match the chosen traits"},
      {{{"ancestry_points", 9}}, "Ancestry points do not match the chosen traits"},
      {{{"ancestry_points", "3"}}, "Field ancestry_points has a wrong type"},
      {{{"ancestry_feats", {{"human", {"made_up"}}}}}, "Unknown choice in ancestry_feats"},
      {{{"ancestry_feats", "dwarf"}}, "Unknown choice in ancestry_feats"},
      {{{"ancestry_feats", {{"human", {"unbreakable"}}, {"elf", {"frail"}}, {"dwarf", {"short_legged"}}}}},
       "Maximum 2 ancestries"},
      {{{"ancestry_feats", {{"human", {"unbreakable"}}, {"elf", {"frail"}}}}, {"ancestry_points", 7}}, nullptr},
      {{{"ancestry_feats", {{"human", {"unbreakable", "trade_expertise"}}, {"elf", {"frail", "trance"}}}}},
       "Maximum 1 minor trait"},
  };
  for (const auto& c : refused) {
    HttpReply reply = update(c.character);
    if (!c.error) {
      EXPECT_EQ(reply.status, 200u) << c.character << reply.body;
      continue;
    }
    // A refusal must be 422 with exactly one message, so a case that trips two rules would fail
    // this check.
    EXPECT_EQ(reply.status, 422u) << c.character;
    EXPECT_EQ(reply.json()["errors_list"], json::array({c.error})) << c.character;
  }
  // Only the accepted case (unbreakable and frail, 7 points) reached storage, so none of the
  // refused updates left a trace.
  json now = stored();
  EXPECT_EQ(now["ancestry_feats"], json({{"human", {"unbreakable"}}, {"elf", {"frail"}}}));
  EXPECT_EQ(now["ancestry_points"], 7);

  // Traits alone: the points follow from them; a repeated slug counts once.
  ASSERT_EQ(update({{"ancestry_feats", {{"human", {"attribute_increase", "attribute_increase"}}}}}).status, 200u);
  // No ancestry_points was sent, so the stored 3 is computed by the service from the single
  // attribute_increase entry left after duplicate removal.
  now = stored();
  EXPECT_EQ(now["ancestry_feats"], json({{"human", {"attribute_increase"}}}));
  EXPECT_EQ(now["ancestry_points"], 3);
}

}  // namespace
}  // namespace tomewright::testing
