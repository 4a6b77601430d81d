// Bonuses, consumables, upgrades, sending between a campaign and its
// characters, homebrew items, custom resources, features, weapon tags and the
// stored fields of the shared blocks.
#include "blocks_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

using SheetBlocksTest = BlocksTest;

// Builds an item's address under a character or campaign base from its numeric id. For example,
// base "/x" with id 5 gives "/x/items/5", and callers append ".json" or an action.
std::string item_path(const std::string& base, const json& item) {
  return base + "/items/" + std::to_string(item["id"].get<int>());
}

TEST_F(SheetBlocksTest, BonusesReachTheRecordWhileEnabled) {
  std::string token = token_for("alice");
  std::string id = character(token, "dnd5");
  std::string base = "/frontend/dnd5/characters/" + id + "/bonuses";
  json body = {{"bonus", {{"comment", "Ring"}, {"value", {{"armor_class", 1}}}, {"dynamic_value", {{"initiative", "proficiency_bonus"}}}}}};
  HttpReply created = call(token, "POST", base + ".json", body);
  ASSERT_EQ(created.status, 201u) << created.body;
  json bonus = created.json()["bonus"];
  EXPECT_EQ(bonus["comment"], "Ring");
  // A new bonus comes back enabled without being asked, and the list then holds exactly the object
  // the reply returned.
  EXPECT_EQ(bonus["enabled"], true);
  EXPECT_EQ(call(token, "GET", base + ".json").json()["bonuses"], json::array({bonus}));
  // Listed newest first, as the sheet puts a new bonus at the top.
  json later = {{"bonus", {{"comment", "Cloak"}, {"value", {{"armor_class", 1}}}}}};
  json cloak = call(token, "POST", base + ".json", later).json()["bonus"];
  EXPECT_EQ(call(token, "GET", base + ".json").json()["bonuses"], json::array({cloak, bonus}));
  // Deleting the newer cloak leaves the ring as the only active bonus, with its armor_class of 1.
  ASSERT_EQ(call(token, "DELETE", base + "/" + std::to_string(cloak["id"].get<int>()) + ".json").status, 200u);
  json active = record(token, id)["active_bonuses"];
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0]["value"]["armor_class"], 1);

  std::string path = base + "/" + std::to_string(bonus["id"].get<int>()) + ".json";
  // Disabling keeps the bonus in the list with enabled false but drops it from active_bonuses.
  // Only DELETE removes it.
  EXPECT_EQ(call(token, "PATCH", path, {{"bonus", {{"enabled", false}}}}).status, 200u);
  EXPECT_TRUE(record(token, id)["active_bonuses"].empty());
  EXPECT_EQ(call(token, "GET", base + ".json").json()["bonuses"][0]["enabled"], false);
  EXPECT_EQ(call(token, "DELETE", path).status, 200u);
  EXPECT_TRUE(call(token, "GET", base + ".json").json()["bonuses"].empty());

  struct Case {
    std::string method, path, body;
    unsigned status;
  };
  // A body that is not JSON or lacks a required field gives 400, while a well-formed bonus that
  // breaks a rule gives 422. The bonus at `path` was deleted just above, so a valid PATCH to it
  // gives 404.
  const Case cases[] = {
      {"POST", base + ".json", "nope", 400},
      {"POST", base + ".json", R"({"bonus": {"comment": "x"}})", 400},
      {"POST", base + ".json", R"({"bonus": {"comment": "x", "value": {}}})", 422},  // nothing to apply
      {"POST", base + ".json", R"({"bonus": {"comment": " ", "value": {"speed": 5}}})", 422},
      {"POST", base + ".json", R"({"bonus": {"comment": "x", "value": {"speed": true}}})", 422},
      {"POST", base + ".json", R"({"bonus": {"comment": "x", "value": {"speed": {"type": "mul", "value": "2"}}}})", 422},
      {"PATCH", path, R"({"bonus": {"enabled": "yes"}})", 400},
      {"PATCH", path, R"({"bonus": {"enabled": true}})", 404},
      {"DELETE", base + "/x.json", "", 404},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, token, c.method, c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.method << ' ' << c.body << ": " << reply.body;
    // Every refusal must also carry a non-empty error list, not just the right status.
    EXPECT_FALSE(reply.errors().empty()) << c.body;
  }
  // The formula form is stored as sent.
  json formula = {{"bonus", {{"comment", "Haste"}, {"value", {{"speed", {{"type", "add"}, {"value", "2 * level"}}}}}}}};
  // The formula "2 * level" is not evaluated on the way in; the reply echoes the value unchanged.
  EXPECT_EQ(call(token, "POST", base + ".json", formula).json()["bonus"]["value"], formula["bonus"]["value"]);
}

TEST_F(SheetBlocksTest, ConsumingTakesOneCopyAndGrantsTheItemsBonus) {
  std::string token = token_for("alice");
  std::string id = character(token, "daggerheart");
  std::string base = "/frontend/daggerheart/characters/" + id;
  // Three catalogue items: a potion, an elixir that carries a bonus, and a rope that cannot be
  // consumed.
  call(token, "POST", base + "/items.json", {{"item_id", "daggerheart-minor_health_potion"}});
  call(token, "POST", base + "/items.json", {{"item_id", "daggerheart-elixir_of_agility"}});
  call(token, "POST", base + "/items.json", {{"item_id", "daggerheart-rope"}});
  json potion = item_by_catalogue_id(token, base, "daggerheart-minor_health_potion");
  // Consuming takes one copy from the named state. With only one potion held, the row is gone
  // afterwards and a second consume finds nothing.
  HttpReply consumed = call(token, "POST", item_path(base, potion) + "/consume.json", {{"from_state", "backpack"}});
  EXPECT_EQ(consumed.status, 200u) << consumed.body;
  EXPECT_EQ(consumed.json()["result"], "Minor Health Potion is consumed");
  EXPECT_TRUE(item_by_catalogue_id(token, base, "daggerheart-minor_health_potion").is_null());
  EXPECT_EQ(call(token, "POST", item_path(base, potion) + "/consume.json", {{"from_state", "backpack"}}).status, 404u);

  json rope = item_by_catalogue_id(token, base, "daggerheart-rope");
  // The rope exists but is not a consumable, so the request is refused with 422 rather than 404.
  EXPECT_EQ(call(token, "POST", item_path(base, rope) + "/consume.json", {{"from_state", "backpack"}}).status, 422u);

  json elixir = item_by_catalogue_id(token, base, "daggerheart-elixir_of_agility");
  ASSERT_EQ(elixir["bonuses"].size(), 1u);
  // The elixir's bonus is consumed through its own id under the bonuses route, with the owning
  // item named in the body.
  std::string bonus_path = base + "/bonuses/" + elixir["bonuses"][0]["id"].get<std::string>() + "/consume.json";
  // The elixir sits in the backpack, so asking for it from hands is refused, and the same call
  // from the backpack succeeds.
  json body = {{"character_item_id", elixir["id"]}, {"from_state", "hands"}, {"only_head", true}};
  EXPECT_EQ(call(token, "POST", bonus_path, body).status, 422u);  // none in hands
  body["from_state"] = "backpack";
  EXPECT_EQ(call(token, "POST", bonus_path, body).status, 200u);
  json active = record(token, id)["active_bonuses"];
  ASSERT_EQ(active.size(), 1u);
  // Consuming the elixir makes its bonus active, agi +1, and uses the item up.
  EXPECT_EQ(active[0]["value"]["traits"]["agi"], 1);
  EXPECT_TRUE(item_by_catalogue_id(token, base, "daggerheart-elixir_of_agility").is_null());
}

TEST_F(SheetBlocksTest, DaggerheartUpgradeMakesAHomebrewItemFromTheWeaponAndItsUpgrades) {
  std::string token = token_for("alice");
  std::string id = character(token, "daggerheart");
  std::string base = "/frontend/daggerheart/characters/" + id;
  call(token, "POST", base + "/items.json", {{"item_id", "daggerheart-broadsword_t1"}});
  call(token, "POST", base + "/items.json", {{"item_id", "daggerheart-gem_of_agility"}});
  call(token, "POST", base + "/items.json", {{"item_id", "daggerheart-stone_of_sharpness"}});
  json sword = item_by_catalogue_id(token, base, "daggerheart-broadsword_t1");
  std::string path = item_path(base, sword) + "/upgrade.json";
  // "armor_stone" is not a slot the broadsword takes, so nothing is made.
  json wrong = {{"upgrade", {{"state", "backpack"}, {"name", "Armor?"}, {"upgrades", {{"armor_stone", "daggerheart-gem_of_agility"}}}}}};
  EXPECT_EQ(call(token, "POST", path, wrong).status, 422u);
  json body = {{"upgrade",
                {{"state", "backpack"},
                 {"name", "Keen Broadsword"},
                 {"upgrades", {{"gem", "daggerheart-gem_of_agility"}, {"stone", "daggerheart-stone_of_sharpness"}}}}}};
  HttpReply reply = call(token, "POST", path, body);
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json made = reply.json()["item"];
  EXPECT_EQ(made["name"], "Keen Broadsword");
  EXPECT_EQ(made["homebrew"], true);
  // The new item takes its trait from the gem of agility.
  EXPECT_EQ(made["info"]["trait"], "agi");
  EXPECT_EQ(made["info"]["features"].size(), 2u);  // the sword's and the stone's
  // The sword and both upgrades are used up, leaving one row: the new item with one copy in the
  // backpack. It also joins the user's homebrew catalogue.
  json list = items(token, base);
  ASSERT_EQ(list.size(), 1u);  // sword and upgrades used up, the new item in the backpack
  EXPECT_EQ(list[0]["item_id"], made["id"]);
  EXPECT_EQ(list[0]["states"]["backpack"], 1);
  EXPECT_EQ(homebrew_catalogue(token, "daggerheart"), json::array({made}));
}

TEST_F(SheetBlocksTest, Dnd2024UpgradeMovesTheBonusOntoTheItem) {
  std::string token = token_for("alice");
  std::string id = character(token, "dnd2024");
  std::string base = "/frontend/dnd2024/characters/" + id;
  json bonus = call(token, "POST", base + "/bonuses.json",
                    {{"bonus", {{"comment", "+1"}, {"value", {{"attack", {{"type", "add"}, {"value", "1"}}}}}}}})
                   .json()["bonus"];
  // A homebrew item (kind "item") stands for any upgradable item.
  call(token, "POST", base + "/homebrew_items.json", {{"item", {{"name", "Blade"}}}});
  json weapon = items(token, base)[0];
  std::string path = item_path(base, weapon) + "/upgrade.json";
  // Without bonus_id there is nothing to move onto the item, so the upgrade is refused.
  EXPECT_EQ(call(token, "POST", path, {{"upgrade", {{"state", "backpack"}, {"name", "Blade +1"}}}}).status, 422u);
  json body = {{"upgrade", {{"state", "backpack"}, {"name", "Blade +1"}, {"bonus_id", bonus["id"]}}}};
  ASSERT_EQ(call(token, "POST", path, body).status, 200u);
  // The bonus moved onto the item now shows as disabled in the character's own list.
  EXPECT_EQ(call(token, "GET", base + "/bonuses.json").json()["bonuses"][0]["enabled"], false);
  EXPECT_TRUE(record(token, id)["active_bonuses"].empty());  // not in use yet
  json upgraded = items(token, base)[0];
  EXPECT_EQ(upgraded["name"], "Blade +1");
  // Moving the copy from backpack to hands puts the item in use, which makes its bonus active.
  call(token, "PATCH", item_path(base, upgraded) + ".json", {{"character_item", {{"states", {{"backpack", 0}, {"hands", 1}}}}}});
  json active = record(token, id)["active_bonuses"];
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active[0]["value"]["attack"]["value"], "1");
}

TEST_F(SheetBlocksTest, SendingMovesCopiesBetweenACampaignAndItsCharacters) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  std::string hero = character(player, "pathfinder2");
  std::string stranger = character(player, "pathfinder2", "Stranger");
  std::string id = campaign("gm", "pathfinder2", {hero});
  std::string camp = "/frontend/pathfinder2/campaigns/" + id;
  std::string sheet = "/frontend/pathfinder2/characters/" + hero;
  call(gm, "POST", camp + "/items.json", {{"item_id", "pathfinder2-rope"}});
  json rope = items(gm, camp)[0];
  // The campaign's copy is set to 3 in the hidden state, which is the GM's storage.
  call(gm, "PATCH", item_path(camp, rope) + ".json", {{"character_item", {{"states", {{"hidden", 3}}}}}});
  std::string send = item_path(camp, rope) + "/send_item.json";
  auto body = [&](const std::string& state, json amount, const std::string& to, bool for_campaign) {
    return json{{"character_item", {{"state", state}, {"amount", amount}, {"character_id", to}, {"for_campaign", for_campaign}}}};
  };
  // None of the refused sends below changes the 3 hidden copies. A zero amount, a string amount
  // and a state holding no copies are refused just like an amount over what is held.
  EXPECT_EQ(call(gm, "POST", send, body("hidden", 4, hero, true)).status, 422u);  // more than held
  EXPECT_EQ(call(gm, "POST", send, body("hidden", 0, hero, true)).status, 422u);
  EXPECT_EQ(call(gm, "POST", send, body("hidden", "1", hero, true)).status, 422u);
  EXPECT_EQ(call(gm, "POST", send, body("hidden", 1, stranger, true)).status, 422u);  // not a member
  EXPECT_EQ(call(gm, "POST", send, body("backpack", 1, hero, true)).status, 422u);
  EXPECT_EQ(call(player, "POST", send, body("hidden", 1, hero, true)).status, 403u);  // the DM storage
  EXPECT_EQ(items(gm, camp)[0]["states"]["hidden"], 3);

  // Sending 2 of the 3 leaves 1 hidden and puts 2 in the hero's backpack.
  ASSERT_EQ(call(gm, "POST", send, body("hidden", 2, hero, true)).status, 200u);
  EXPECT_EQ(items(gm, camp)[0]["states"]["hidden"], 1);
  json mine = item_by_catalogue_id(player, sheet, "pathfinder2-rope");
  EXPECT_EQ(mine["states"]["backpack"], 2);

  // Back from the character to the shared storage.
  std::string back = "/frontend/pathfinder2/campaigns/" + id + "/items/" + std::to_string(mine["id"].get<int>()) + "/send_item.json";
  EXPECT_EQ(call(gm, "POST", back, body("backpack", 1, hero, false)).status, 404u);  // not the GM's character
  // The player sends both backpack copies. The hero's row disappears, and they land in the
  // campaign's "shared" state beside the 1 still hidden.
  ASSERT_EQ(call(player, "POST", back, body("backpack", 2, hero, false)).status, 200u);
  EXPECT_TRUE(item_by_catalogue_id(player, sheet, "pathfinder2-rope").is_null());
  EXPECT_EQ(items(gm, camp)[0]["states"], json({{"hidden", 1}, {"shared", 2}}));
}

TEST_F(SheetBlocksTest, HomebrewItemsJoinTheUsersCatalogueAndTheCharacter) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  std::string id = character(alice, "daggerheart");
  std::string path = "/frontend/daggerheart/characters/" + id + "/homebrew_items.json";
  // The description mixes markdown emphasis with a script tag, to check how it is shown later.
  HttpReply made = call(alice, "POST", path,
                        {{"item", {{"name", "Lucky coin"}, {"description", "*Shiny.* <script>alert(1)</script>"}}}});
  ASSERT_EQ(made.status, 201u) << made.body;
  std::string item_id = made.json()["item"]["id"];
  // The catalogue is per user and per system: alice's daggerheart list gains one item, while bob's
  // list and her dnd2024 list stay empty.
  EXPECT_EQ(homebrew_catalogue(alice, "daggerheart").size(), 1u);
  EXPECT_TRUE(homebrew_catalogue(bob, "daggerheart").empty());
  EXPECT_TRUE(homebrew_catalogue(alice, "dnd2024").empty());
  json owned = item_by_catalogue_id(alice, "/frontend/daggerheart/characters/" + id, item_id);
  EXPECT_EQ(owned["name"], "Lucky coin");
  EXPECT_EQ(owned["has_description"], true);
  // Shown as markup: rendered and sanitised like a note, never as sent.
  std::string shown = call(alice, "GET", "/frontend/info/items/" + item_id + ".json").json()["value"];
  EXPECT_NE(shown.find("<em>Shiny.</em>"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("<script"), std::string::npos) << shown;
  // Another user can neither read the item's text nor add it to their own character. Both give
  // 404, as if the item did not exist.
  EXPECT_EQ(call(bob, "GET", "/frontend/info/items/" + item_id + ".json").status, 404u);
  std::string bobs = character(bob, "daggerheart");
  EXPECT_EQ(call(bob, "POST", "/frontend/daggerheart/characters/" + bobs + "/items.json", {{"item_id", item_id}}).status, 404u);
  // Refused, one at a time: an empty name, a 101-character name, a name with a right-to-left
  // override character, a name with a control character, and a 5001-character description.
  for (const json& bad : {json{{"item", {{"name", ""}}}}, json{{"item", {{"name", std::string(101, 'n')}}}},
                          json{{"item", {{"name", "Lucky\u202Ecoin"}}}}, json{{"item", {{"name", "a\x07" "b"}}}},
                          json{{"item", {{"name", "x"}, {"description", std::string(5001, 'd')}}}}}) {
    EXPECT_EQ(call(alice, "POST", path, bad).status, 422u) << bad.dump();
  }
  // Without the "item" wrapper the body is malformed, so this gives 400 rather than 422.
  EXPECT_EQ(call(alice, "POST", path, {{"name", "x"}}).status, 400u);
}

TEST_F(SheetBlocksTest, CustomResourcesAndTheirCounters) {
  std::string token = token_for("alice");
  std::string id = character(token, "dnd5");
  std::string base = "/frontend/characters/" + id + "/custom_resources";
  json resource = {{"id", nullptr}, {"name", "Luck"}, {"description", "Rerolls"}, {"max_value", 3},
                   {"reset_direction", 1}, {"resets", {{"short", 0}, {"long", 1}}}};
  HttpReply created = call(token, "POST", base + ".json", {{"resource", resource}});
  ASSERT_EQ(created.status, 201u) << created.body;
  json made = created.json()["custom_resource"];
  EXPECT_EQ(made["name"], "Luck");
  EXPECT_EQ(made["resets"], resource["resets"]);
  EXPECT_EQ(call(token, "GET", base + ".json").json()["custom_resources"], json::array({made}));
  // The resource also appears as a counter on the record, starting full at value 3 of max 3.
  json counters = record(token, id)["resources"];
  ASSERT_EQ(counters.size(), 1u);
  EXPECT_EQ(counters[0], json({{"id", made["id"]}, {"custom_resources_name", "Luck"}, {"value", 3}, {"custom_resources_max_value", 3}}));

  std::string counter = "/frontend/characters/" + id + "/resources/" + std::to_string(made["id"].get<int>()) + ".json";
  EXPECT_EQ(call(token, "PATCH", counter, {{"resource", {{"value", 2}}}}).status, 200u);
  EXPECT_EQ(record(token, id)["resources"][0]["value"], 2);
  // The counter must stay between 0 and max_value (3), so 4 and -1 give 422. A string value is a
  // malformed body and gives 400.
  EXPECT_EQ(call(token, "PATCH", counter, {{"resource", {{"value", 4}}}}).status, 422u);
  EXPECT_EQ(call(token, "PATCH", counter, {{"resource", {{"value", -1}}}}).status, 422u);
  EXPECT_EQ(call(token, "PATCH", counter, {{"resource", {{"value", "1"}}}}).status, 400u);

  std::string path = base + "/" + std::to_string(made["id"].get<int>()) + ".json";
  resource["name"] = "Fortune";
  resource["max_value"] = 1;
  // Lowering max_value to 1 also lowers the counter from 2 to 1, as the record below shows.
  EXPECT_EQ(call(token, "PATCH", path, {{"resource", resource}}).status, 200u);
  EXPECT_EQ(record(token, id)["resources"][0],
            json({{"id", made["id"]}, {"custom_resources_name", "Fortune"}, {"value", 1}, {"custom_resources_max_value", 1}}));
  for (json bad : {json{{"max_value", 0}}, json{{"max_value", "3"}}, json{{"reset_direction", 2}}, json{{"name", " "}},
                   json{{"resets", {{"dawn", 1}}}}, json{{"resets", {{"long", -1}}}}}) {
    // Each bad field is merged into an otherwise valid resource, so each case breaks exactly one
    // rule.
    json sent = resource;
    sent.update(bad);
    EXPECT_EQ(call(token, "POST", base + ".json", {{"resource", sent}}).status, 422u) << bad.dump();
  }
  // Deleting removes the counter too, so a second delete finds nothing and gives 404.
  EXPECT_EQ(call(token, "DELETE", path).status, 200u);
  EXPECT_TRUE(record(token, id)["resources"].empty());
  EXPECT_EQ(call(token, "DELETE", path).status, 404u);
}

TEST_F(SheetBlocksTest, FeatureChangesAreStoredOnTheFeature) {
  std::string token = token_for("alice");
  std::string id = character(token, "dnd5");
  // The route addresses the feature by its id, 7, while the stored choices are keyed by its slug,
  // "rage".
  json features = json::array({{{"id", 7}, {"slug", "rage"}, {"title", "Rage"}, {"kind", "text"}, {"limit", 3}, {"used_count", nullptr}}});
  // Features come from the system; a head-only update stands in for it here.
  call(token, "PATCH", "/frontend/dnd5/characters/" + id + ".json", {{"character", {{"features", features}}}, {"only_head", true}});
  std::string path = "/frontend/dnd5/characters/" + id + "/feats/7.json";
  EXPECT_EQ(call(token, "PATCH", path, {{"character_feat", {{"used_count", 1}}}}).status, 200u);
  EXPECT_EQ(call(token, "PATCH", path, {{"character_feat", {{"value", "angry"}}}}).status, 200u);
  EXPECT_EQ(call(token, "PATCH", path, {{"character_feat", {{"active", true}}}}).status, 200u);
  json stored = record(token, id);
  // The three separate PATCHes add up to one entry under the slug rather than each replacing the
  // last.
  EXPECT_EQ(stored["feature_choices"]["rage"], json({{"used_count", 1}, {"value", "angry"}, {"active", true}}));
  // Refused: an empty change, wrong types for used_count, active and value, and a field ("name")
  // other than those three.
  for (const json& bad : {json{{"character_feat", json::object()}}, json{{"character_feat", {{"used_count", "1"}}}},
                          json{{"character_feat", {{"active", 1}}}}, json{{"character_feat", {{"value", {1, 2}}}}},
                          json{{"character_feat", {{"name", "x"}}}}}) {
    EXPECT_EQ(call(token, "PATCH", path, bad).status, 422u) << bad.dump();
  }
  EXPECT_EQ(call(token, "PATCH", "/frontend/dnd5/characters/" + id + "/feats/8.json", {{"character_feat", {{"active", true}}}}).status, 404u);
}

TEST_F(SheetBlocksTest, WeaponTagTextsAndStoredFields) {
  std::string token = token_for("alice");
  // Tag texts are looked up by system family, tag kind and tag name. Changing any one of the three
  // to something unknown gives 404.
  EXPECT_FALSE(call(token, "GET", "/frontend/dnd/tags/weapon/finesse.json").json()["value"].get<std::string>().empty());
  EXPECT_EQ(call(token, "GET", "/frontend/dnd/tags/weapon/nothing.json").status, 404u);
  EXPECT_EQ(call(token, "GET", "/frontend/dnd/tags/armor/finesse.json").status, 404u);
  EXPECT_EQ(call(token, "GET", "/frontend/nosuch/tags/weapon/finesse.json").status, 404u);

  std::string id = character(token, "dnd5");
  std::string path = "/frontend/dnd5/characters/" + id + ".json";
  auto head = [&](json fields) { return call(token, "PATCH", path, {{"character", fields}, {"only_head", true}}).status; };
  // 100'000'000 is the largest money accepted. One more, a negative amount or a fraction gives
  // 422.
  EXPECT_EQ(head({{"money", 100'000'000}, {"conditions", {"blinded"}}, {"languages", {"common", "Elvish"}}}), 200u);
  EXPECT_EQ(head({{"money", 100'000'001}}), 422u);
  EXPECT_EQ(head({{"money", -1}}), 422u);
  EXPECT_EQ(head({{"money", 1.5}}), 422u);
  // Languages must be strings, and a 500-character condition is refused.
  EXPECT_EQ(head({{"languages", {1}}}), 422u);
  EXPECT_EQ(head({{"conditions", {std::string(500, 'c')}}}), 422u);
  json stored = record(token, id);
  // The refused updates left the values exactly as the first, accepted update set them.
  EXPECT_EQ(stored["money"], 100'000'000);
  EXPECT_EQ(stored["languages"], json({"common", "Elvish"}));
}

}  // namespace
}  // namespace tomewright::testing
