// The shared blocks' routes: another user's character, item, note or campaign
// answers 404 and stays as it was; no route answers without a token.
#include "blocks_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// One request to replay. `path` and `body` may hold the placeholders `{c}`, `{k}`, `{i}` and
// `{n}`, which `fill` swaps for real or dummy ids before sending.
struct Route {
  std::string method;
  std::string path;  // {c}: character id, {k}: campaign id, {i}: item id, {n}: note id
  std::string body;
};

// Built once on first use and shared by both tests: the first sends it with another user's token,
// the second copies it with no token. The bonus, resource and feat routes use the fixed id 1.
const std::vector<Route>& routes() {
  static const std::vector<Route> table = {
      {"GET", "/frontend/pathfinder2/characters/{c}/items.json", ""},
      {"POST", "/frontend/pathfinder2/characters/{c}/items.json", R"({"item_id": "pathfinder2-rope"})"},
      {"PATCH", "/frontend/pathfinder2/characters/{c}/items/{i}.json", R"({"character_item": {"states": {"hands": 9}}})"},
      {"DELETE", "/frontend/pathfinder2/characters/{c}/items/{i}.json", ""},
      {"POST", "/frontend/pathfinder2/characters/{c}/items/{i}/consume.json", R"({"from_state": "backpack"})"},
      {"POST", "/frontend/pathfinder2/characters/{c}/items/{i}/upgrade.json",
       R"({"upgrade": {"state": "backpack", "name": "x", "bonus_id": 1}})"},
      {"POST", "/frontend/pathfinder2/characters/{c}/bonuses/x/consume.json",
       R"({"character_item_id": 1, "from_state": "backpack"})"},
      {"POST", "/frontend/pathfinder2/characters/{c}/homebrew_items.json", R"({"item": {"name": "x"}})"},
      {"GET", "/frontend/pathfinder2/characters/{c}/bonuses.json", ""},
      {"POST", "/frontend/pathfinder2/characters/{c}/bonuses.json", R"({"bonus": {"comment": "x", "value": {"ac": 1}}})"},
      {"PATCH", "/frontend/pathfinder2/characters/{c}/bonuses/1.json", R"({"bonus": {"enabled": false}})"},
      {"DELETE", "/frontend/pathfinder2/characters/{c}/bonuses/1.json", ""},
      {"GET", "/frontend/characters/{c}/notes.json", ""},
      {"POST", "/frontend/characters/{c}/notes.json", R"({"note": {"title": "x", "value": "y"}})"},
      {"PATCH", "/frontend/characters/{c}/notes/{n}.json", R"({"note": {"title": "x", "value": "y"}})"},
      {"DELETE", "/frontend/characters/{c}/notes/{n}.json", ""},
      {"GET", "/frontend/characters/{c}/custom_resources.json", ""},
      {"POST", "/frontend/characters/{c}/custom_resources.json",
       R"({"resource": {"name": "x", "max_value": 1, "reset_direction": 0, "resets": {}}})"},
      {"PATCH", "/frontend/characters/{c}/resources/1.json", R"({"resource": {"value": 0}})"},
      {"PATCH", "/frontend/pathfinder2/characters/{c}/feats/1.json", R"({"character_feat": {"active": true}})"},
      {"GET", "/frontend/pathfinder2/campaigns/{k}/items.json", ""},
      {"POST", "/frontend/pathfinder2/campaigns/{k}/items.json", R"({"item_id": "pathfinder2-rope"})"},
      {"POST", "/frontend/pathfinder2/campaigns/{k}/items/{i}/send_item.json",
       R"({"character_item": {"state": "backpack", "amount": 1, "character_id": "{c}", "for_campaign": false}})"},
      {"GET", "/frontend/campaigns/{k}/notes.json", ""},
      {"POST", "/frontend/campaigns/{k}/notes.json", R"({"note": {"title": "x", "value": "y"}})"},
  };
  return table;
}

// Replaces every occurrence of each key, with `text` taken by value. Example:
// "/frontend/characters/{c}/notes/{n}.json" with {c}=abc and {n}=7 gives
// "/frontend/characters/abc/notes/7.json". Bodies pass through too, so send_item gets the
// character id in its JSON.
std::string fill(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [name, value] : values) {
    // Each search restarts from the start of the string, so a key used twice is replaced both
    // times.
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) text.replace(at, name.size(), value);
  }
  return text;
}

using BlocksAuthorizationTest = BlocksTest;

// Alice owns a character, a campaign holding it, an item and a note. Bob then sends each route
// with those real ids and must get 404 with an error, and Alice's view must not change.
TEST_F(BlocksAuthorizationTest, AnotherUsersBlocksAreNeverReadableOrWritable) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  std::string id = character(alice, "pathfinder2");
  // The campaign gets Alice's character as a member, so its item and send_item routes point at a
  // campaign that really exists.
  std::string camp = campaign("alice", "pathfinder2", {id});
  // Adds a rope so `{i}` can name an item that exists; the first listed item supplies the id.
  call(alice, "POST", "/frontend/pathfinder2/characters/" + id + "/items.json", {{"item_id", "pathfinder2-rope"}});
  json item = items(alice, "/frontend/pathfinder2/characters/" + id)[0];
  json note = call(alice, "POST", "/frontend/characters/" + id + "/notes.json", {{"note", {{"title", "t"}, {"value", "v"}}}})
                  .json()["note"];
  std::map<std::string, std::string> values = {
      {"{c}", id}, {"{k}", camp}, {"{i}", std::to_string(item["id"].get<int>())}, {"{n}", std::to_string(note["id"].get<int>())}};
  // Joins the bodies of four reads made as Alice: the character, its items, its notes and the
  // campaign's items. Comparing the result before and after Bob's requests shows whether any of
  // them changed.
  auto snapshot = [&] {
    return call(alice, "GET", "/frontend/characters/" + id + ".json").body +
           call(alice, "GET", "/frontend/pathfinder2/characters/" + id + "/items.json").body +
           call(alice, "GET", "/frontend/characters/" + id + "/notes.json").body +
           call(alice, "GET", "/frontend/pathfinder2/campaigns/" + camp + "/items.json").body;
  };
  std::string before = snapshot();
  for (const Route& route : routes()) {
    HttpReply reply = call_as(m_port, bob, route.method, fill(route.path, values), fill(route.body, values));
    // The message names the route and shows the reply body, so a failing route is easy to spot.
    EXPECT_EQ(reply.status, 404u) << route.method << ' ' << route.path << ": " << reply.body;
    EXPECT_FALSE(reply.errors().empty()) << route.method << ' ' << route.path;
  }
  EXPECT_EQ(snapshot(), before);
}

// Dummy ids such as "x" and "1" name nothing, so each route must answer 401 rather than 404.
TEST_F(BlocksAuthorizationTest, EveryRouteWantsAToken) {
  std::map<std::string, std::string> values = {{"{c}", "x"}, {"{k}", "x"}, {"{i}", "1"}, {"{n}", "1"}};
  // A copy, so the extra routes do not touch the shared static table.
  std::vector<Route> all = routes();
  // Three routes without placeholders, for catalogue, info and tag lookups, are checked for a
  // token as well.
  all.push_back({"GET", "/frontend/pathfinder2/items.json", ""});
  all.push_back({"GET", "/frontend/info/items/pathfinder2-rope.json", ""});
  all.push_back({"GET", "/frontend/dnd/tags/weapon/finesse.json", ""});
  for (const Route& route : all) {
    HttpReply reply = call_as(m_port, "", route.method, fill(route.path, values), fill(route.body, values));
    EXPECT_EQ(reply.status, 401u) << route.method << ' ' << route.path;
  }
}

}  // namespace
}  // namespace tomewright::testing
