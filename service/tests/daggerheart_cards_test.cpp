// The Daggerheart sheet's card, beastform, loot and craft endpoints, through
// the running service.
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "catalogues/data_files.h"
#include "catalogues/item_catalogue.h"
#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// A request that must fail with a message for the user.
struct Refusal {
  // Sent unchanged through the fixture's call with alice's token. The body is empty for GET and
  // DELETE cases.
  std::string method, target, body;
  // The status each request must get. In expect_refusals, 413 replies are checked only for this
  // status.
  unsigned status;
};

// Every test starts a fresh ServiceTest service and stores alice's token in m_token. The helpers
// send as alice unless another token is passed, so bob's characters here stand for another user's
// data.
class DaggerheartCardsTest : public ServiceTest {
protected:
  // Runs the base SetUp before the token lookup, then keeps alice's token for all later helper
  // calls.
  void SetUp() override {
    ServiceTest::SetUp();
    m_token = token_for("alice");
  }

  // A bard: Codex and Grace are open to it.
  json bard(int level = 1) {
    // A failed creation is only recorded with EXPECT, so the reply is still returned and callers
    // must check is_object() themselves.
    json character = create_character(m_port, m_token, "daggerheart", {{"name", "Wren"}, {"main_class", "bard"}});
    EXPECT_TRUE(character.is_object());
    // Creation is given only a name and class, so a higher level needs a separate PATCH. At level
    // 1 no request is sent.
    if (level > 1) {
      HttpReply raised = call("PATCH", "/frontend/daggerheart/characters/" + id(character) + ".json",
                              json{{"character", {{"level", level}}}}.dump());
      EXPECT_EQ(raised.status, 200u) << raised.body;
    }
    return character;
  }

  // Reads the character's "id" as a string; get<std::string> throws if it is anything else.
  static std::string id(const json& character) { return character["id"].get<std::string>(); }
  // tail must carry its own ".json", as in "/spells.json" or "/craft.json".
  static std::string path(const json& character, const std::string& tail) {
    return "/frontend/daggerheart/characters/" + id(character) + tail;
  }

  // An empty token selects m_token. Because of that, this helper cannot send a request without a
  // token, so anonymous requests go through send with an HttpCall instead.
  HttpReply call(const std::string& method, const std::string& target, const std::string& body = {},
                 const std::string& token = {}) {
    return call_as(m_port, token.empty() ? m_token : token, method, target, body);
  }

  // Reads the whole sheet through the system-agnostic character endpoint, which is where features
  // and domain_cards_max are checked.
  json fetch(const json& character) {
    return call("GET", "/frontend/characters/" + id(character) + ".json").json()["character"];
  }

  // The catalogue number of a card, read from the catalogue endpoint.
  long long number_of(const std::string& slug) {
    // Fetches the catalogue unfiltered on every call, so the number found never depends on a level
    // filter.
    const json catalogue = call("GET", "/frontend/daggerheart/spells.json").json();
    for (const json& card : catalogue["spells"]) {
      if (card["slug"] == slug) return card["id"].get<long long>();
    }
    // ADD_FAILURE marks the test failed but still returns 0, so the request that follows runs and
    // fails visibly rather than the test stopping here.
    ADD_FAILURE() << "no card " << slug;
    return 0;
  }

  // Posts the card's catalogue number, not its slug. The endpoint refuses a slug string with 422.
  HttpReply take(const json& character, const std::string& slug) {
    return call("POST", path(character, "/spells.json"), json{{"spell_id", number_of(slug)}}.dump());
  }

  // Returns the character's cards in the service's order, newest first.
  json cards(const json& character) { return call("GET", path(character, "/spells.json")).json()["spells"]; }

  // Every refusal must get its status and, unless it is a 413, a non-empty errors list. Request
  // bodies in failure messages are cut to 80 characters so the 3 MiB bodies do not flood the log.
  void expect_refusals(const std::vector<Refusal>& refusals) {
    for (const Refusal& r : refusals) {
      HttpReply reply = call(r.method, r.target, r.body);
      EXPECT_EQ(reply.status, r.status) << r.method << ' ' << r.target << ' ' << r.body.substr(0, 80) << ": " << reply.body;
      if (reply.status != 413) {
        EXPECT_FALSE(reply.errors().empty()) << r.method << ' ' << r.target << ' ' << r.body.substr(0, 80);
      }
    }
  }

  std::string m_token;
};

// True when any entry in the sheet's features has this slug. Cards add their features there only
// while they are ready to use.
bool has_feature(const json& character, const std::string& slug) {
  for (const json& feature : character["features"]) {
    if (feature["slug"] == slug) return true;
  }
  return false;
}

// Checks every card's shape, that catalogue numbers are unique, that a level filter narrows the
// list without renumbering, that titles follow the user's locale, and that a bad max_level is
// refused.
TEST_F(DaggerheartCardsTest, CatalogueListsCardsUpToTheLevelWithStableNumbers) {
  json all = call("GET", "/frontend/daggerheart/spells.json").json()["spells"];
  // The lower bound only guards against a truncated or empty catalogue; it is not an exact count.
  ASSERT_GT(all.size(), 90u);
  std::set<long long> numbers;
  for (const json& card : all) {
    ASSERT_TRUE(card["id"].is_number_integer()) << card["slug"];
    numbers.insert(card["id"].get<long long>());
    EXPECT_TRUE(card["title"].is_string() && !card["title"].get<std::string>().empty()) << card["slug"];
    EXPECT_TRUE(card["description"].get<std::string>().starts_with("<p>")) << card["slug"];
    EXPECT_TRUE(card["origin_value"].is_string());
    const std::string type = card["info"]["type"];
    EXPECT_TRUE(type == "spell" || type == "ability" || type == "grimoire") << card["slug"];
  }
  // The set drops duplicates, so if it holds fewer numbers than there are cards, two cards share
  // an id.
  EXPECT_EQ(numbers.size(), all.size()) << "two cards share a number";

  // With max_level=1 every listed card must be level 1. The first card of the full catalogue is
  // level 1, so both lists start with it.
  json first = call("GET", "/frontend/daggerheart/spells.json?max_level=1&platform=web").json()["spells"];
  ASSERT_FALSE(first.empty());
  EXPECT_LT(first.size(), all.size());
  for (const json& card : first) EXPECT_EQ(card["conditions"]["level"], 1) << card["slug"];
  // The same card keeps its number whatever the filter.
  EXPECT_EQ(first[0]["id"], all[0]["id"]);

  // Switching alice's locale to ru changes the title of the first card but not its slug.
  ASSERT_EQ(call("PATCH", "/frontend/users.json", R"({"user": {"locale": "ru"}})").status, 200u);
  json ward = call("GET", "/frontend/daggerheart/spells.json").json()["spells"][0];
  EXPECT_EQ(ward["slug"], "rune-ward");
  EXPECT_EQ(ward["title"], "Рунический оберег");

  // 0 and 11 lie outside the accepted levels, and the other values are signed, non-numeric, empty,
  // fractional, trailing junk, or beyond 64-bit range. Each error message must name max_level.
  for (const char* bad : {"0", "11", "-1", "abc", "", "1.5", "2x", "99999999999999999999"}) {
    HttpReply refused = call("GET", std::string("/frontend/daggerheart/spells.json?max_level=") + bad + "&platform=web");
    EXPECT_EQ(refused.status, 422u) << bad;
    ASSERT_FALSE(refused.errors().empty()) << bad;
    EXPECT_NE(refused.errors()[0].find("max_level"), std::string::npos) << bad;
  }
}

// Takes one card through its whole life: taking, listing, moving to the vault, annotating,
// deleting and taking again.
TEST_F(DaggerheartCardsTest, CardsAreTakenMovedAnnotatedAndRemoved) {
  json hero = bard();
  HttpReply taken = take(hero, "book-of-ava");
  ASSERT_EQ(taken.status, 201u) << taken.body;
  json card = taken.json()["spell"];
  EXPECT_EQ(card["slug"], "book-of-ava");
  EXPECT_EQ(card["title"], "Book of Ava");
  EXPECT_EQ(card["origin_value"], "codex");
  EXPECT_EQ(card["level"], 1);
  EXPECT_EQ(card["ready_to_use"], true);
  EXPECT_EQ(card["notes"], "");
  EXPECT_EQ(card["info"]["type"], "grimoire");
  EXPECT_TRUE(card["info"]["recall"].is_number_integer());
  EXPECT_TRUE(card["description"].get<std::string>().starts_with("<p>"));
  EXPECT_TRUE(has_feature(fetch(hero), "book-of-ava"));

  ASSERT_EQ(take(hero, "enrapture").status, 201u);
  json listed = cards(hero);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["slug"], "enrapture");  // newest first, as the sheet shows it
  EXPECT_EQ(listed[1]["id"], card["id"]);

  // Into the vault: its features leave the sheet.
  const std::string card_path = path(hero, "/spells/" + card["id"].get<std::string>() + ".json");
  // Setting ready_to_use to false moves the card to the vault, and its feature leaves the sheet.
  HttpReply moved = call("PATCH", card_path, R"({"character_spell": {"ready_to_use": false}})");
  ASSERT_EQ(moved.status, 200u) << moved.body;
  EXPECT_EQ(moved.json()["spell"]["ready_to_use"], false);
  EXPECT_FALSE(has_feature(fetch(hero), "book-of-ava"));
  ASSERT_EQ(call("PATCH", card_path, R"({"character_spell": {"notes": "Save it for the lich"}})").status, 200u);
  listed = cards(hero);
  EXPECT_EQ(listed[1]["notes"], "Save it for the lich");
  EXPECT_EQ(listed[1]["ready_to_use"], false);
  // A note at the limit is kept; one character more is refused.
  EXPECT_EQ(call("PATCH", card_path, json{{"character_spell", {{"notes", std::string(1000, 'n')}}}}.dump()).status, 200u);
  EXPECT_EQ(call("PATCH", card_path, json{{"character_spell", {{"notes", std::string(1001, 'n')}}}}.dump()).status, 422u);

  // A second DELETE of the same id gets 404, so deleting does not repeat silently.
  ASSERT_EQ(call("DELETE", card_path).status, 200u);
  EXPECT_EQ(cards(hero).size(), 1u);
  EXPECT_EQ(call("DELETE", card_path).status, 404u);
  // Removed, the card may be taken again.
  EXPECT_EQ(take(hero, "book-of-ava").status, 201u);
}

// Each reason is matched as a substring of the first error message, not as the whole text.
TEST_F(DaggerheartCardsTest, CardRulesRefuseWithAReason) {
  json hero = bard();
  ASSERT_EQ(take(hero, "book-of-ava").status, 201u);
  struct Case {
    const char* slug;
    const char* why;
  };
  // The three cases are: a card already held, a card above the character's level, and a card whose
  // domain is not open to a bard.
  for (const Case& c : {Case{"book-of-ava", "already has"}, Case{"book-of-sitil", "higher level"},
                        Case{"rune-ward", "domain is not open"}}) {
    HttpReply refused = take(hero, c.slug);
    EXPECT_EQ(refused.status, 422u) << c.slug;
    ASSERT_FALSE(refused.errors().empty()) << c.slug;
    EXPECT_NE(refused.errors()[0].find(c.why), std::string::npos) << c.slug << ": " << refused.body;
  }
  // A level 1 character holds two cards.
  ASSERT_EQ(take(hero, "enrapture").status, 201u);
  // A third card at level 1 goes over the two allowed. It is refused with this exact message, and
  // the card count stays at 2.
  HttpReply full = take(hero, "deft-deceiver");
  EXPECT_EQ(full.status, 422u);
  EXPECT_EQ(full.errors(), std::vector<std::string>{"The character has no domain cards left to take"});
  EXPECT_EQ(cards(hero).size(), 2u);
}

// At level 5 a character may hold six cards, but only five may be ready. The sixth card taken goes
// straight to the vault.
TEST_F(DaggerheartCardsTest, TheLoadoutHoldsFiveCards) {
  json hero = bard(5);
  ASSERT_EQ(fetch(hero)["domain_cards_max"], 6);
  for (const char* slug : {"book-of-ava", "book-of-illiat", "book-of-tyfar", "enrapture", "deft-deceiver"}) {
    HttpReply taken = take(hero, slug);
    ASSERT_EQ(taken.status, 201u) << slug << taken.body;
    EXPECT_EQ(taken.json()["spell"]["ready_to_use"], true) << slug;
  }
  // The sixth card is accepted but not ready, so it adds no feature.
  HttpReply sixth = take(hero, "inspirational-words");
  ASSERT_EQ(sixth.status, 201u);
  EXPECT_EQ(sixth.json()["spell"]["ready_to_use"], false);
  EXPECT_FALSE(has_feature(fetch(hero), "inspirational-words"));

  const std::string sixth_path = path(hero, "/spells/" + sixth.json()["spell"]["id"].get<std::string>() + ".json");
  // Readying it while five cards are ready is refused with the loadout limit.
  HttpReply refused = call("PATCH", sixth_path, R"({"character_spell": {"ready_to_use": true}})");
  EXPECT_EQ(refused.status, 422u);
  EXPECT_EQ(refused.errors(), std::vector<std::string>{"The loadout holds at most 5 cards"});

  // cards() lists newest first, so back() is the first card taken. Sending it to the vault frees
  // one loadout slot.
  json first = cards(hero).back();
  ASSERT_EQ(call("PATCH", path(hero, "/spells/" + first["id"].get<std::string>() + ".json"),
                 R"({"character_spell": {"ready_to_use": false}})").status,
            200u);
  // With a slot free the sixth card can be readied. Repeating the same PATCH is then accepted even
  // though the loadout is full again.
  EXPECT_EQ(call("PATCH", sixth_path, R"({"character_spell": {"ready_to_use": true}})").status, 200u);
  EXPECT_TRUE(has_feature(fetch(hero), "inspirational-words"));
  // Staying in a full loadout is no move.
  EXPECT_EQ(call("PATCH", sixth_path, R"({"character_spell": {"ready_to_use": true}})").status, 200u);
}

// Broken JSON gets 400, a wrong shape or value 422, unknown or foreign resources 404, and a body
// over the size limit 413.
TEST_F(DaggerheartCardsTest, CardRequestsOutsideTheRulesAreRefused) {
  json hero = bard();
  json card = take(hero, "book-of-ava").json()["spell"];
  ASSERT_TRUE(card.is_object());
  const std::string card_path = path(hero, "/spells/" + card["id"].get<std::string>() + ".json");
  const std::string add_path = path(hero, "/spells.json");
  // One character belongs to alice but uses pathfinder2, and one is a bard owned by bob. Both must
  // answer 404 on card routes, which makes them indistinguishable from characters that do not
  // exist.
  json other_system = create_character(m_port, m_token, "pathfinder2", {{"name", "P"}});
  json someone_else = create_character(m_port, token_for("bob"), "daggerheart", {{"name", "B"}, {"main_class", "bard"}});
  ASSERT_TRUE(other_system.is_object() && someone_else.is_object());
  const std::string ava = json{{"spell_id", number_of("book-of-ava")}}.dump();
  // The card numbers cover a string, a fraction, a negative, a value beyond 64-bit range and an
  // unused number. The 413 body is just over 3 MiB.
  expect_refusals({
      {"POST", add_path, R"({"spell_id": )", 400},
      {"POST", add_path, "[]", 400},
      {"POST", add_path, "{}", 422},
      {"POST", add_path, R"({"spell_id": "book-of-ava"})", 422},
      {"POST", add_path, R"({"spell_id": 1.5})", 422},
      {"POST", add_path, R"({"spell_id": -3})", 422},
      {"POST", add_path, R"({"spell_id": 99999999999999999999})", 422},
      {"POST", add_path, R"({"spell_id": 7})", 422},  // no card has that number
      {"POST", add_path, "{\"spell_id\": 1, \"x\": \"" + std::string(3 * 1024 * 1024, 'x') + "\"}", 413},
      {"PATCH", card_path, R"({"character_spell": )", 400},
      {"PATCH", card_path, "{}", 422},
      {"PATCH", card_path, R"({"character_spell": true})", 422},
      {"PATCH", card_path, R"({"character_spell": {"ready_to_use": "yes"}})", 422},
      {"PATCH", card_path, R"({"character_spell": {"notes": 5}})", 422},
      {"PATCH", path(hero, "/spells/unknown.json"), R"({"character_spell": {"ready_to_use": true}})", 404},
      {"DELETE", path(hero, "/spells/unknown.json"), "", 404},
      {"GET", path(other_system, "/spells.json"), "", 404},
      {"POST", path(other_system, "/spells.json"), ava, 404},
      {"GET", path(someone_else, "/spells.json"), "", 404},
      {"POST", path(someone_else, "/spells.json"), ava, 404},
      // Someone else's character, with a card id of ours.
      {"PATCH", path(someone_else, "/spells/" + card["id"].get<std::string>() + ".json"),
       R"({"character_spell": {"notes": "x"}})", 404},
      {"DELETE", path(someone_else, "/spells/" + card["id"].get<std::string>() + ".json"), "", 404},
  });
  // After every refusal the one card still has empty notes and stays ready, so no refused request
  // changed it.
  json kept = cards(hero);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]["notes"], "");
  EXPECT_EQ(kept[0]["ready_to_use"], true);
}

// Names are returned with all three locales at once rather than in the user's locale. Advantages
// are listed by key and resolved through a top-level advantages map.
TEST_F(DaggerheartCardsTest, BeastformCatalogueIsLocalizedAndSignedInOnly) {
  HttpReply reply = call("GET", "/frontend/daggerheart/config/beastforms.json");
  ASSERT_EQ(reply.status, 200u);
  json body = reply.json();
  ASSERT_TRUE(body["beastforms"].contains("agile_scout"));
  json scout = body["beastforms"]["agile_scout"];
  EXPECT_EQ(scout["name"], json({{"en", "Agile Scout"}, {"ru", "Ловкий разведчик"}, {"es", "Explorador ágil"}}));
  EXPECT_EQ(scout["tier"], 1);
  EXPECT_TRUE(scout["examples"].contains("en"));
  for (const auto& [key, text] : scout["features"].items()) {
    // Each feature text has exactly three locale entries.
    EXPECT_EQ(text.size(), 3u) << key;  // en, ru and es, nothing else
  }
  // Every advantage a form names must be a key of the top-level advantages map.
  for (const json& advantage : scout["advantages"]) EXPECT_TRUE(body["advantages"].contains(advantage)) << advantage;
  // The hybrids choose their advantages from their base forms.
  EXPECT_FALSE(body["beastforms"]["legendary_hybrid"].contains("advantages"));
  EXPECT_EQ(body["beastforms"]["mythic_hybrid"]["tier"], 4);

  // send carries no token, so the catalogue must refuse the request with 401.
  HttpCall anonymous{.method = "GET", .target = "/frontend/daggerheart/config/beastforms.json" + k_query};
  EXPECT_EQ(send(m_port, anonymous).status, 401u);
}

// Checks the loot, consumables and craft data files against the item catalogue, where items are
// stored under a "daggerheart-" prefix.
TEST_F(DaggerheartCardsTest, EveryLootRowAndRecipeIsACatalogueItem) {
  for (const char* table : {"loot", "consumables"}) {
    // Each table must have exactly 60 rows, which matches the highest roll of five d12s (5 × 12).
    json rows = catalogues::load_data_member(std::string("daggerheart/") + table + ".json", "entries", json::array());
    ASSERT_EQ(rows.size(), 60u) << table;
    for (const json& row : rows) {
      const std::string slug = row["slug"];
      const auto* item = catalogues::find_catalogue_item("daggerheart-" + slug);
      ASSERT_NE(item, nullptr) << slug;
      // Slugs ending in "_recipe" must be catalogued as recipes whatever the row says. Other rows
      // keep the kind given in the row.
      EXPECT_EQ(item->kind, slug.ends_with("_recipe") ? "recipe" : row["kind"].get<std::string>()) << slug;
      for (const char* locale : {"en", "ru", "es"}) EXPECT_TRUE(item->name.contains(locale)) << slug;
    }
  }
  // Each craft tool's recipe_items must be recipe items, and every item it makes must exist in the
  // catalogue.
  for (const json& recipe : catalogues::load_data_member("daggerheart/craft.json", "tools", json::array())) {
    for (const json& slug : recipe["recipe_items"]) {
      const auto* item = catalogues::find_catalogue_item("daggerheart-" + slug.get<std::string>());
      ASSERT_NE(item, nullptr) << slug;
      EXPECT_EQ(item->kind, "recipe") << slug;
    }
    for (const json& made : recipe["items"]) {
      EXPECT_NE(catalogues::find_catalogue_item("daggerheart-" + made["id"].get<std::string>()), nullptr) << made["id"];
    }
  }
}

// The "item" type draws from the loot table and "consumables" from its own table. Each roll of
// 1..5 d12 must be answered by the row for that total.
TEST_F(DaggerheartCardsTest, LootRollsPickTheTableRowAsAnAddableItem) {
  json hero = bard();
  for (const char* type : {"item", "consumables"}) {
    const std::string table = std::string(type) == "item" ? "loot" : "consumables";
    json rows = catalogues::load_data_member("daggerheart/" + table + ".json", "entries", json::array());
    for (int dice = 1; dice <= 5; ++dice) {
      HttpReply reply = call("POST", "/frontend/daggerheart/loots.json?type=" + std::string(type) +
                                         "&dices=" + std::to_string(dice) + "&platform=web", "{}");
      ASSERT_EQ(reply.status, 200u) << type << dice << reply.body;
      json body = reply.json();
      // The total must lie between dice and 12 × dice and equal the sum of the dice rolled; for
      // example 3 dice give 3..36.
      int roll = body["roll"];
      EXPECT_GE(roll, dice);
      EXPECT_LE(roll, 12 * dice);
      ASSERT_EQ(body["rolls"].size(), static_cast<std::size_t>(dice));
      int sum = 0;
      for (const json& die : body["rolls"]) {
        EXPECT_GE(die.get<int>(), 1);
        EXPECT_LE(die.get<int>(), 12);
        sum += die.get<int>();
      }
      EXPECT_EQ(sum, roll);
      json item = body["item"];
      // The row is found at index roll - 1, which relies on the rows running in roll order from 1.
      // For example, a roll of 7 reads rows[6], whose "roll" must also be 7.
      ASSERT_EQ(rows[roll - 1]["roll"], roll);
      EXPECT_EQ(item["id"], "daggerheart-" + rows[roll - 1]["slug"].get<std::string>()) << roll;
      EXPECT_EQ(item["name"], rows[roll - 1]["name"]["en"]);
      EXPECT_FALSE(item["description"].get<std::string>().empty());
      // The equipment panel adds it by that id.
      EXPECT_EQ(call("POST", path(hero, "/items.json"), json{{"item_id", item["id"]}}.dump()).status, 201u);
    }
  }
  const std::string loots = "/frontend/daggerheart/loots.json";
  // The refused queries are an unknown type, a missing type or dices, and dices of 0, 6, -1, 2.5
  // or empty, so only 1..5 are accepted. The body must be a JSON object of allowed size.
  expect_refusals({
      {"POST", loots + "?type=weapon&dices=1&platform=web", "{}", 422},
      {"POST", loots + "?dices=1&platform=web", "{}", 422},
      {"POST", loots + "?type=item&platform=web", "{}", 422},
      {"POST", loots + "?type=item&dices=0&platform=web", "{}", 422},
      {"POST", loots + "?type=item&dices=6&platform=web", "{}", 422},
      {"POST", loots + "?type=item&dices=-1&platform=web", "{}", 422},
      {"POST", loots + "?type=item&dices=2.5&platform=web", "{}", 422},
      {"POST", loots + "?type=item&dices=&platform=web", "{}", 422},
      {"POST", loots + "?type=item&dices=1&platform=web", "{", 400},
      {"POST", loots + "?type=item&dices=1&platform=web", "[]", 400},
      {"POST", loots + "?type=item&dices=1&platform=web", "{\"x\": \"" + std::string(3 * 1024 * 1024, 'x') + "\"}", 413},
  });
  // A roll needs a signed-in user, so a request without a token gets 401.
  HttpCall anonymous{.method = "POST", .target = loots + "?type=item&dices=1&platform=web", .body = "{}"};
  EXPECT_EQ(send(m_port, anonymous).status, 401u);
}

// Crafting needs a recipe the character holds and an amount of 1..100. Made items land in the
// backpack, and refused requests add nothing.
TEST_F(DaggerheartCardsTest, CraftNeedsAHeldRecipeAndASaneAmount) {
  json hero = bard();
  const std::string craft = path(hero, "/craft.json");
  // With no recipe held, the tools list is empty.
  EXPECT_EQ(call("GET", craft).json(), json({{"tools", json::array()}}));
  // The craft body names the item without the "daggerheart-" prefix that items.json uses.
  const std::string potion = R"({"item_id": "minor_health_potion", "amount": 2})";
  EXPECT_EQ(call("POST", craft, potion).status, 422u);  // no recipe yet

  ASSERT_EQ(call("POST", path(hero, "/items.json"), R"({"item_id": "daggerheart-minor_health_potion_recipe"})").status,
            201u);
  json tools = call("GET", craft).json()["tools"];
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0]["id"], "minor_health_potion_recipe");
  EXPECT_EQ(tools[0]["name"]["ru"], "Рецепт малого зелья здоровья");
  EXPECT_TRUE(tools[0]["description"].is_string());
  ASSERT_EQ(tools[0]["items"].size(), 1u);
  EXPECT_EQ(tools[0]["items"][0]["id"], "minor_health_potion");
  EXPECT_TRUE(tools[0]["items"][0]["name"].contains("es"));

  // Returns the backpack count of the crafted potion, or 0 while the character has none.
  auto potions = [&] {
    const json listed = call("GET", path(hero, "/items.json")).json();
    for (const json& item : listed["items"]) {
      if (item["item_id"] == "daggerheart-minor_health_potion") return item["states"]["backpack"].get<int>();
    }
    return 0;
  };
  // A successful craft replies with an empty object and adds amount potions.
  HttpReply made = call("POST", craft, potion);
  ASSERT_EQ(made.status, 200u) << made.body;
  EXPECT_EQ(made.json(), json::object());
  EXPECT_EQ(potions(), 2);
  // 100 is accepted, bringing the total to 102, while 101 is refused below.
  ASSERT_EQ(call("POST", craft, R"({"item_id": "minor_health_potion", "amount": 100})").status, 200u);
  EXPECT_EQ(potions(), 102);

  json other_system = create_character(m_port, m_token, "pathfinder2", {{"name", "P"}});
  json someone_else = create_character(m_port, token_for("bob"), "daggerheart", {{"name", "B"}});
  ASSERT_TRUE(other_system.is_object() && someone_else.is_object());
  std::vector<Refusal> refusals;
  // The refused amounts are outside 1..100, negative, fractional, a string, null, a boolean, an
  // array, exponent notation, or beyond 64-bit range.
  for (const char* amount : {"0", "101", "-1", "2.5", "\"3\"", "null", "true", "[]", "1e3", "99999999999999999999"}) {
    refusals.push_back({"POST", craft, std::string(R"({"item_id": "minor_health_potion", "amount": )") + amount + "}", 422});
  }
  // Also refused: a missing field, a non-string item_id, an item whose recipe is not held, and the
  // recipe itself named as the item to make.
  refusals.insert(refusals.end(), {
      {"POST", craft, R"({"item_id": "minor_health_potion"})", 422},
      {"POST", craft, R"({"amount": 1})", 422},
      {"POST", craft, R"({"item_id": 5, "amount": 1})", 422},
      {"POST", craft, R"({"item_id": "mythic_dust", "amount": 1})", 422},  // a recipe it lacks
      {"POST", craft, R"({"item_id": "minor_health_potion_recipe", "amount": 1})", 422},
      {"POST", craft, R"({"item_id": )", 400},
      {"POST", craft, "[]", 400},
      {"POST", craft, "{\"item_id\": \"" + std::string(3 * 1024 * 1024, 'x') + "\", \"amount\": 1}", 413},
      {"GET", path(other_system, "/craft.json"), "", 404},
      {"POST", path(other_system, "/craft.json"), potion, 404},
      {"GET", path(someone_else, "/craft.json"), "", 404},
      {"POST", path(someone_else, "/craft.json"), potion, 404},
  });
  // Shows that none of the refused crafts changed the count, which stays at 102.
  expect_refusals(refusals);
  EXPECT_EQ(potions(), 102);
}

}  // namespace
}  // namespace tomewright::testing
