/*
 * Tests signed-in sessions on the account fixture. Signing out revokes only the token presented.
 * Every account endpoint refuses a missing, "null" or revoked token with exactly one error and
 * changes nothing. Bodies of about 2 MiB are refused with 413 and stored nothing. Sign-up, sign-in
 * and info replies carry the configured OAuth links and Telegram widget, but never the bot token.
 */
#include "account_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

constexpr const char* k_password = "correct horse battery";

using AccountSessionTest = AccountTest;

TEST_F(AccountSessionTest, SignOutRevokesOnlyThatTokenAtOnce) {
  std::string first = token_for("alice");
  // A second sign-in to the same account gives a second token, independent of the first.
  std::string second = sign_in("alice", k_password).json()["access_token"];
  ASSERT_FALSE(second.empty());

  HttpReply out = call("DELETE", "/frontend/signin.json", first);
  EXPECT_EQ(out.status, 200u) << out.body;
  EXPECT_EQ(call("GET", "/frontend/users/info.json", first).status, 401u);
  // Signing out again with the revoked token is itself refused.
  EXPECT_EQ(call("DELETE", "/frontend/signin.json", first).status, 401u);
  EXPECT_EQ(call("GET", "/frontend/users/info.json", second).status, 200u);
  // Only the second token's row remains for this account.
  EXPECT_EQ(count("SELECT count(*) FROM access_tokens WHERE user_id = ?1", user_id("alice")), 1);
}

TEST_F(AccountSessionTest, EveryAccountEndpointWantsAValidToken) {
  std::string token = token_for("bob");
  ASSERT_EQ(call("DELETE", "/frontend/signin.json", token).status, 200u);
  const std::vector<std::pair<std::string, std::string>> endpoints = {
      {"DELETE", "/frontend/signin.json"},
      {"GET", "/frontend/users/info.json"},
      {"PATCH", "/frontend/users.json"},
      {"DELETE", "/frontend/users.json"},
      {"GET", "/frontend/users/identities.json"},
      {"DELETE", "/frontend/users/identities/1.json"},
      {"GET", "/frontend/users/notifications.json"},
      {"GET", "/frontend/users/notifications/unread.json"},
      {"POST", "/frontend/users/feedbacks.json"},
      {"POST", "/frontend/bots.json"},
  };
  // One body serves every endpoint: a username change for the user endpoints and a value for the
  // others. Because the token is revoked, none of it may take effect, as the checks after the loop
  // show.
  const json body = {{"user", {{"username", "mallory"}}}, {"value", "/roll d6"}};
  for (const auto& [method, path] : endpoints) {
    // The empty string sends no Authorization header, "null" is sent as a literal bearer value,
    // and the third is the token already revoked above.
    for (const std::string& presented : {std::string(), std::string("null"), token}) {
      HttpReply reply = call(method, path, presented, body);
      EXPECT_EQ(reply.status, 401u) << method << ' ' << path << " with '" << presented << "'";
      EXPECT_EQ(reply.errors().size(), 1u) << method << ' ' << path;
    }
  }
  // Nothing of the revoked account changed.
  EXPECT_EQ(user_id("mallory"), 0);
  EXPECT_NE(user_id("bob"), 0);
}

TEST_F(AccountSessionTest, OversizedBodiesAreRefusedBeforeTheyReachAnAccountEndpoint) {
  std::string token = token_for("oscar");
  // About 2 MiB of JSON text; each endpoint below must answer 413 for it, including the one that
  // needs no sign-in.
  const std::string big = R"({"value": ")" + std::string(2 * 1024 * 1024, 'a') + R"("})";
  for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
           {"PATCH", "/frontend/users.json"},
           {"POST", "/frontend/users/feedbacks.json"},
           {"POST", "/frontend/bots.json"},
           {"POST", "/frontend/auth.json"}}) {
    // The raw string is sent with a valid token, so only the body's size can explain the refusal.
    HttpCall c{.method = method, .target = path + k_query,
               .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
               .body = big};
    EXPECT_EQ(send(m_port, c).status, 413u) << method << ' ' << path;
  }
  // No feedback was stored, and the token still works: the refusal neither acted nor ended the
  // session.
  EXPECT_EQ(count("SELECT count(*) FROM feedbacks WHERE user_id = ?1", user_id("oscar")), 0);
  EXPECT_EQ(call("GET", "/frontend/users/info.json", token).status, 200u);
}

TEST_F(AccountSessionTest, SignInAndInfoCarryIdentitiesAndLinkSettings) {
  HttpReply signup = sign_up("carol", k_password);
  ASSERT_EQ(signup.status, 201u);
  const json expected_links = {{"discord", "https://discord.example/oauth"}, {"google", "https://google.example/oauth"}};
  const json expected_widget = {
      {"telegram", {{"bot_name", "TomewrightTestBot"}, {"redirect_url", "https://tomewright.example/users/telegram"}}}};
  // The sign-up reply and a later sign-in reply must carry the same settings and an empty identity
  // list.
  for (const json& facts : {signup.json(), sign_in("carol", k_password).json()}) {
    EXPECT_EQ(facts["oauth_links"], expected_links);
    EXPECT_EQ(facts["oauth_credentials"], expected_widget);
    EXPECT_EQ(facts["identities"], json::array());
    EXPECT_EQ(facts["provider_locales"], json::object());
    EXPECT_TRUE(facts["access_token"].is_string());
  }
  json info = call("GET", "/frontend/users/info.json", signup.json()["access_token"]).json();
  EXPECT_EQ(info["oauth_links"], expected_links);
  // Info describes the account but does not hand out a token.
  EXPECT_FALSE(info.contains("access_token"));
  // The bot token is a secret: it is in no reply.
  for (const std::string& text : {signup.body, info.dump()}) {
    EXPECT_EQ(text.find(k_test_bot_token), std::string::npos);
  }
}

}  // namespace
}  // namespace tomewright::testing
