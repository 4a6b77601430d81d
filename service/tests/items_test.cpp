/*
 * Tests item inventories for characters and campaigns over HTTP. Items are added by catalogue id,
 * and repeated adds merge into one record whose per-state counts and notes change by PATCH and
 * vanish by DELETE; the recomputed character record then reflects carried weight and items in use.
 * Campaign storages count hidden and shared copies separately, and players see and change only the
 * shared ones. Further tests cover the catalogue, item descriptions, and a table of refused
 * requests that must leave the inventory as it was.
 */
#include "blocks_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

using ItemsTest = BlocksTest;

const std::string k_sword = "pathfinder2-longsword";  // weight 1, price 100
const std::string k_plate = "pathfinder2-full_plate";  // weight 4

TEST_F(ItemsTest, CopiesOfOneCatalogueItemShareARecordWithCountsPerState) {
  std::string token = token_for("alice");
  std::string id = character(token, "pathfinder2");
  std::string base = "/frontend/pathfinder2/characters/" + id;
  EXPECT_EQ(call(token, "POST", base + "/items.json", {{"item_id", k_sword}}).status, 201u);
  EXPECT_EQ(call(token, "POST", base + "/items.json", {{"item_id", k_sword}}).status, 201u);
  json list = items(token, base);
  ASSERT_EQ(list.size(), 1u);
  json sword = list[0];
  EXPECT_EQ(sword["name"], "Longsword");
  EXPECT_EQ(sword["kind"], "weapon");
  // New copies land in the backpack, so two adds give a backpack count of 2 and zero elsewhere.
  EXPECT_EQ(sword["states"], json({{"hands", 0}, {"equipment", 0}, {"backpack", 2}, {"storage", 0}}));
  EXPECT_EQ(sword["data"]["price"], 100);
  // Notes start out null, not as an empty string.
  EXPECT_EQ(sword["notes"], nullptr);
  // The character belongs to no campaign yet, so the list of its campaigns is empty.
  EXPECT_TRUE(call(token, "GET", base + "/items.json").json()["character_campaigns"].empty());

  std::string path = base + "/items/" + std::to_string(sword["id"].get<int>()) + ".json";
  // One copy moves from backpack to hands, keeping the total at 2.
  json change = {{"character_item", {{"states", {{"hands", 1}, {"backpack", 1}}}, {"notes", "notched"}}}};
  EXPECT_EQ(call(token, "PATCH", path, change).status, 200u);
  sword = items(token, base)[0];
  EXPECT_EQ(sword["states"]["hands"], 1);
  EXPECT_EQ(sword["states"]["backpack"], 1);
  EXPECT_EQ(sword["notes"], "notched");

  // DELETE removes the whole record with both copies.
  EXPECT_EQ(call(token, "DELETE", path).status, 200u);
  EXPECT_TRUE(items(token, base).empty());
  // The record is already gone, so a repeated delete finds nothing.
  EXPECT_EQ(call(token, "DELETE", path).status, 404u);
}

TEST_F(ItemsTest, ItemChangesReachTheRecomputedRecord) {
  std::string token = token_for("alice");
  std::string id = character(token, "pathfinder2");
  std::string base = "/frontend/pathfinder2/characters/" + id;
  call(token, "POST", base + "/items.json", {{"item_id", k_sword}});
  call(token, "POST", base + "/items.json", {{"item_id", k_plate}});
  json list = items(token, base);
  ASSERT_EQ(list.size(), 2u);
  // Item paths use the record's numeric id, not the catalogue id.
  auto path_of = [&](const json& item) { return base + "/items/" + std::to_string(item["id"].get<int>()) + ".json"; };
  // The plate goes to storage (not carried), the sword to hands (in use).
  call(token, "PATCH", path_of(list[1]), {{"character_item", {{"states", {{"backpack", 0}, {"storage", 1}}}}}});
  // list[0] is the sword and list[1] the plate, the order in which they were added.
  call(token, "PATCH", path_of(list[0]), {{"character_item", {{"states", {{"backpack", 0}, {"hands", 1}}}}}});
  json record = this->record(token, id);
  // Only the sword's weight of 1 counts; the plate's 4 sits in storage and is not carried.
  EXPECT_EQ(record["carried_weight"], 1.0);
  // Only the copy in hands counts as in use, so the list holds just the sword.
  ASSERT_EQ(record["items_in_use"].size(), 1u);
  EXPECT_EQ(record["items_in_use"][0]["item_id"], k_sword);
  EXPECT_EQ(record["items_in_use"][0]["kind"], "weapon");
}

TEST_F(ItemsTest, BadRequestsAreRefusedAndChangeNothing) {
  std::string token = token_for("alice");
  std::string id = character(token, "pathfinder2");
  std::string base = "/frontend/pathfinder2/characters/" + id;
  call(token, "POST", base + "/items.json", {{"item_id", k_sword}});
  json before = items(token, base);
  std::string path = base + "/items/" + std::to_string(before[0]["id"].get<int>()) + ".json";
  struct Case {
    std::string method, path, body;
    unsigned status;
  };
  // Malformed or wrongly shaped bodies and a mistyped notes field give 400; an unknown item, one
  // from another system, a homebrew id or the wrong system in the path give 404; and a state
  // unknown to a character, such as hidden, a negative, fractional, string or too large count, or
  // notes of 2001 characters give 422.
  const Case cases[] = {
      {"POST", base + "/items.json", "{not json", 400},
      {"POST", base + "/items.json", "[]", 400},
      {"POST", base + "/items.json", "{}", 400},
      {"POST", base + "/items.json", R"({"item_id": 5})", 400},
      {"POST", base + "/items.json", R"({"item_id": "pathfinder2-no_such_item"})", 404},
      {"POST", base + "/items.json", R"({"item_id": "daggerheart-longsword_t1"})", 404},  // another system's
      {"POST", base + "/items.json", R"({"item_id": "hb-1"})", 404},
      {"POST", "/frontend/daggerheart/characters/" + id + "/items.json", R"({"item_id": "daggerheart-rope"})", 404},
      {"PATCH", path, R"({"states": {"hands": 1}})", 400},
      {"PATCH", path, R"({"character_item": {"states": []}})", 400},
      {"PATCH", path, R"({"character_item": {"states": {"hidden": 1}}})", 422},
      {"PATCH", path, R"({"character_item": {"states": {"hands": -1}}})", 422},
      {"PATCH", path, R"({"character_item": {"states": {"hands": 1.5}}})", 422},
      {"PATCH", path, R"({"character_item": {"states": {"hands": "2"}}})", 422},
      {"PATCH", path, R"({"character_item": {"states": {"hands": 1000001}}})", 422},
      {"PATCH", path, R"({"character_item": {"states": {}, "notes": 3}})", 400},
      {"PATCH", path, json{{"character_item", {{"states", json::object()}, {"notes", std::string(2001, 'x')}}}}.dump(), 422},
      {"PATCH", base + "/items/999999.json", R"({"character_item": {"states": {}}})", 404},
      {"PATCH", base + "/items/abc.json", R"({"character_item": {"states": {}}})", 404},
      {"DELETE", base + "/items/-1.json", "", 404},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, token, c.method, c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.method << ' ' << c.path << ' ' << c.body << ": " << reply.body;
    // Every refusal, the 404s included, must return an error list.
    EXPECT_FALSE(reply.errors().empty()) << c.body;
  }
  // The inventory after all refused requests must equal the one read before them.
  EXPECT_EQ(items(token, base), before);
  // 3 << 20 is 3,145,728 bytes of item id, which must be refused as too large with 413.
  HttpCall big{.method = "POST", .target = base + "/items.json" + k_query,
               .body = R"({"item_id": ")" + std::string(3 << 20, 'a') + "\"}"};
  big.headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}};
  EXPECT_EQ(send(m_port, big).status, 413u);
}

TEST_F(ItemsTest, CatalogueAndDescriptions) {
  std::string token = token_for("alice");
  json catalogue = call(token, "GET", "/frontend/pathfinder2/items.json").json()["items"];
  // The catalogue must list more than 20 items.
  ASSERT_GT(catalogue.size(), 20u);
  json sword;
  for (const json& item : catalogue) {
    if (item["id"] == k_sword) sword = item;
  }
  ASSERT_TRUE(sword.is_object());
  EXPECT_EQ(sword["name"], "Longsword");
  EXPECT_EQ(sword["homebrew"], false);
  EXPECT_EQ(sword["info"]["weapon_skill"], "martial");
  // This user has no homebrew items yet.
  EXPECT_TRUE(homebrew_catalogue(token, "pathfinder2").empty());
  EXPECT_EQ(call(token, "GET", "/frontend/nosuch/items.json").status, 404u);
  // A known system with no items gives an empty array, unlike the unknown one above, which gives
  // 404.
  EXPECT_EQ(call(token, "GET", "/frontend/fate/items.json").json()["items"], json::array());

  HttpReply potion = call(token, "GET", "/frontend/info/items/pathfinder2-minor_healing_potion.json");
  EXPECT_EQ(potion.json()["value"], "Restores 1d8 Hit Points.");
  EXPECT_EQ(call(token, "GET", "/frontend/info/items/" + k_sword + ".json").status, 404u);  // has none
  // An id matching no item at all also gives 404.
  EXPECT_EQ(call(token, "GET", "/frontend/info/items/nothing.json").status, 404u);
}

TEST_F(ItemsTest, CampaignStoragesHideTheGameMastersItemsFromPlayers) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  std::string outsider = token_for("outsider");
  std::string hero = character(player, "pathfinder2");
  std::string id = campaign("gm", "pathfinder2", {hero});
  std::string base = "/frontend/pathfinder2/campaigns/" + id;

  EXPECT_EQ(call(gm, "POST", base + "/items.json", {{"item_id", k_sword}}).status, 201u);
  EXPECT_EQ(call(gm, "POST", base + "/items.json", {{"item_id", k_plate}}).status, 201u);
  json gm_items = items(gm, base);
  ASSERT_EQ(gm_items.size(), 2u);
  // Items the game master adds start hidden, with none shared.
  EXPECT_EQ(gm_items[0]["states"], json({{"hidden", 1}, {"shared", 0}}));
  // While every copy is hidden the player sees no items at all.
  EXPECT_TRUE(items(player, base).empty());

  std::string sword_path = base + "/items/" + std::to_string(gm_items[0]["id"].get<int>()) + ".json";
  std::string plate_path = base + "/items/" + std::to_string(gm_items[1]["id"].get<int>()) + ".json";
  // The plate is invisible to the player, so changing or deleting it gives 404, not 403.
  EXPECT_EQ(call(player, "PATCH", plate_path, {{"character_item", {{"states", {{"shared", 1}}}}}}).status, 404u);
  EXPECT_EQ(call(player, "DELETE", plate_path).status, 404u);
  // The game master now shares 2 copies and keeps 1 hidden.
  call(gm, "PATCH", sword_path, {{"character_item", {{"states", {{"hidden", 1}, {"shared", 2}}}}}});
  json seen = items(player, base);
  ASSERT_EQ(seen.size(), 1u);
  // The player's view lists only the shared count and leaves out the hidden one.
  EXPECT_EQ(seen[0]["states"], json({{"shared", 2}}));
  // The player can see the sword but may not touch its hidden count, so this gives 403.
  EXPECT_EQ(call(player, "PATCH", sword_path, {{"character_item", {{"states", {{"hidden", 5}}}}}}).status, 403u);
  EXPECT_EQ(call(player, "PATCH", sword_path, {{"character_item", {{"states", {{"shared", 1}}}}}}).status, 200u);
  // A player's removal leaves the game master's copies.
  EXPECT_EQ(call(player, "DELETE", sword_path).status, 200u);
  // The player's delete took only the shared copies, leaving the hidden one with shared back at 0.
  EXPECT_EQ(item_by_catalogue_id(gm, base, k_sword)["states"], json({{"hidden", 1}, {"shared", 0}}));
  // A player adds to the shared storage.
  call(player, "POST", base + "/items.json", {{"item_id", "pathfinder2-rope"}});
  // A player's addition goes straight into shared, not hidden.
  EXPECT_EQ(item_by_catalogue_id(gm, base, "pathfinder2-rope")["states"], json({{"hidden", 0}, {"shared", 1}}));

  for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
           {"GET", base + "/items.json"}, {"DELETE", sword_path}, {"GET", "/frontend/daggerheart/campaigns/" + id + "/items.json"}}) {
    // The GET under another system's path uses the game master's own token and still gives 404;
    // the other two calls use an outsider's token.
    HttpReply reply = call(method == "GET" && path.find("daggerheart") != std::string::npos ? gm : outsider, method, path);
    EXPECT_EQ(reply.status, 404u) << method << ' ' << path;
  }
  // Once the hero is in the campaign, the character's item list names that campaign.
  EXPECT_EQ(call(player, "GET", "/frontend/pathfinder2/characters/" + hero + "/items.json").json()["character_campaigns"],
            json::array({{{"id", id}, {"name", "Campaign " + id}}}));
}

}  // namespace
}  // namespace tomewright::testing
