// Every authenticated route, in one table: later areas add their rows. A
// route with {id} is tried with another user's id (404 with errors_list, and
// the record unchanged); every route is tried without a token (401).
#include "character_calls.h"
#include "service_fixture.h"
#include "store/connection_pool.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

struct Route {
  std::string method;
  std::string path;  // {p}: the character's system, {id}: its id
  std::string body;
};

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
  };
  return routes;
}

std::string fill(std::string path, const std::string& provider, const std::string& id) {
  for (auto [name, value] : {std::pair{std::string("{p}"), provider}, std::pair{std::string("{id}"), id}}) {
    if (auto at = path.find(name); at != std::string::npos) path.replace(at, name.size(), value);
  }
  return path;
}

using AuthorizationTest = ServiceTest;

TEST_F(AuthorizationTest, AnotherUsersCharacterIsNeverReadableOrWritable) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  json character = create_character(m_port, alice, "dnd5", {{"name", "Secret"}});
  ASSERT_TRUE(character.is_object());
  const std::string id = character["id"];
  const std::string before = call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").body;

  for (const Route& route : authenticated_routes()) {
    if (route.path.find("{id}") == std::string::npos) continue;
    HttpReply reply = call_as(m_port, bob, route.method, fill(route.path, "dnd5", id), route.body);
    EXPECT_EQ(reply.status, 404u) << route.method << ' ' << route.path << ": " << reply.body;
    EXPECT_EQ(reply.errors(), std::vector<std::string>{"Not found"}) << route.method << ' ' << route.path;
  }
  EXPECT_EQ(call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").body, before);
  EXPECT_TRUE(call_as(m_port, bob, "GET", "/frontend/characters.json").json()["characters"].empty());
}

TEST_F(AuthorizationTest, EveryRouteWantsAToken) {
  std::string alice = token_for("alice");
  json character = create_character(m_port, alice, "dnd5", {{"name", "Secret"}});
  const std::string id = character["id"];
  for (const std::string& token : {std::string(), std::string("null"), std::string(43, 'A')}) {
    for (const Route& route : authenticated_routes()) {
      HttpCall call{.method = route.method, .target = fill(route.path, "dnd5", id) + k_query, .body = route.body};
      if (!token.empty()) call.headers.emplace_back("Authorization", "Bearer " + token);
      if (!route.body.empty()) call.headers.emplace_back("Content-Type", "application/json");
      HttpReply reply = send(m_port, call);
      EXPECT_EQ(reply.status, 401u) << route.method << ' ' << route.path << " token '" << token << "'";
      EXPECT_FALSE(reply.errors().empty()) << route.method << ' ' << route.path;
    }
  }
  EXPECT_EQ(call_as(m_port, alice, "GET", "/frontend/characters/" + id + ".json").json()["character"]["name"],
            "Secret");
}

TEST_F(AuthorizationTest, AdministratorsMayReadButNotChangeOthersCharacters) {
  std::string alice = token_for("alice");
  std::string admin = token_for("admin");
  {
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

}  // namespace
}  // namespace tomewright::testing
