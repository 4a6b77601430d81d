#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "service_fixture.h"

namespace tomewright::testing {

inline constexpr const char* k_query = "?platform=web&version=0.4.36";
inline constexpr const char* k_test_bot_token = "1234567:TEST-token";

// The service with account settings: two OAuth links, Telegram's widget and
// a test bot token.
class AccountTest : public ServiceTest {
protected:
  void SetUp() override;

  HttpReply call(const std::string& method, const std::string& path, const std::string& token,
                 const nlohmann::json& body = nullptr);
  std::int64_t user_id(const std::string& username);
  std::int64_t count(const std::string& sql, std::int64_t id);
};

}  // namespace tomewright::testing
