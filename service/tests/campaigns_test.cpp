/*
 * Drives the campaign endpoints of a running service on the fixture's port. A game master creates
 * a campaign, players look it up by id, join with their own characters and leave again, and each
 * route's refusals are checked by status and error text. The fixture's helpers wrap call_as, so
 * JSON bodies are encoded and the platform query is appended. leave builds its own request because
 * its membership id travels in the query string. Later steps in a test rely on state that earlier
 * steps left, such as membership row ids read from a campaign page.
 */
#include <set>

#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// Thin wrappers that turn each campaign route into one call. create_campaign and fetch also assert
// the success status, so a failing setup shows its reply body where it fails.
class CampaignsTest : public ServiceTest {
protected:
  HttpReply call(const std::string& token, const std::string& method, const std::string& path,
                 const json& body = nullptr) {
    // A null body is sent as an empty string, which call_as sends without a Content-Type. Any
    // other value, including an empty object, is serialized.
    return call_as(m_port, token, method, path, body.is_null() ? std::string() : body.dump());
  }

  json create_campaign(const std::string& token, const std::string& name, const std::string& provider) {
    HttpReply reply = call(token, "POST", "/frontend/campaigns.json", {{"campaign", {{"name", name}, {"provider", provider}}}});
    EXPECT_EQ(reply.status, 201u) << reply.body;
    return reply.json()["campaign"];
  }

  std::string character(const std::string& token, const std::string& provider, const std::string& name) {
    json created = create_character(m_port, token, provider, {{"name", name}});
    EXPECT_TRUE(created.is_object()) << provider;
    // When creation fails, an empty id is returned so the test carries on and the join that
    // follows fails visibly, instead of reading a member of null.
    return created.is_object() ? created["id"].get<std::string>() : std::string();
  }

  HttpReply join(const std::string& token, const std::string& campaign, const std::string& character_id) {
    return call(token, "POST", "/frontend/campaigns/" + campaign + "/join.json", {{"character_id", character_id}});
  }

  // Leave takes its membership id from the query, after the usual platform and version.
  HttpReply leave(const std::string& token, const std::string& campaign, const std::string& membership) {
    // The membership is appended as character_id after k_query's question mark. It must therefore
    // be the numeric membership row id in decimal text, not the character's id.
    HttpCall c{.method = "DELETE",
               .target = "/frontend/campaigns/" + campaign + "/join.json" + k_query + "&character_id=" + membership};
    c.headers.emplace_back("Authorization", "Bearer " + token);
    return send(m_port, c);
  }

  json fetch(const std::string& token, const std::string& campaign) {
    HttpReply reply = call(token, "GET", "/frontend/campaigns/" + campaign + ".json");
    EXPECT_EQ(reply.status, 200u) << reply.body;
    return reply.json()["campaign"];
  }
};

TEST_F(CampaignsTest, GameMasterCreatesPlayerFindsJoinsAndLeaves) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  // The leading and trailing spaces are expected to be trimmed, as the equality check below shows.
  json campaign = create_campaign(gm, "  Lost Mine  ", "dnd5");
  std::string id = campaign["id"];
  EXPECT_EQ(campaign, json({{"id", id}, {"name", "Lost Mine"}, {"provider", "dnd5"}}));
  // Ids are ten characters drawn from the 31 symbols listed below, so the digits 0 and 1 and the
  // letters i, l and o never appear.
  EXPECT_EQ(id.size(), 10u);
  EXPECT_EQ(id.find_first_not_of("23456789abcdefghjkmnpqrstuvwxyz"), std::string::npos) << id;

  // Not in the player's list until they play in it; found by its id, typed in any case.
  EXPECT_EQ(call(player, "GET", "/frontend/campaigns.json").json()["campaigns"], json::array());
  std::string typed = id;
  // Uppercasing through unsigned char keeps std::toupper defined for every byte. The lookup is
  // expected to match the id whatever its case.
  for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  HttpReply found = call(player, "GET", "/frontend/campaigns/" + typed + "/join.json");
  ASSERT_EQ(found.status, 200u) << found.body;
  EXPECT_EQ(found.json()["campaign"], campaign);
  // Before joining the player sees the page, not who plays.
  json outside = fetch(player, id);
  EXPECT_EQ(outside["own"], false);
  EXPECT_EQ(outside["characters"], json::array());

  // The markup in this name is expected back unchanged on the campaign page, so names are stored
  // as given.
  std::string hero = character(player, "dnd5", "Mira <b>the</b> Bold");
  HttpReply joined = join(player, id, hero);
  ASSERT_EQ(joined.status, 201u) << joined.body;
  EXPECT_EQ(joined.json()["campaign_character"]["character_id"], hero);
  // Joining twice with the same character is refused with an error instead of creating a second
  // membership.
  EXPECT_EQ(join(player, id, hero).errors(), std::vector<std::string>{"This character already plays in this campaign"});

  json page = fetch(gm, id);
  EXPECT_EQ(page["own"], true);
  EXPECT_EQ(page["name"], "Lost Mine");
  ASSERT_EQ(page["characters"].size(), 1u);
  EXPECT_EQ(page["characters"][0]["character_id"], hero);
  EXPECT_EQ(page["characters"][0]["name"], "Mira <b>the</b> Bold");
  // Once joined, the player sees the same character list as the game master.
  EXPECT_EQ(fetch(player, id)["characters"], page["characters"]);
  EXPECT_EQ(call(player, "GET", "/frontend/campaigns.json").json()["campaigns"], json::array({campaign}));

  // The membership's row id is a number on the page, and leave needs it as decimal text.
  std::string membership = std::to_string(page["characters"][0]["id"].get<std::int64_t>());
  EXPECT_EQ(leave(player, id, membership).status, 200u);
  EXPECT_EQ(fetch(gm, id)["characters"], json::array());
  // Only the membership went; the character stays.
  EXPECT_EQ(call(player, "GET", "/frontend/characters/" + hero + ".json").status, 200u);
  // A second leave of the same membership finds nothing, so leaving is not idempotent.
  EXPECT_EQ(leave(player, id, membership).status, 404u);
}

TEST_F(CampaignsTest, IdsAreRandomAndListsAreInCreationOrder) {
  std::string gm = token_for("gm");
  std::set<std::string> ids;
  std::vector<std::string> order;
  // Each campaign is named after its provider. The set catches any repeated id, and the list must
  // keep creation order.
  for (const char* provider : {"dnd5", "daggerheart", "fate", "cosmere", "pathfinder2"}) {
    std::string id = create_campaign(gm, provider, provider)["id"];
    ids.insert(id);
    order.push_back(id);
  }
  // Five distinct ids from five creations; a constant or repeating id would make the set smaller.
  EXPECT_EQ(ids.size(), 5u);
  json listed = call(gm, "GET", "/frontend/campaigns.json").json()["campaigns"];
  ASSERT_EQ(listed.size(), 5u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(listed[i]["id"], order[i]);
}

TEST_F(CampaignsTest, OnlyCharactersOfTheUserAndOfTheSystemJoin) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  std::string stranger = token_for("stranger");
  std::string id = create_campaign(gm, "Heart", "daggerheart")["id"];
  std::string dnd = character(player, "dnd5", "Wrong system");
  std::string theirs = character(stranger, "daggerheart", "Not yours");

  HttpReply wrong_system = call_as(m_port, player, "POST", "/frontend/campaigns/" + id + "/join.json",
                                   json{{"character_id", dnd}}.dump());
  EXPECT_EQ(wrong_system.status, 422u);
  EXPECT_EQ(wrong_system.errors(), std::vector<std::string>{"Only characters of the campaign's game system can join it"});
  EXPECT_EQ(join(player, id, theirs).status, 404u);
  // Twenty-two characters, the length of a character id, but matching no character. This gets the
  // same 404 as another user's character.
  EXPECT_EQ(join(player, id, "AAAAAAAAAAAAAAAAAAAAAA").status, 404u);
  // None of the refused joins left a membership behind.
  EXPECT_EQ(fetch(gm, id)["characters"], json::array());
  // The game master may play too.
  EXPECT_EQ(join(gm, id, character(gm, "daggerheart", "Own")).status, 201u);
}

TEST_F(CampaignsTest, DeletingAndRemovingAreForTheRightPeopleOnly) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  std::string other = token_for("other");
  std::string stranger = token_for("stranger");
  std::string id = create_campaign(gm, "Table", "fate")["id"];
  ASSERT_EQ(join(player, id, character(player, "fate", "P")).status, 201u);
  ASSERT_EQ(join(other, id, character(other, "fate", "O")).status, 201u);
  json members = fetch(gm, id)["characters"];
  ASSERT_EQ(members.size(), 2u);
  // Rows are taken in join order, the player's first and the other's second, which the page is
  // expected to keep.
  std::string player_row = std::to_string(members[0]["id"].get<std::int64_t>());
  std::string other_row = std::to_string(members[1]["id"].get<std::int64_t>());

  // A user unrelated to the campaign gets 404. A member who is not its game master gets 403 with a
  // reason.
  EXPECT_EQ(call(stranger, "DELETE", "/frontend/campaigns/" + id + ".json").status, 404u);
  HttpReply by_player = call(player, "DELETE", "/frontend/campaigns/" + id + ".json");
  EXPECT_EQ(by_player.status, 403u);
  EXPECT_EQ(by_player.errors(), std::vector<std::string>{"Only the campaign's game master can do this"});

  EXPECT_EQ(leave(stranger, id, player_row).status, 404u);
  // A member can remove only their own membership, while the game master can remove anyone's.
  EXPECT_EQ(leave(player, id, other_row).status, 403u);
  EXPECT_EQ(leave(gm, id, other_row).status, 200u);
  EXPECT_EQ(fetch(gm, id)["characters"].size(), 1u);
  // A membership id of another campaign is not found in this one.
  std::string second = create_campaign(gm, "Second", "fate")["id"];
  // player_row still exists in the first campaign, so this 404 comes from the campaign not
  // matching, not from a missing row.
  EXPECT_EQ(leave(gm, second, player_row).status, 404u);

  EXPECT_EQ(call(gm, "DELETE", "/frontend/campaigns/" + id + ".json").status, 200u);
  EXPECT_EQ(call(gm, "GET", "/frontend/campaigns/" + id + ".json").status, 404u);
  // Deleting the campaign also drops it from the remaining member's list.
  EXPECT_EQ(call(player, "GET", "/frontend/campaigns.json").json()["campaigns"], json::array());
  EXPECT_EQ(call(gm, "DELETE", "/frontend/campaigns/" + id + ".json").status, 404u);
}

TEST_F(CampaignsTest, EveryRouteWantsASignedInUserAndAnExistingCampaign) {
  std::string gm = token_for("gm");
  std::string id = create_campaign(gm, "Real", "dnd2024")["id"];
  const std::vector<std::pair<std::string, std::string>> routes = {
      {"GET", "/frontend/campaigns.json"},           {"POST", "/frontend/campaigns.json"},
      {"GET", "/frontend/campaigns/ID.json"},        {"DELETE", "/frontend/campaigns/ID.json"},
      {"GET", "/frontend/campaigns/ID/join.json"},   {"POST", "/frontend/campaigns/ID/join.json"},
      {"DELETE", "/frontend/campaigns/ID/join.json"}};
  auto with_id = [](std::string path, const std::string& campaign) {
    if (auto at = path.find("ID"); at != std::string::npos) path.replace(at, 2, campaign);
    return path;
  };
  for (const auto& [method, path] : routes) {
    // An empty token sends no Authorization header, and the 43-character token was never issued.
    // Both must get 401 with at least one error.
    for (const std::string token : {std::string(), std::string(43, 'x')}) {
      HttpReply reply = call(token, method, with_id(path, id), json::object());
      EXPECT_EQ(reply.status, 401u) << method << ' ' << path;
      EXPECT_FALSE(reply.errors().empty());
    }
    // Routes without a campaign id have no campaign to look up, so only the sign-in check applies
    // to them.
    if (path.find("ID") == std::string::npos) continue;
    // Well-formed but unknown, malformed, and a path-escape attempt.
    for (const std::string missing : {"zzzzzzzzzz", "abc", "..%2F..%2Fx", "'%20OR%201=1"}) {
      std::string target = with_id(path, missing);
      // The leave route reads its membership from the query, so it goes through leave with
      // membership 1. The other routes get a body with a well-formed character id, so only the
      // campaign can be missing.
      HttpReply reply = method == "DELETE" && path.ends_with("join.json")
                            ? leave(gm, missing, "1")
                            : call(gm, method, target, json{{"character_id", "AAAAAAAAAAAAAAAAAAAAAA"}});
      EXPECT_EQ(reply.status, 404u) << method << ' ' << target << ": " << reply.body;
    }
  }
}

// One request body, the status it must get and, when listed, the exact errors in order.
struct BodyCase {
  const char* name;
  std::string body;
  unsigned status;
  std::vector<std::string> errors;  // empty: only that there are some
};

TEST_F(CampaignsTest, CreationRefusesBadBodiesWithReasons) {
  std::string gm = token_for("gm");
  const std::vector<BodyCase> cases = {
      {"malformed JSON", R"({"campaign": {"name": )", 400, {"The request body is not valid JSON"}},
      {"array body", R"([])", 400, {"The request body must be a JSON object"}},
      {"campaign missing", R"({"name": "x", "provider": "dnd5"})", 400, {"Missing field: campaign"}},
      {"campaign a string", R"({"campaign": "x"})", 400, {"Field campaign has a wrong type"}},
      {"members wrong and missing", R"({"campaign": {"name": 5}})", 400,
       {"Field campaign.name has a wrong type", "Missing field: campaign.provider"}},
      {"provider null", R"({"campaign": {"name": "x", "provider": null}})", 400, {"Field campaign.provider has a wrong type"}},
      {"blank name", R"({"campaign": {"name": "   ", "provider": "dnd5"}})", 422,
       {"Campaign's name can't be blank or longer than 100 characters"}},
      {"name too long", json{{"campaign", {{"name", std::string(101, 'n')}, {"provider", "dnd5"}}}}.dump(), 422, {}},
      {"control character", R"({"campaign": {"name": "a\u0000b", "provider": "dnd5"}})", 422, {}},
      {"unknown provider", R"({"campaign": {"name": "x", "provider": "chess"}})", 422, {"Unknown game system"}},
  };
  for (const auto& c : cases) {
    // Raw bodies go through call_as unparsed, so malformed JSON reaches the service exactly as
    // written.
    HttpReply reply = call_as(m_port, gm, "POST", "/frontend/campaigns.json", c.body);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    if (c.errors.empty()) {
      EXPECT_FALSE(reply.errors().empty()) << c.name;
    } else {
      EXPECT_EQ(reply.errors(), c.errors) << c.name;
    }
  }
  // A hundred characters of any script are fine.
  std::string hundred;
  // Each ж is two bytes in UTF-8, so this name is 200 bytes. It still passes the 100-character
  // limit, which therefore counts characters, not bytes.
  for (int i = 0; i < 100; ++i) hundred += "ж";
  EXPECT_EQ(create_campaign(gm, hundred, "dc20")["name"], hundred);
  // Only the one valid campaign exists, so none of the refused bodies created anything.
  EXPECT_EQ(call(gm, "GET", "/frontend/campaigns.json").json()["campaigns"].size(), 1u);

  // The 2 MiB name would also break the 100-character rule, yet the answer is 413. The size check
  // therefore comes before the field checks.
  std::string big = R"({"campaign": {"name": ")" + std::string(2 * 1024 * 1024, 'a') + R"(", "provider": "dnd5"}})";
  EXPECT_EQ(call_as(m_port, gm, "POST", "/frontend/campaigns.json", big).status, 413u);
}

TEST_F(CampaignsTest, JoinAndLeaveRefuseBadInput) {
  std::string gm = token_for("gm");
  std::string id = create_campaign(gm, "Table", "dnd5")["id"];
  const std::string path = "/frontend/campaigns/" + id + "/join.json";
  // Unlike creation, every case here lists its exact errors. An empty body counts as invalid JSON,
  // and an unknown character answers 404 with a Not found error.
  const std::vector<BodyCase> cases = {
      {"malformed JSON", "{", 400, {"The request body is not valid JSON"}},
      {"empty body", "", 400, {"The request body is not valid JSON"}},
      {"character_id missing", "{}", 400, {"Missing field: character_id"}},
      {"character_id a number", R"({"character_id": 12})", 400, {"Field character_id has a wrong type"}},
      {"character_id a list", R"({"character_id": ["a"]})", 400, {"Field character_id has a wrong type"}},
      {"unknown character", R"({"character_id": "nope"})", 404, {"Not found"}},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, gm, "POST", path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.errors(), c.errors) << c.name;
  }
  std::string big = R"({"character_id": ")" + std::string(2 * 1024 * 1024, 'a') + R"("})";
  EXPECT_EQ(call_as(m_port, gm, "POST", path, big).status, 413u);

  // A DELETE with only the platform query and no character_id is a missing field, not a wrong
  // type.
  HttpCall bare{.method = "DELETE", .target = path + k_query, .headers = {{"Authorization", "Bearer " + gm}}};
  HttpReply missing = send(m_port, bare);
  EXPECT_EQ(missing.status, 400u);
  EXPECT_EQ(missing.errors(), std::vector<std::string>{"Missing field: character_id"});
  // Each of these gets the wrong-type error: letters, a sign, zero, trailing junk, an empty value,
  // and a 23-digit number longer than the 19 digits of the signed 64-bit maximum.
  for (const char* membership : {"abc", "-1", "0", "1x", "", "99999999999999999999999"}) {
    HttpReply reply = leave(gm, id, membership);
    EXPECT_EQ(reply.status, 400u) << membership;
    EXPECT_EQ(reply.errors(), std::vector<std::string>{"Field character_id has a wrong type"}) << membership;
  }
}

TEST_F(CampaignsTest, ErrorsSpeakTheUsersLanguage) {
  std::string gm = token_for("gm");
  // The locale is stored on the user through the users route, so later replies to the same token
  // use it.
  ASSERT_EQ(call(gm, "PATCH", "/frontend/users.json", {{"user", {{"locale", "ru"}}}}).status, 200u);
  HttpReply reply = call(gm, "POST", "/frontend/campaigns.json", {{"campaign", {{"name", ""}, {"provider", "dnd5"}}}});
  // The blank-name refusal comes back in Russian instead of the English text checked in the
  // creation test.
  EXPECT_EQ(reply.errors(), std::vector<std::string>{"Название кампании не может быть пустым или длиннее 100 символов"});
}

}  // namespace
}  // namespace tomewright::testing
