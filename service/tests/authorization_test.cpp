// Every authenticated route, in one table: later areas add their rows. A
// route with {id} is tried with another user's id (404 with errors_list, and
// the record unchanged); every route is tried without a token (401).
#include "character_calls.h"
#include "service_fixture.h"
#include "store/connection_pool.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// One row of the route table holds an HTTP method, a path template and a request body. An empty
// body means the request is sent without one and, in the token test, without a Content-Type
// header.
struct Route {
  std::string method;
  std::string path;  // {p}: the character's system, {id}: its id
  std::string body;
};

// The vector is a function-local static, built on the first call and reused by each test. The
// bonuses row has no {id}, so the cross-user loop skips it and only the token test sends it.
const std::vector<Route>& authenticated_routes() {
  static const std::vector<Route> routes = {
      {"GET", "/frontend/characters.json", ""},
      {"GET", "/frontend/characters/{id}.json", ""},
      {"DELETE", "/frontend/characters/{id}.json", ""},
      {"POST", "/frontend/characters/{id}/reset.json", ""},
      {"POST", "/frontend/{p}/characters.json", R"({"character": {"name": "Intruder"}})"},
      {"PATCH", "/frontend/{p}/characters/{id}.json", R"({"character": {"name": "Taken"}, "only_head": true})"},
      {"PATCH", "/frontend/{p}/characters/{id}.json", R"({"character": {"name": "Taken"}})"},
      {"GET", "/frontend/homebrews.json", ""},
      {"POST", "/frontend/users/monitoring.json", R"({"payload": {"key": "Roll", "message": "x"}})"},
      {"GET", "/frontend/pathfinder2/spells.json", ""},
      {"GET", "/frontend/pathfinder2/pet_feats.json", ""},
      {"GET", "/frontend/daggerheart/spells.json", ""},
      {"GET", "/frontend/daggerheart/config/beastforms.json", ""},
      {"POST", "/frontend/daggerheart/loots.json", "{}"},
      {"GET", "/frontend/daggerheart/characters/{id}/spells.json", ""},
      {"POST", "/frontend/daggerheart/characters/{id}/spells.json", R"({"spell_id": 1})"},
      {"PATCH", "/frontend/daggerheart/characters/{id}/spells/card.json", R"({"character_spell": {"notes": "x"}})"},
      {"DELETE", "/frontend/daggerheart/characters/{id}/spells/card.json", ""},
      {"GET", "/frontend/daggerheart/characters/{id}/craft.json", ""},
      {"POST", "/frontend/daggerheart/characters/{id}/craft.json", R"({"item_id": "minor_health_potion", "amount": 1})"},
      {"GET", "/frontend/daggerheart/characters/{id}/companions.json", ""},
      {"POST", "/frontend/daggerheart/characters/{id}/companions.json", R"({"name": "Rex"})"},
      {"PATCH", "/frontend/daggerheart/characters/{id}/companions.json", R"({"companion": {"name": "Rex"}})"},
      {"POST", "/frontend/daggerheart/characters/{id}/rest.json", R"({"value": "short"})"},
      {"GET", "/frontend/daggerheart/characters/{id}/projects.json", ""},
      {"POST", "/frontend/daggerheart/characters/{id}/projects.json", R"({"project": {"title": "Boat"}})"},
      {"PATCH", "/frontend/daggerheart/characters/{id}/projects/x.json", R"({"project": {"title": "Boat"}})"},
      {"DELETE", "/frontend/daggerheart/characters/{id}/projects/x.json", ""},
      // A companion's id in place of a character's.
      {"GET", "/frontend/daggerheart/characters/123/bonuses.json", ""},
  };
  return routes;
}

// A Pathfinder 2 character's own routes ({id} is always such a character).
const std::vector<Route>& pathfinder2_routes() {
  // Built once like the table above. Some rows also hold {spell} or {talent}, which fill leaves as
  // written, so only the Pathfinder 2 test's own lambda can turn these rows into real paths.
  static const std::vector<Route> routes = {
      {"POST", "/frontend/pathfinder2/characters/{id}/rest.json", "{}"},
      {"GET", "/frontend/pathfinder2/characters/{id}/spells.json", ""},
      {"POST", "/frontend/pathfinder2/characters/{id}/spells.json", R"({"spell_id": "daze", "spell": {"kind": "innate"}})"},
      {"PATCH", "/frontend/pathfinder2/characters/{id}/spells/{spell}.json", R"({"spell": {"ready_to_use": false}})"},
      {"DELETE", "/frontend/pathfinder2/characters/{id}/spells/{spell}.json", ""},
      {"GET", "/frontend/pathfinder2/characters/{id}/talents.json", ""},
      {"POST", "/frontend/pathfinder2/characters/{id}/talents.json",
       R"({"feat": {"id": "fleet", "type": "additional", "level": 1}})"},
      {"DELETE", "/frontend/pathfinder2/characters/{id}/talents/{talent}.json", ""},
      {"GET", "/frontend/pathfinder2/characters/{id}/animals.json", ""},
      {"POST", "/frontend/pathfinder2/characters/{id}/animals.json", R"({"name": "Fang", "kind": "bear"})"},
      {"PATCH", "/frontend/pathfinder2/characters/{id}/animals.json", R"({"animal": {"data": {"health": 1}}})"},
      {"POST", "/frontend/pathfinder2/characters/{id}/animals/upgrade.json", ""},
      {"DELETE", "/frontend/pathfinder2/characters/{id}/animals.json", ""},
      {"GET", "/frontend/pathfinder2/characters/{id}/companions.json", ""},
      {"POST", "/frontend/pathfinder2/characters/{id}/companions.json", R"({"name": "Rex", "kind": "pet"})"},
      {"PATCH", "/frontend/pathfinder2/characters/{id}/companions.json", R"({"pet": {"data": {"health": 1}}})"},
      {"DELETE", "/frontend/pathfinder2/characters/{id}/companions.json", ""},
  };
  return routes;
}

// Replaces the first occurrence of {p}, then the first of {id}; a placeholder that is absent or
// repeated beyond the first stays as written. Example: "/frontend/{p}/characters/{id}.json" with
// "dnd5" and "42" becomes "/frontend/dnd5/characters/42.json".
std::string fill(std::string path, const std::string& provider, const std::string& id) {
  for (auto [name, value] : {std::pair{std::string("{p}"), provider}, std::pair{std::string("{id}"), id}}) {
    if (auto at = path.find(name); at != std::string::npos) path.replace(at, name.size(), value);
  }
  return path;
}

using AuthorizationTest = ServiceTest;

// Alice owns the only character in the store. Bob is signed in but does not own it, and he must
// get exactly one "Not found" error on every {id} route, including the DELETE, reset and PATCH
// ones.
TEST_F(AuthorizationTest, AnotherUsersCharacterIsNeverReadableOrWritable) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  json character = create_character(m_port, alice, "dnd5", {{"name", "Secret"}});
  ASSERT_TRUE(character.is_object());
  const std::string id = character["id"];
  // Alice's whole response body is kept before Bob's attempts, so any write that slipped through
  // shows up as a byte difference in the final comparison.
  const std::string before = call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").body;

  for (const Route& route : authenticated_routes()) {
    // Rows without {id}, such as the list and create routes, have no owner to check and are
    // skipped here.
    if (route.path.find("{id}") == std::string::npos) continue;
    // The provider is always "dnd5", the created character's system, so a 404 on the {p} routes
    // can only come from the ownership check, not from a system mismatch.
    HttpReply reply = call_as(m_port, bob, route.method, fill(route.path, "dnd5", id), route.body);
    EXPECT_EQ(reply.status, 404u) << route.method << ' ' << route.path << ": " << reply.body;
    EXPECT_EQ(reply.errors(), std::vector<std::string>{"Not found"}) << route.method << ' ' << route.path;
  }
  EXPECT_EQ(call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").body, before);
  // Alice's character must not appear in Bob's list. Because the create route has no {id}, nothing
  // in the loop created one for him either.
  EXPECT_TRUE(call_as(m_port, bob, "GET", "/frontend/characters.json").json()["characters"].empty());
}

// Each route is tried with three token shapes: no Authorization header, the literal text "null"
// and a 43-character string that was never issued. Every one must get 401 with a non-empty error
// list.
TEST_F(AuthorizationTest, EveryRouteWantsAToken) {
  std::string alice = token_for("alice");
  json character = create_character(m_port, alice, "dnd5", {{"name", "Secret"}});
  const std::string id = character["id"];
  for (const std::string& token : {std::string(), std::string("null"), std::string(43, 'A')}) {
    for (const Route& route : authenticated_routes()) {
      // The call is built by hand and passed to send, not call_as, so that the empty token can
      // leave the Authorization header out entirely.
      HttpCall call{.method = route.method, .target = fill(route.path, "dnd5", id) + k_query, .body = route.body};
      if (!token.empty()) call.headers.emplace_back("Authorization", "Bearer " + token);
      if (!route.body.empty()) call.headers.emplace_back("Content-Type", "application/json");
      HttpReply reply = send(m_port, call);
      EXPECT_EQ(reply.status, 401u) << route.method << ' ' << route.path << " token '" << token << "'";
      EXPECT_FALSE(reply.errors().empty()) << route.method << ' ' << route.path;
    }
  }
  // The name is still "Secret", so none of the refused DELETE, reset or PATCH calls reached the
  // record.
  EXPECT_EQ(call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").json()["character"]["name"],
            "Secret");
}

// Administrators may read another user's character, but their writes get 404, the same answer a
// stranger gets, not a distinct refusal.
TEST_F(AuthorizationTest, AdministratorsMayReadButNotChangeOthersCharacters) {
  std::string alice = token_for("alice");
  std::string admin = token_for("admin");
  {
    // The block limits the acquired connection to this one statement before the HTTP calls begin.
    // The admin flag is written to the users table directly rather than through a request.
    auto db = m_service->store().acquire();
    db->prepare("UPDATE users SET admin = 1 WHERE username = 'admin'").run();
  }
  json character = create_character(m_port, alice, "fate", {{"name", "Found"}});
  const std::string id = character["id"];
  EXPECT_EQ(call_as(m_port, admin, "GET", "/frontend/characters/" + id + ".json").json()["character"]["name"], "Found");
  EXPECT_EQ(call_as(m_port, admin, "DELETE", "/frontend/characters/" + id + ".json").status, 404u);
  EXPECT_EQ(call_as(m_port, admin, "PATCH", "/frontend/fate/characters/" + id + ".json",
                    R"({"character": {"name": "Mine"}, "only_head": true})").status, 404u);
}

// The druid, with the animal subclass, is given a spell, a talent and an animal first. That way
// every Pathfinder 2 route, including the {spell} and {talent} ones, points at a real record when
// Bob, an anonymous caller and an administrator try it.
TEST_F(AuthorizationTest, Pathfinder2RoutesAreTheOwnersAlone) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  std::string admin = token_for("admin");
  {
    auto db = m_service->store().acquire();
    db->prepare("UPDATE users SET admin = 1 WHERE username = 'admin'").run();
  }
  json druid = create_character(m_port, alice, "pathfinder2", {{"name", "Secret"}, {"main_class", "druid"}, {"subclass", "animal"}});
  ASSERT_TRUE(druid.is_object());
  const std::string id = druid["id"];
  const std::string base = "/frontend/pathfinder2/characters/" + id;
  json spell = call_as(m_port, alice, "POST", base + "/spells.json", R"({"spell_id": "daze", "spell": {"kind": "innate"}})")
                   .json()["spell"];
  ASSERT_TRUE(spell.is_object());
  ASSERT_EQ(call_as(m_port, alice, "POST", base + "/talents.json",
                    R"({"feat": {"id": "toughness", "type": "additional", "level": 1}})").status, 200u);
  // The id of the first listed feat fills {talent}, so the DELETE talent route addresses an
  // existing feat.
  const std::string talent = call_as(m_port, alice, "GET", base + "/talents.json").json()["character_feats"][0]["id"];
  ASSERT_EQ(call_as(m_port, alice, "POST", base + "/animals.json", R"({"name": "Fang", "kind": "wolf"})").status, 201u);
  const std::string before = call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").body;

  // Runs fill for {p} and {id}, then replaces {spell} and {talent} the same way, first occurrence
  // only. One template then gives the same concrete path to all three callers.
  auto target = [&](const Route& route) {
    std::string path = fill(route.path, "pathfinder2", id);
    for (auto [name, value] : {std::pair{std::string("{spell}"), spell["id"].get<std::string>()},
                               std::pair{std::string("{talent}"), talent}}) {
      if (auto at = path.find(name); at != std::string::npos) path.replace(at, name.size(), value);
    }
    return path;
  };
  for (const Route& route : pathfinder2_routes()) {
    HttpReply reply = call_as(m_port, bob, route.method, target(route), route.body);
    EXPECT_EQ(reply.status, 404u) << route.method << ' ' << route.path << ": " << reply.body;
    EXPECT_FALSE(reply.errors().empty()) << route.method << ' ' << route.path;
    // The anonymous call carries no Authorization header; Content-Type is added only when the row
    // has a body.
    HttpCall anonymous{.method = route.method, .target = target(route) + k_query, .body = route.body};
    if (!route.body.empty()) anonymous.headers.emplace_back("Content-Type", "application/json");
    EXPECT_EQ(send(m_port, anonymous).status, 401u) << route.method << ' ' << route.path;
    // Administrators may look, never change.
    HttpReply looked = call_as(m_port, admin, route.method, target(route), route.body);
    // Companion reads are checked apart from the other GETs. The druid has no pet, so even the
    // administrator's read must carry an errors member, whatever its status.
    if (route.method == "GET" && route.path.find("companions") != std::string::npos) {
      EXPECT_TRUE(looked.json().contains("errors")) << looked.body;  // the druid has no pet
    } else if (route.method == "GET") {
      EXPECT_EQ(looked.status, 200u) << route.path << ": " << looked.body;
    } else {
      // Every non-GET row, including the animal DELETE and the upgrade, must answer the
      // administrator with 404.
      EXPECT_EQ(looked.status, 404u) << route.method << ' ' << route.path << ": " << looked.body;
    }
  }
  // The unchanged body shows that no write from Bob, the anonymous calls or the administrator
  // touched the druid.
  EXPECT_EQ(call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").body, before);
}

}  // namespace
}  // namespace tomewright::testing
