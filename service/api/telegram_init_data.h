#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "result.h"

namespace tomewright::api {

// The Telegram user a Mini App's init data vouches for.
struct TelegramUser {
  std::string id;  // decimal, as Telegram numbers its users
  std::string username;
  std::string first_name;
  std::string language_code;
};

enum class InitDataProblem {
  invalid,  // not signed with our bot's token, or not init data at all
  expired,  // signed, but longer ago than allowed
};

// Checks the data-check string the client built from the init data (every
// field but `hash`, "name=value", sorted, one per line) against `hash_hex`
// the way Telegram signs it: secret = HMAC-SHA-256(key "WebAppData", bot
// token), hash = HMAC-SHA-256(key secret, check string). The comparison takes
// the same time wherever the hashes differ. Then reads `auth_date` and `user`.
Result<TelegramUser, InitDataProblem> verify_init_data(std::string_view check_string, std::string_view hash_hex,
                                                       std::string_view bot_token, std::int64_t now_unix,
                                                       std::int64_t max_age_seconds);

// The hex hash Telegram would send for this check string; for tests and
// tools that stand in for Telegram.
std::string sign_check_string(std::string_view check_string, std::string_view bot_token);

}  // namespace tomewright::api
