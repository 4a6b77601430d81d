#include <map>

#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using Dc20AncestriesTest = ServiceTest;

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
    auto& [count, special] = per_ancestry[trait["origin_value"]];
    ++count;
    if (trait["price"].get<int>() <= 0) ++special;
  }
  EXPECT_EQ(per_ancestry.size(), 11u);
  for (const auto& [ancestry, counts] : per_ancestry) {
    EXPECT_GE(counts.first, 3) << ancestry;
    EXPECT_GE(counts.second, 2) << ancestry;
  }
  EXPECT_EQ(call_as(m_port, "", "GET", "/frontend/dc20/ancestries.json").status, 401u);
}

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

}  // namespace
}  // namespace tomewright::testing
