/*
 * Tests sign-up, sign-in and the info and unread-count endpoints against a fresh service. Names
 * match regardless of case and surrounding spaces, but keep their stored spelling. Sign-up rules
 * report every problem at once with 422. Length limits count characters and include their bounds.
 * Failed sign-ins get one message whatever the cause, in the asker's language. The request
 * language sets a new account's locale. Malformed or unknown tokens get 401. The data files hold
 * neither the password nor the token.
 */
#include <fstream>
#include <iterator>

#include "service_fixture.h"
#include "store/connection_pool.h"
#include "store/notifications.h"

namespace tomewright::testing {
namespace {

constexpr const char* k_password = "correct horse battery";
// These targets carry the platform and version query themselves.
const std::string k_unread = "/frontend/users/notifications/unread.json?platform=web&version=0.4.36";
const std::string k_info = "/frontend/users/info.json?platform=web&version=0.4.36";

using AccountsTest = ServiceTest;

TEST_F(AccountsTest, SignUpSignInThenReadInfoAndUnreadCount) {
  HttpReply signup = sign_up("Alice", k_password);
  ASSERT_EQ(signup.status, 201u) << signup.body;
  EXPECT_EQ(signup.header("content-type"), "application/json; charset=utf-8");
  auto created = signup.json();
  EXPECT_EQ(created["username"], "Alice");
  EXPECT_EQ(created["locale"], "en");
  EXPECT_EQ(created["admin"], false);
  EXPECT_EQ(created["color_schema"], "light");
  ASSERT_TRUE(created["access_token"].is_string());

  // Another case and stray spaces still find the account; the stored spelling is kept.
  HttpReply signin = sign_in("  ALICE ", k_password);
  ASSERT_EQ(signin.status, 200u) << signin.body;
  auto session = signin.json();
  EXPECT_EQ(session["username"], "Alice");
  std::string token = session["access_token"];
  // Signing in issues a new token instead of returning the sign-up one.
  EXPECT_NE(token, created["access_token"].get<std::string>());

  HttpReply info = get_as(token, k_info);
  ASSERT_EQ(info.status, 200u) << info.body;
  // With no account settings configured, the links and credentials are empty objects.
  EXPECT_EQ(info.json(), nlohmann::json::parse(R"({"username":"Alice","locale":"en","admin":false,
      "color_schema":"light","provider_locales":{},"identities":[],"oauth_links":{},"oauth_credentials":{}})"));
  // The sign-up token keeps working beside the sign-in one.
  EXPECT_EQ(get_as(created["access_token"], k_info).status, 200u);

  HttpReply unread = get_as(token, k_unread);
  ASSERT_EQ(unread.status, 200u);
  EXPECT_EQ(unread.json(), nlohmann::json({{"unread", 1}}));  // the welcome notification
}

TEST_F(AccountsTest, UnreadCountsOnlyTheUsersOwnUnreadNotifications) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  {
    auto db = m_service->store().acquire();
    // Looks up a user's id by name. It uses EXPECT_TRUE because gtest's ASSERT macros only work in
    // functions returning void, and this lambda returns the id.
    auto user_id = [&](const char* name) {
      auto stmt = db->prepare("SELECT id FROM users WHERE username = ?1");
      stmt.bind(1, std::string_view(name));
      EXPECT_TRUE(stmt.step());
      return stmt.column_int(0);
    };
    std::int64_t alice_id = user_id("alice");
    store::insert_notification(*db, alice_id, "Welcome", "Hello");
    std::int64_t read_id = store::insert_notification(*db, alice_id, "Old", "Seen");
    store::insert_notification(*db, user_id("bob"), "Other", "Not Alice's");
    // Alice now has three notifications (welcome, "Welcome", "Old"), and "Old" is marked read, so
    // two are unread. Bob has his welcome plus "Other", which is also two.
    db->prepare("UPDATE notifications SET read = 1 WHERE id = ?1").bind(1, read_id).run();
  }
  // Each also has its unread welcome notification.
  EXPECT_EQ(get_as(alice, k_unread).json()["unread"], 2);
  EXPECT_EQ(get_as(bob, k_unread).json()["unread"], 2);
}

struct SignUpCase {
  const char* name;
  std::string username;
  std::string password;
  std::string confirmation;
  std::vector<std::string> errors;
};

TEST_F(AccountsTest, SignUpRulesAnswer422WithEveryProblem) {
  ASSERT_EQ(sign_up("Taken", k_password).status, 201u);
  // A Cyrillic account is made as well, so the "иВАН" case checks that case-insensitive matching
  // reaches beyond ASCII.
  ASSERT_EQ(sign_up("Иван", k_password).status, 201u);
  const std::vector<SignUpCase> cases = {
      {"same name, other case", "TAKEN", k_password, k_password, {"Username has already been taken"}},
      {"Cyrillic name, other case", "иВАН", k_password, k_password, {"Username has already been taken"}},
      {"padded name", "  taken  ", k_password, k_password, {"Username has already been taken"}},
      {"blank name", "   ", k_password, k_password, {"Username can't be blank"}},
      {"empty name", "", k_password, k_password, {"Username can't be blank"}},
      {"51 characters", std::string(51, 'x'), k_password, k_password,
       {"Username is too long (maximum is 50 characters)"}},
      {"control character", "bad\nname", k_password, k_password,
       {"Username contains characters that are not allowed"}},
      {"9-character password", "newuser", "123456789", "123456789",
       {"Password is too short (minimum is 10 characters)"}},
      // 9 characters but 18 bytes: the rule counts characters.
      {"9 Cyrillic characters", "newuser", "пароль123", "пароль123",
       {"Password is too short (minimum is 10 characters)"}},
      {"257-character password", "newuser", std::string(257, 'p'), std::string(257, 'p'),
       {"Password is too long (maximum is 256 characters)"}},
      {"mismatching confirmation", "newuser", k_password, "correct horse battery!",
       {"Password confirmation doesn't match the password"}},
      {"several problems at once", "", "short", "other",
       {"Username can't be blank", "Password is too short (minimum is 10 characters)",
        "Password confirmation doesn't match the password"}},
  };
  for (const auto& c : cases) {
    nlohmann::json body = {
        {"user", {{"username", c.username}, {"password", c.password}, {"password_confirmation", c.confirmation}}},
        {"platform", nullptr}};
    HttpReply reply = post("/frontend/signup.json", body.dump());
    EXPECT_EQ(reply.status, 422u) << c.name << ": " << reply.body;
    // The errors compare as an ordered list: username, then password length, then confirmation, as
    // the last case shows.
    EXPECT_EQ(reply.errors(), c.errors) << c.name;
  }
  // None of the refused sign-ups created an account.
  auto db = m_service->store().acquire();
  auto count = db->prepare("SELECT count(*) FROM users");
  ASSERT_TRUE(count.step());
  // Only "Taken" and "Иван" exist.
  EXPECT_EQ(count.column_int(0), 2);
}

TEST_F(AccountsTest, LimitsAreInclusive) {
  // 50 Cyrillic letters are 100 bytes: the limit counts characters.
  std::string fifty;
  for (int i = 0; i < 50; ++i) fifty += "ж";
  EXPECT_EQ(sign_up(fifty, "0123456789").status, 201u);
  // Ten two-byte "ё" characters: exactly the 10-character minimum, though 20 bytes.
  EXPECT_EQ(sign_up("tenchars", "ёёёёёёёёёё").status, 201u);
  // The 50-character name also works for sign-in, not only sign-up.
  EXPECT_EQ(sign_in(fifty, "0123456789").status, 200u);
}

TEST_F(AccountsTest, WrongPasswordAndUnknownUserGetTheSameMessage) {
  ASSERT_EQ(sign_up("carol", k_password).status, 201u);
  HttpReply wrong_password = sign_in("carol", "not the password");
  HttpReply unknown_user = sign_in("nobody", k_password);
  // An empty name and password get the same sign-in message, not blank-field errors.
  HttpReply empty = sign_in("", "");
  for (const HttpReply* reply : {&wrong_password, &unknown_user, &empty}) {
    EXPECT_EQ(reply->status, 422u) << reply->body;
    EXPECT_EQ(reply->errors(), std::vector<std::string>{"Wrong username or password"});
  }
  // In the asker's language, never the account's: that too would tell that it exists.
  HttpReply russian = sign_in("carol", "not the password", {{"Accept-Language", "ru-RU,ru;q=0.9,en;q=0.5"}});
  EXPECT_EQ(russian.errors(), std::vector<std::string>{"Неверное имя пользователя или пароль"});
}

TEST_F(AccountsTest, NewAccountTakesTheRequestLanguage) {
  HttpReply reply = sign_up("dolores", k_password, {{"Accept-Language", "es-ES,es;q=0.9"}});
  ASSERT_EQ(reply.status, 201u);
  // "es-ES" becomes the account locale "es", and it persists into info.
  EXPECT_EQ(reply.json()["locale"], "es");
  EXPECT_EQ(get_as(reply.json()["access_token"], k_info).json()["locale"], "es");
  // "de-DE" is not one of the languages, so the new account falls back to "en".
  EXPECT_EQ(sign_up("erin", k_password, {{"Accept-Language", "de-DE"}}).json()["locale"], "en");
}

TEST_F(AccountsTest, AuthenticatedEndpointsRefuseMissingOrUnknownTokens) {
  std::string token = token_for("frank");
  std::string forged = token;
  // Changes only the first character, so the forged token keeps the real token's length and form.
  forged[0] = forged[0] == 'A' ? 'B' : 'A';
  const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
      {"no header", std::nullopt},
      {"null token", "Bearer null"},
      {"empty token", "Bearer "},
      {"other scheme", "Basic " + token},
      {"no scheme", token},
      {"unknown token", "Bearer " + forged},
      {"token too long", "Bearer " + token + "A"},
  };
  for (const std::string& target : {k_info, k_unread}) {
    for (const auto& [name, header] : cases) {
      std::vector<std::pair<std::string, std::string>> headers;
      if (header) headers.emplace_back("Authorization", *header);
      HttpReply reply = get(target, headers);
      EXPECT_EQ(reply.status, 401u) << target << ", " << name;
      EXPECT_EQ(reply.errors().size(), 1u) << target << ", " << name;
    }
  }
  HttpReply lower_case_scheme = get(k_info, {{"Authorization", "bearer " + token}});
  // The scheme name is matched without regard to case: "bearer" is accepted.
  EXPECT_EQ(lower_case_scheme.status, 200u);
}

TEST_F(AccountsTest, StoresOnlyAPasswordHashAndTokenDigests) {
  std::string token = token_for("grace", "a rather secret passphrase");
  {
    auto db = m_service->store().acquire();
    auto stmt = db->prepare("SELECT password_hash FROM users");
    ASSERT_TRUE(stmt.step());
    // The stored hash is an Argon2id hash in its standard encoded form, which starts with
    // "$argon2id$".
    EXPECT_TRUE(stmt.column_text(0).starts_with("$argon2id$")) << stmt.column_text(0);
  }
  stop();  // checkpoints the write-ahead log into the main file
  std::string everything;
  // Reads every file in the data directory as raw bytes, the database and any files beside it
  // alike.
  for (const auto& entry : std::filesystem::directory_iterator(m_data)) {
    std::ifstream in(entry.path(), std::ios::binary);
    everything.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_NE(everything.find("grace"), std::string::npos);  // the files were read at all
  EXPECT_EQ(everything.find("a rather secret passphrase"), std::string::npos);
  // Neither the passphrase nor the raw token appears anywhere in the files, so the token can only
  // be stored in some other form.
  EXPECT_EQ(everything.find(token), std::string::npos);
}

}  // namespace
}  // namespace tomewright::testing
