#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "result.h"

namespace tomewright::api {

// Telegram's login widget on the profile page: the bot it signs in with and
// where it sends the person afterwards.
struct TelegramWidget {
  std::string bot_name;
  std::string redirect_url;
};

// How accounts link outside sign-ins. Addresses come from a settings file;
// the bot token is a secret and comes from the environment, never a file in
// the repository or a command line that `ps` shows.
struct AccountSettings {
  // "discord", "google" or "yandex" → the address that starts linking it.
  std::map<std::string, std::string> oauth_links;
  std::optional<TelegramWidget> telegram_widget;
  // Empty: the Telegram Mini App sign-in is switched off.
  std::string telegram_bot_token;
  // How old Telegram's init data may be.
  long telegram_max_age_seconds = 24 * 60 * 60;
};

// Reads {"oauth_links": {...}, "telegram_widget": {"bot_name", "redirect_url"}}.
// The error text names the file and the member.
Result<AccountSettings, std::string> load_account_settings(const std::filesystem::path& file);

// The environment variable the bot token is read from.
inline constexpr const char* k_telegram_bot_token_variable = "TOMEWRIGHT_TELEGRAM_BOT_TOKEN";

}  // namespace tomewright::api
