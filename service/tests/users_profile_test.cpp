/*
 * Exercises the profile endpoints under /frontend/users through the account fixture: editing with
 * PATCH, changing the password, deleting the account, and listing or removing linked identities.
 * Each test makes its accounts with token_for, calls the API as their owners, and checks both the
 * replies and what the store holds afterwards. Some tests read or write the database directly to
 * reach a state the API does not offer, such as an identity row or an empty password hash. Refused
 * requests are expected to change nothing.
 */
#include "account_fixture.h"
#include "store/connection_pool.h"
#include "store/identities.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// Sign-in checks below use this password for accounts made by token_for, so it must equal the
// password the fixture gives them.
constexpr const char* k_password = "correct horse battery";

using UsersProfileTest = AccountTest;

TEST_F(UsersProfileTest, ChangesOnlyWhatIsSentAndAnswersTheNewFacts) {
  std::string token = token_for("Alice");
  // Only color_schema and locale are sent, yet the reply carries all the facts, so the username
  // shows up unchanged.
  HttpReply scheme = call("PATCH", "/frontend/users.json", token, {{"user", {{"color_schema", "dark"}, {"locale", "en"}}}});
  ASSERT_EQ(scheme.status, 200u) << scheme.body;
  EXPECT_EQ(scheme.json()["color_schema"], "dark");
  EXPECT_EQ(scheme.json()["username"], "Alice");

  HttpReply more = call("PATCH", "/frontend/users.json", token,
                        {{"user",
                          {{"username", "  Alicia "},
                           {"locale", "ru"},
                           {"color_schema", "dark"},
                           {"provider_locales", {{"daggerheart", "ru-DHM"}, {"dnd5", "ru"}}}}}});
  ASSERT_EQ(more.status, 200u) << more.body;
  json info = call("GET", "/frontend/users/info.json", token).json();
  // The spaces around the sent name were trimmed.
  EXPECT_EQ(info["username"], "Alicia");
  EXPECT_EQ(info["locale"], "ru");
  EXPECT_EQ(info["color_schema"], "dark");
  EXPECT_EQ(info["provider_locales"], json({{"daggerheart", "ru-DHM"}, {"dnd5", "ru"}}));
  // The new name signs in; the old one no longer does; the password did not change.
  EXPECT_EQ(sign_in("alicia", k_password).status, 200u);
  EXPECT_EQ(sign_in("Alice", k_password).status, 422u);

  // The whole variant map is replaced, so a variant can be dropped.
  ASSERT_EQ(call("PATCH", "/frontend/users.json", token, {{"user", {{"provider_locales", json::object()}}}}).status,
            200u);
  EXPECT_EQ(call("GET", "/frontend/users/info.json", token).json()["provider_locales"], json::object());
  // A name differing only in case is the user's own, not taken.
  EXPECT_EQ(call("PATCH", "/frontend/users.json", token, {{"user", {{"username", "ALICIA"}}}}).status, 200u);
}

TEST_F(UsersProfileTest, RefusesBadValuesWithEveryProblemAndChangesNothing) {
  std::string token = token_for("bob");
  // A second account owns Taken, so the first case clashes with it through case folding.
  token_for("Taken");
  struct Case {
    const char* name;
    json user;
    unsigned status;
    std::vector<std::string> errors;
  };
  // Value problems answer 422 and shape problems answer 400. When several values are wrong, every
  // message comes back, in the order these cases expect.
  const std::vector<Case> cases = {
      {"taken name, other case", {{"username", "taken"}}, 422, {"Username has already been taken"}},
      {"blank name", {{"username", "  "}}, 422, {"Username can't be blank"}},
      {"unknown locale", {{"locale", "de"}}, 422, {"Locale must be one of en, ru, es"}},
      {"variant as locale", {{"locale", "ru-DHM"}}, 422, {"Locale must be one of en, ru, es"}},
      {"unknown scheme", {{"color_schema", "blue"}}, 422, {"Color schema must be light or dark"}},
      {"variant of another system", {{"provider_locales", {{"dnd5", "ru-DHM"}}}}, 422,
       {"There is no such translation for dnd5"}},
      {"unknown system", {{"provider_locales", {{"chess", "ru"}}}}, 422, {"There is no such translation for chess"}},
      {"variant not a string", {{"provider_locales", {{"daggerheart", 1}}}}, 422,
       {"There is no such translation for daggerheart"}},
      {"short password", {{"password", "short"}, {"password_confirmation", "short"}}, 422,
       {"Password is too short (minimum is 10 characters)"}},
      {"mismatched confirmation", {{"password", "long enough 1"}, {"password_confirmation", "long enough 2"}}, 422,
       {"Password confirmation doesn't match the password"}},
      {"several at once", {{"locale", "xx"}, {"color_schema", "x"}}, 422,
       {"Locale must be one of en, ru, es", "Color schema must be light or dark"}},
      {"password without confirmation", {{"password", "long enough 1"}}, 400,
       {"Missing field: user.password_confirmation"}},
      {"name a number", {{"username", 5}}, 400, {"Field user.username has a wrong type"}},
      {"variants a list", {{"provider_locales", json::array()}}, 400, {"Field user.provider_locales has a wrong type"}},
  };
  for (const Case& c : cases) {
    HttpReply reply = call("PATCH", "/frontend/users.json", token, {{"user", c.user}});
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.errors(), c.errors) << c.name;
  }
  // These bodies go out through send, so the body text is exactly as written, malformed JSON
  // included. Each must be refused with 400.
  for (const auto& [name, body] : std::vector<std::pair<const char*, std::string>>{
           {"no user", "{}"}, {"user a string", R"({"user":"bob"})"}, {"not JSON", "{user:"}, {"a list", "[]"}}) {
    HttpCall c{.method = "PATCH", .target = std::string("/frontend/users.json") + k_query,
               .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
               .body = body};
    EXPECT_EQ(send(m_port, c).status, 400u) << name;
  }
  // After every refusal above, the account still has its original name, locale, scheme and
  // password.
  json info = call("GET", "/frontend/users/info.json", token).json();
  EXPECT_EQ(info["username"], "bob");
  EXPECT_EQ(info["locale"], "en");
  EXPECT_EQ(info["color_schema"], "light");
  EXPECT_EQ(sign_in("bob", k_password).status, 200u);
}

TEST_F(UsersProfileTest, NewPasswordSignsOutEveryOtherDevice) {
  std::string here = token_for("carol");
  // A second sign-in gives a second token, which stands for another device.
  std::string elsewhere = sign_in("carol", k_password).json()["access_token"];
  HttpReply reply = call("PATCH", "/frontend/users.json", here,
                         {{"user",
                           {{"password", "a brand new secret"},
                            {"password_confirmation", "a brand new secret"},
                            {"current_password", k_password}}}});
  ASSERT_EQ(reply.status, 200u) << reply.body;
  EXPECT_EQ(sign_in("carol", k_password).status, 422u);
  EXPECT_EQ(sign_in("carol", "a brand new secret").status, 200u);
  // The token that made the change stays valid while the other one is revoked.
  EXPECT_EQ(call("GET", "/frontend/users/info.json", here).status, 200u);
  EXPECT_EQ(call("GET", "/frontend/users/info.json", elsewhere).status, 401u);
}

TEST_F(UsersProfileTest, ANewPasswordWantsTheCurrentOneUnlessTheAccountNeverHadOne) {
  std::string token = token_for("dave");
  std::string elsewhere = sign_in("dave", k_password).json()["access_token"];
  const json fresh = {{"password", "a brand new secret"}, {"password_confirmation", "a brand new secret"}};
  struct Case {
    const char* name;
    json current;
  };
  // nullptr here means the field is left out of the request, not sent as null.
  const Case refused[] = {{"no current password", nullptr}, {"wrong current password", "not my password"},
                          {"empty current password", ""}};
  for (const Case& c : refused) {
    json user = fresh;
    if (!c.current.is_null()) user["current_password"] = c.current;
    HttpReply reply = call("PATCH", "/frontend/users.json", token, {{"user", user}});
    EXPECT_EQ(reply.status, 422u) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.errors(), std::vector<std::string>{"Current password is wrong"}) << c.name;
  }
  // Nothing changed and nobody was signed out.
  EXPECT_EQ(sign_in("dave", k_password).status, 200u);
  EXPECT_EQ(call("GET", "/frontend/users/info.json", elsewhere).status, 200u);
  // Other changes never needed it.
  EXPECT_EQ(call("PATCH", "/frontend/users.json", token, {{"user", {{"color_schema", "dark"}}}}).status, 200u);

  // An account made through Telegram has no password to give.
  {
    auto db = m_service->store().acquire();
    // Writes an empty hash straight into the store, giving dave the state a Telegram-made account
    // has.
    auto stmt = db->prepare("UPDATE users SET password_hash = '' WHERE id = ?1");
    stmt.bind(1, user_id("dave"));
    stmt.run();
  }
  // With no stored password, the change succeeds without current_password.
  EXPECT_EQ(call("PATCH", "/frontend/users.json", token, {{"user", fresh}}).status, 200u);
  EXPECT_EQ(sign_in("dave", "a brand new secret").status, 200u);
}

TEST_F(UsersProfileTest, DeletingTheAccountRemovesEverythingItOwnsAndNothingElse) {
  std::string token = token_for("dave");
  std::string other = token_for("erin");
  std::int64_t dave = user_id("dave");
  std::int64_t erin = user_id("erin");
  // Both users leave feedback, so the check below can show that only dave's is removed.
  ASSERT_EQ(call("POST", "/frontend/users/feedbacks.json", token, {{"value", "Nice"}}).status, 201u);
  ASSERT_EQ(call("POST", "/frontend/users/feedbacks.json", other, {{"value", "Nice too"}}).status, 201u);
  {
    auto db = m_service->store().acquire();
    // Adds an identity directly, so the identities table has a row of dave's for the deletion to
    // clear.
    store::insert_identity(*db, dave, "telegram", "555");
  }

  HttpReply reply = call("DELETE", "/frontend/users.json", token);
  ASSERT_EQ(reply.status, 200u) << reply.body;
  EXPECT_EQ(call("GET", "/frontend/users/info.json", token).status, 401u);
  EXPECT_EQ(sign_in("dave", k_password).status, 422u);
  // The name is free again.
  EXPECT_EQ(sign_up("dave", k_password).status, 201u);

  // Every table that points at users, today's and those added later, must
  // let go of a removed account.
  auto db = m_service->store().acquire();
  auto tables = db->prepare(
      "SELECT m.name FROM sqlite_master m JOIN pragma_table_info(m.name) c "
      "WHERE m.type = 'table' AND c.name = 'user_id'");
  int checked = 0;
  while (tables.step()) {
    std::string table = tables.column_text(0);
    // The name comes from the schema itself, not from any request.
    auto rows = db->prepare("SELECT count(*) FROM \"" + table + "\" WHERE user_id = ?1");
    rows.bind(1, dave);
    ASSERT_TRUE(rows.step());
    // Only rows carrying the deleted account's id are counted. The account signed up again under
    // the same name is a separate user row.
    EXPECT_EQ(rows.column_int(0), 0) << table;
    ++checked;
  }
  EXPECT_GE(checked, 4);  // access tokens, notifications, identities, feedback at least
  auto erins = db->prepare("SELECT count(*) FROM feedbacks WHERE user_id = ?1");
  erins.bind(1, erin);
  ASSERT_TRUE(erins.step());
  // Erin's feedback must survive, showing that deletion is limited to the owner's rows.
  EXPECT_EQ(erins.column_int(0), 1);
}

TEST_F(UsersProfileTest, IdentitiesAreListedAndRemovedOnlyByTheirOwner) {
  std::string token = token_for("frank");
  std::string other = token_for("grace");
  std::int64_t mine = 0;
  std::int64_t theirs = 0;
  {
    auto db = m_service->store().acquire();
    mine = store::insert_identity(*db, user_id("frank"), "google", "g-1");
    store::insert_identity(*db, user_id("frank"), "telegram", "77");
    theirs = store::insert_identity(*db, user_id("grace"), "discord", "d-1");
  }
  json listed = call("GET", "/frontend/users/identities.json", token).json();
  // The list is expected in id order, with the telegram identity at mine + 1, the id right after
  // the google row inserted just before it.
  EXPECT_EQ(listed["identities"], json::parse(R"([{"id":)" + std::to_string(mine) +
                                              R"(,"provider":"google","uid":"g-1"},{"id":)" +
                                              std::to_string(mine + 1) + R"(,"provider":"telegram","uid":"77"}])"));
  EXPECT_EQ(call("GET", "/frontend/users/info.json", token).json()["identities"], listed["identities"]);

  // Another user's identity, ids that never exist, text, and a number beyond 64 bits all answer
  // the same 404.
  for (const std::string& id : {std::to_string(theirs), std::string("0"), std::string("-1"), std::string("abc"),
                                std::string("99999999999999999999")}) {
    EXPECT_EQ(call("DELETE", "/frontend/users/identities/" + id + ".json", token).status, 404u) << id;
  }
  // Grace's identity is still there after frank's attempts.
  EXPECT_EQ(call("GET", "/frontend/users/identities.json", other).json()["identities"].size(), 1u);

  EXPECT_EQ(call("DELETE", "/frontend/users/identities/" + std::to_string(mine) + ".json", token).status, 200u);
  // Deleting the same id a second time finds nothing, so it answers 404 rather than success.
  EXPECT_EQ(call("DELETE", "/frontend/users/identities/" + std::to_string(mine) + ".json", token).status, 404u);
  EXPECT_EQ(call("GET", "/frontend/users/identities.json", token).json()["identities"].size(), 1u);
}

}  // namespace
}  // namespace tomewright::testing
