/*
 * Exercises the feedback endpoint through the account fixture: a signed-in user posts text, and
 * the tests read the stored row straight from the database or compare the status and error list
 * returned for bad bodies. Together the two tests pin the trimming rule, the blank and length
 * checks, and the split between malformed requests and invalid values.
 */
#include "account_fixture.h"
#include "store/connection_pool.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using FeedbackTest = AccountTest;

TEST_F(FeedbackTest, StoresTheTrimmedTextForItsAuthor) {
  std::string token = token_for("alice");
  HttpReply reply = call("POST", "/frontend/users/feedbacks.json", token, {{"value", "  Great dice bot!\n"}});
  ASSERT_EQ(reply.status, 201u) << reply.body;
  auto db = m_service->store().acquire();
  auto stmt = db->prepare("SELECT user_id, value FROM feedbacks");
  ASSERT_TRUE(stmt.step());
  EXPECT_EQ(stmt.column_int(0), user_id("alice"));
  EXPECT_EQ(stmt.column_text(1), "Great dice bot!");
  // A second step must find nothing, so one POST stores exactly one row.
  EXPECT_FALSE(stmt.step());
}

TEST_F(FeedbackTest, RefusesEmptyOversizedAndMistypedFeedback) {
  std::string token = token_for("bob");
  std::string longest;
  // Each "ж" is two bytes in UTF-8, so the boundary cases are 10000 and 10001 bytes long while the
  // expected message speaks of 5000 characters.
  for (int i = 0; i < 5000; ++i) longest += "ж";
  const std::vector<std::tuple<const char*, json, unsigned, std::vector<std::string>>> cases = {
      {"empty", {{"value", ""}}, 422, {"Feedback can't be blank"}},
      {"blank", {{"value", " \n\t "}}, 422, {"Feedback can't be blank"}},
      {"5001 characters", {{"value", longest + "!"}}, 422, {"Feedback is too long (maximum is 5000 characters)"}},
      {"missing", json::object(), 400, {"Missing field: value"}},
      {"a number", {{"value", 3}}, 400, {"Field value has a wrong type"}},
      {"null", {{"value", nullptr}}, 400, {"Field value has a wrong type"}},
  };
  // Missing or mistyped fields give 400, and a present string that fails validation gives 422,
  // each with its own message.
  for (const auto& [name, body, status, errors] : cases) {
    HttpReply reply = call("POST", "/frontend/users/feedbacks.json", token, body);
    EXPECT_EQ(reply.status, status) << name << ": " << reply.body;
    EXPECT_EQ(reply.errors(), errors) << name;
  }
  // None of the refused posts may leave a row behind.
  EXPECT_EQ(count("SELECT count(*) FROM feedbacks WHERE user_id = ?1", user_id("bob")), 0);
  // Exactly 5000 characters is accepted, so the limit is inclusive.
  EXPECT_EQ(call("POST", "/frontend/users/feedbacks.json", token, {{"value", longest}}).status, 201u);
}

}  // namespace
}  // namespace tomewright::testing
