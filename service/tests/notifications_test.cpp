/*
 * Tests user notifications: each sign-up gets a welcome notification in the language of its
 * request, and fetching the list returns only the caller's notifications, newest first, and marks
 * them read. Extra notifications are put straight into the store to check ordering and separation
 * between users.
 */
#include "account_fixture.h"
#include "store/connection_pool.h"
#include "store/notifications.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using NotificationsTest = AccountTest;

TEST_F(NotificationsTest, EveryNewAccountIsWelcomedInItsLanguage) {
  std::string english = token_for("alice");
  // The Accept-Language header picks the language of the welcome notification.
  HttpReply spanish = sign_up("beatriz", "correct horse battery", {{"Accept-Language", "es"}});
  ASSERT_EQ(spanish.status, 201u);
  // Alice has one unread notification, her welcome.
  EXPECT_EQ(call("GET", "/frontend/users/notifications/unread.json", english).json()["unread"], 1);
  json list = call("GET", "/frontend/users/notifications.json", spanish.json()["access_token"]).json();
  ASSERT_EQ(list["notifications"].size(), 1u);
  // The welcome title is in Spanish, following the sign-up header.
  EXPECT_EQ(list["notifications"][0]["title"], "¡Bienvenido a Tomewright!");
  EXPECT_EQ(list["notifications"][0]["read"], false);
}

TEST_F(NotificationsTest, TheListShowsOwnNotificationsNewestFirstAndMarksThemRead) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  {
    // The block ends db's lifetime before the HTTP calls below.
    auto db = m_service->store().acquire();
    store::insert_notification(*db, user_id("alice"), "Update", "New <b>sheets</b>");
    store::insert_notification(*db, user_id("bob"), "Bob's", "Not for Alice");
  }
  json first = call("GET", "/frontend/users/notifications.json", alice).json();
  ASSERT_EQ(first["notifications"].size(), 2u);
  const json& newest = first["notifications"][0];
  EXPECT_EQ(newest["title"], "Update");
  // The value is returned as stored, with its HTML left as it is.
  EXPECT_EQ(newest["value"], "New <b>sheets</b>");
  EXPECT_EQ(newest["read"], false);
  // created_at is text ending in " UTC".
  EXPECT_TRUE(std::string(newest["created_at"]).ends_with(" UTC")) << newest["created_at"];
  // Alice's welcome is older, so it comes second.
  EXPECT_EQ(first["notifications"][1]["title"], "Welcome to Tomewright!");

  // Reading the list marked both notifications read, so none remain unread.
  EXPECT_EQ(call("GET", "/frontend/users/notifications/unread.json", alice).json()["unread"], 0);
  json second = call("GET", "/frontend/users/notifications.json", alice).json();
  ASSERT_EQ(second["notifications"].size(), 2u);
  EXPECT_EQ(second["notifications"][0]["read"], true);
  // Bob's stay unread.
  EXPECT_EQ(call("GET", "/frontend/users/notifications/unread.json", bob).json()["unread"], 2);
}

}  // namespace
}  // namespace tomewright::testing
