/*
 * Drives the Telegram sign-in exchange at /frontend/auth.json from end to end through the account
 * fixture. init_data signs a check string the way a client would, and each test posts it and
 * checks the reply, the stored users and later sign-ins. The first two tests cover making an
 * account, finding it again and choosing a free name. The third sends forged, stale and malformed
 * bodies and expects no user rows. The last starts a bare service with no bot token and expects
 * the exchange to be refused.
 */
#include <chrono>

#include "account_fixture.h"
#include "api/telegram_init_data.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// Gives the current Unix time in whole seconds, the unit auth_date carries. It is also init_data's
// default argument, so each call reads the clock afresh.
std::int64_t now_unix() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// What the client sends: the sorted pairs and Telegram's hash. Signed with
// the same code the verifier uses, which the published vectors pin down.
json init_data(const json& user, std::int64_t auth_date = now_unix(), const std::string& token = k_test_bot_token) {
  // Keys appear in sorted order (auth_date, query_id, user), one pair per line. The user goes in
  // as compact JSON, and nlohmann's default object keeps its keys sorted.
  std::string check = "auth_date=" + std::to_string(auth_date) + "\nquery_id=AAH\nuser=" + user.dump();
  return {{"check_string", check}, {"hash", api::sign_check_string(check, token)}};
}

using TelegramSigninTest = AccountTest;

TEST_F(TelegramSigninTest, FirstSignInMakesTheAccountLaterOnesFindIt) {
  const json ann = {{"id", 4242}, {"first_name", "Ann"}, {"username", "ann_tg"}, {"language_code", "ru"}};
  HttpReply first = call("POST", "/frontend/auth.json", "", init_data(ann));
  ASSERT_EQ(first.status, 200u) << first.body;
  json facts = first.json();
  EXPECT_EQ(facts["username"], "ann_tg");
  EXPECT_EQ(facts["locale"], "ru");
  EXPECT_EQ(facts["color_schema"], "light");
  EXPECT_EQ(facts["admin"], false);
  // The identity's uid is the Telegram id as a string, so 4242 becomes "4242".
  ASSERT_EQ(facts["identities"].size(), 1u);
  EXPECT_EQ(facts["identities"][0]["provider"], "telegram");
  EXPECT_EQ(facts["identities"][0]["uid"], "4242");
  std::string token = facts["access_token"];
  // Like every new account it gets its welcome, in its language.
  json listed = call("GET", "/frontend/users/notifications.json", token).json();
  ASSERT_EQ(listed["notifications"].size(), 1u);
  EXPECT_EQ(listed["notifications"][0]["title"], "Добро пожаловать в Tomewright!");

  // A second sign-in with the same Telegram id must reuse the account. A new token is issued, but
  // the users table, counted whole by id >= 0, still holds exactly one row.
  HttpReply again = call("POST", "/frontend/auth.json", "", init_data(ann));
  ASSERT_EQ(again.status, 200u);
  EXPECT_EQ(again.json()["username"], "ann_tg");
  EXPECT_NE(again.json()["access_token"], token);
  EXPECT_EQ(count("SELECT count(*) FROM users WHERE id = ?1", user_id("ann_tg")), 1);
  EXPECT_EQ(count("SELECT count(*) FROM users WHERE id >= ?1", 0), 1);
  // No password was ever set, so none opens the account.
  EXPECT_EQ(sign_in("ann_tg", "").status, 422u);
}

TEST_F(TelegramSigninTest, NewAccountsGetAFreeName) {
  // Claims ann_tg for a password account first, so the first case must fall back to the name plus
  // the Telegram id, ann_tg_1.
  token_for("ann_tg");
  const std::vector<std::pair<json, std::string>> cases = {
      {{{"id", 1}, {"username", "ann_tg"}}, "ann_tg_1"},
      {{{"id", 2}, {"first_name", "José"}, {"language_code", "es-419"}}, "José"},
      {{{"id", 3}}, "telegram_3"},
      {{{"id", 4}, {"username", "bad\nname"}}, "telegram_4"},
  };
  // Each case makes a new account. A free username is kept, and a missing one falls back to
  // first_name. With neither, or with a name holding a line break, the name becomes telegram_ plus
  // the id.
  for (const auto& [user, expected] : cases) {
    HttpReply reply = call("POST", "/frontend/auth.json", "", init_data(user));
    ASSERT_EQ(reply.status, 200u) << reply.body;
    EXPECT_EQ(reply.json()["username"], expected);
  }
  // Signing in again as case 1 finds José's account, whose es-419 language code was stored as the
  // plain locale es.
  EXPECT_EQ(call("GET", "/frontend/users/info.json", call("POST", "/frontend/auth.json", "",
                                                          init_data(cases[1].first)).json()["access_token"])
                .json()["locale"],
            "es");
}

TEST_F(TelegramSigninTest, RefusesForgedStaleAndMalformedData) {
  const json user = {{"id", 7}, {"username", "seven"}};
  // Signed with a token other than the server's, so the hash cannot match.
  json forged = init_data(user, now_unix(), "1234567:OTHER-token");
  // One minute past a day old. auth_date is still signed correctly, so only the age can cause the
  // refusal.
  json stale = init_data(user, now_unix() - 24 * 60 * 60 - 60);
  json swapped = init_data(user);
  // Edits the check string after signing, turning id 7 into 8. The six replaced characters are
  // exactly "id":7, and the hash still belongs to the old text.
  swapped["check_string"] = std::string(swapped["check_string"]).replace(
      std::string(swapped["check_string"]).find("\"id\":7"), 6, "\"id\":8");

  struct Case {
    const char* name;
    std::string body;
    unsigned status;
    std::vector<std::string> errors;
  };
  // Verification failures answer 422 and shape errors answer 400. An empty object reports both
  // missing fields, check_string before hash.
  const std::vector<Case> cases = {
      {"signed with another bot", forged.dump(), 422, {"The Telegram sign-in data could not be verified"}},
      {"another user slipped in", swapped.dump(), 422, {"The Telegram sign-in data could not be verified"}},
      {"a day and a minute old", stale.dump(), 422, {"The Telegram sign-in data has expired, open the app again"}},
      {"no hash", json{{"check_string", forged["check_string"]}}.dump(), 400, {"Missing field: hash"}},
      {"hash a number", json{{"check_string", "a=b"}, {"hash", 5}}.dump(), 400, {"Field hash has a wrong type"}},
      {"not JSON", "check_string=a", 400, {"The request body is not valid JSON"}},
      {"empty object", "{}", 400, {"Missing field: check_string", "Missing field: hash"}},
  };
  for (const Case& c : cases) {
    HttpReply reply = post(std::string("/frontend/auth.json") + k_query, c.body);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.errors(), c.errors) << c.name;
  }
  // No case may create an account, and nothing else in this test does, so the table stays empty.
  EXPECT_EQ(count("SELECT count(*) FROM users WHERE id >= ?1", 0), 0);
}

TEST(TelegramSigninOffTest, WithoutABotTokenTheExchangeIsSwitchedOff) {
  TempDir dir;
  // Port 0 lets the system choose a port, and start returns the one actually bound. No bot token
  // is configured here.
  auto service = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = dir.path()});
  ASSERT_TRUE(service) << service.error();
  auto port = (*service)->start();
  ASSERT_TRUE(port);
  // Signed with an empty token so the body is well formed. The refusal must come from the server
  // lacking a token, not from the data.
  json body = init_data({{"id", 1}}, now_unix(), "");
  HttpReply reply = send(*port, {.method = "POST",
                                 .target = std::string("/frontend/auth.json") + k_query,
                                 .headers = {{"Content-Type", "application/json"}},
                                 .body = body.dump()});
  EXPECT_EQ(reply.status, 422u);
  EXPECT_EQ(reply.errors(), std::vector<std::string>{"Signing in through Telegram is not available on this server"});
  (*service)->stop();
}

}  // namespace
}  // namespace tomewright::testing
