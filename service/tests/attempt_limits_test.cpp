// Guessing passwords, making accounts in bulk and tokens left lying around.
#include <atomic>
#include <thread>

#include "account_fixture.h"
#include "api/attempt_limits.h"
#include "crypto/tokens.h"
#include "store/access_tokens.h"
#include "store/connection_pool.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* k_password = "correct horse battery";
const std::string k_info = std::string("/frontend/users/info.json") + k_query;

// The wait a refusal names counts down from the first attempt of the window, so
// a slow machine may see a second less than the window: the refusal must name
// a wait within the window, in the reply's language, and the same wait in
// Retry-After.
void expect_held_back(const HttpReply& held, const std::string& before, const std::string& after, int longest) {
  ASSERT_EQ(held.status, 429u) << held.body;
  ASSERT_EQ(held.errors().size(), 1u) << held.body;
  const std::string text = held.errors()[0];
  ASSERT_TRUE(text.starts_with(before) && text.ends_with(after)) << text;
  std::string number = text.substr(before.size(), text.size() - before.size() - after.size());
  int seconds = std::stoi(number);
  EXPECT_GE(seconds, 1) << text;
  EXPECT_LE(seconds, longest) << text;
  EXPECT_EQ(held.header("retry-after"), number);
}

// The service with limits small and quick enough to run into and wait out.
class AttemptLimitsTest : public ServiceTest {
protected:
  void SetUp() override {}

  void start_with(api::AttemptRules rules) {
    auto service = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = m_data, .attempts = rules});
    ASSERT_TRUE(service) << service.error();
    m_service = std::move(*service);
    auto port = m_service->start();
    ASSERT_TRUE(port) << port.error();
    m_port = *port;
  }
};

TEST_F(AttemptLimitsTest, GuessingOneNamesPasswordIsHeldBackUntilTheWindowPasses) {
  start_with({.sign_in_per_name = {3, 1500ms}, .sign_in_per_address = {100, 1s}});
  token_for("victim");
  token_for("bystander");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sign_in("victim", "guess " + std::to_string(i)).status, 422u);

  // Held back, even the right password: a 200 would tell the guesser.
  for (const auto& [password, language, text] :
       {std::tuple{"wrong again", "en", "Too many attempts. Try again in "},
        std::tuple{k_password, "ru", "Слишком много попыток. Попробуйте снова через "},
        std::tuple{k_password, "es", "Demasiados intentos. Vuelve a intentarlo dentro de "}}) {
    HttpReply held = sign_in("VICTIM", password, {{"Accept-Language", language}});
    expect_held_back(held, text, std::string(language) == "en" ? " s" : std::string(language) == "ru" ? " с" : " s", 2);
  }
  // Another name from the same address is not held back.
  EXPECT_EQ(sign_in("bystander", k_password).status, 200u);

  std::this_thread::sleep_for(1600ms);
  EXPECT_EQ(sign_in("victim", k_password).status, 200u);
}

TEST_F(AttemptLimitsTest, OneAddressGuessingManyNamesIsHeldBack) {
  start_with({.sign_in_per_name = {100, 1s}, .sign_in_per_address = {4, 60s}});
  token_for("alice");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sign_in("name" + std::to_string(i), "guess").status, 422u);
  expect_held_back(sign_in("alice", k_password), "Too many attempts. Try again in ", " s", 60);
}

TEST_F(AttemptLimitsTest, RightPasswordsDoNotCountAndGuessesSentAtOnceAllDo) {
  start_with({.sign_in_per_name = {5, 60s}, .sign_in_per_address = {100, 1s}});
  token_for("erin");
  for (int i = 0; i < 8; ++i) ASSERT_EQ(sign_in("erin", k_password).status, 200u) << i;
  // Twenty guesses in parallel: the check happens before the slow hash, so
  // they cannot all slip through before the first is counted.
  std::vector<std::thread> guessers;
  std::atomic<int> refused = 0;
  for (int i = 0; i < 20; ++i) {
    guessers.emplace_back([&, i] {
      if (sign_in("erin", "guess " + std::to_string(i)).status == 429u) ++refused;
    });
  }
  for (auto& guesser : guessers) guesser.join();
  EXPECT_EQ(refused.load(), 15);
}

TEST_F(AttemptLimitsTest, SignUpsFromOneAddressAreLimited) {
  start_with({.sign_up_per_address = {3, 60s}});
  token_for("one");
  // A refused sign-up makes no account and costs nothing.
  EXPECT_EQ(sign_up("ONE", k_password).status, 422u);
  EXPECT_EQ(sign_up("x", "short").status, 422u);
  token_for("two");
  token_for("three");
  expect_held_back(sign_up("four", k_password), "Too many attempts. Try again in ", " s", 60);
  EXPECT_EQ(sign_in("four", k_password).status, 422u);
}

TEST_F(AttemptLimitsTest, ATokenExpiresAfterItsIdleLifetimeAndUseKeepsItAlive) {
  start_with({});
  std::string idle = token_for("idle");
  std::string busy = sign_in("idle", k_password).json()["access_token"];
  auto age = [&](std::int64_t seconds) {
    auto db = m_service->store().acquire();
    db->exec_script(("UPDATE access_tokens SET used_at = used_at - " + std::to_string(seconds)).c_str());
  };
  auto used_ago = [&](const std::string& token) {
    auto db = m_service->store().acquire();
    auto stmt = db->prepare("SELECT CAST(strftime('%s', 'now') AS INTEGER) - used_at FROM access_tokens "
                            "WHERE token_digest = ?1");
    stmt.bind_blob(1, crypto::token_digest(token));
    return stmt.step() ? stmt.column_int(0) : -1;
  };
  const std::int64_t day = 24 * 60 * 60;
  const std::int64_t lifetime = store::k_token_idle_lifetime.count();

  age(lifetime - day);
  // Used within its lifetime: it works, and counts from now again.
  EXPECT_EQ(get_as(busy, k_info).status, 200u);
  EXPECT_LT(used_ago(busy), 60);
  EXPECT_GE(used_ago(idle), lifetime - day);

  age(2 * day);
  HttpReply expired = get_as(idle, k_info);
  EXPECT_EQ(expired.status, 401u);
  EXPECT_EQ(expired.errors(), std::vector<std::string>{"You are not signed in or your session has expired"});
  EXPECT_EQ(used_ago(idle), -1) << "an expired token is deleted";
  EXPECT_EQ(get_as(busy, k_info).status, 200u);
}

}  // namespace
}  // namespace tomewright::testing
