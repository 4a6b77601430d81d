/*
 * Starts the service on a free port with two OAuth links, a Telegram widget and a test bot token,
 * and gives tests a JSON caller plus two direct database reads. call() appends the platform and
 * version query to every path.
 */
#include "account_fixture.h"

#include "store/connection_pool.h"

namespace tomewright::testing {

void AccountTest::SetUp() {
  api::AccountSettings accounts;
  accounts.oauth_links = {{"discord", "https://discord.example/oauth"}, {"google", "https://google.example/oauth"}};
  accounts.telegram_widget = api::TelegramWidget{"TomewrightTestBot", "https://tomewright.example/users/telegram"};
  accounts.telegram_bot_token = k_test_bot_token;
  auto service =
      app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = m_data, .accounts = std::move(accounts)});
  ASSERT_TRUE(service) << service.error();
  m_service = std::move(*service);
  auto port = m_service->start();
  ASSERT_TRUE(port) << port.error();
  m_port = *port;
}

HttpReply AccountTest::call(const std::string& method, const std::string& path, const std::string& token,
                            const nlohmann::json& body) {
  HttpCall c{.method = method, .target = path + k_query};
  c.headers.emplace_back("Content-Type", "application/json");
  // An empty token sends no Authorization header at all, and a null body sends no body.
  if (!token.empty()) c.headers.emplace_back("Authorization", "Bearer " + token);
  if (!body.is_null()) c.body = body.dump();
  return send(m_port, c);
}

std::int64_t AccountTest::user_id(const std::string& username) {
  auto db = m_service->store().acquire();
  auto stmt = db->prepare("SELECT id FROM users WHERE username = ?1");
  stmt.bind(1, username);
  // Answers 0 when no user has that name, which tests use to show an account was never made.
  return stmt.step() ? stmt.column_int(0) : 0;
}

std::int64_t AccountTest::count(const std::string& sql, std::int64_t id) {
  auto db = m_service->store().acquire();
  auto stmt = db->prepare(sql);
  stmt.bind(1, id);
  // Answers -1 when the query yields no row, which sets it apart from a real count of 0; `sql`
  // must take the id as its parameter ?1.
  return stmt.step() ? stmt.column_int(0) : -1;
}

}  // namespace tomewright::testing
