/*
 * Reads the account-linking settings file into AccountSettings and stops at the first problem,
 * with a message that starts with the file path. oauth_links and telegram_widget are checked
 * against fixed provider names and regexes. A final pass rejects any other top-level member. The
 * bot token and the maximum age are not read from the file and keep their defaults.
 */
#include "api/account_settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

namespace tomewright::api {
namespace {

using nlohmann::json;
using R = Result<AccountSettings, std::string>;

// Only addresses a browser opens as a page: no script or data addresses.
bool is_web_address(const std::string& value) {
  // Up to 2048 characters, an http or https scheme in any case, and no whitespace, quotes or angle
  // brackets; "javascript:alert(1)" fails on the scheme.
  static const std::regex pattern(R"(^https?://[^\s"'<>]+$)", std::regex::icase);
  return value.size() <= 2048 && std::regex_match(value, pattern);
}

bool is_bot_name(const std::string& value) {
  // Starts with a letter and is 4 to 32 characters long in total, of letters, digits and
  // underscores.
  static const std::regex pattern(R"(^[A-Za-z][A-Za-z0-9_]{3,31}$)");
  return std::regex_match(value, pattern);
}

}  // namespace

Result<AccountSettings, std::string> load_account_settings(const std::filesystem::path& file) {
  const std::string where = file.string() + ": ";
  std::ifstream in(file, std::ios::binary);
  if (!in) return R::fail(where + "cannot be read");
  // Parsing without exceptions marks bad JSON as discarded instead of throwing.
  json document = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object()) return R::fail(where + "is not a JSON object");

  AccountSettings settings;
  if (auto links = document.find("oauth_links"); links != document.end()) {
    if (!links->is_object()) return R::fail(where + "oauth_links must be an object");
    for (const auto& [provider, address] : links->items()) {
      // Provider names are matched exactly and are case-sensitive, so "Google" is rejected.
      if (provider != "discord" && provider != "google" && provider != "yandex") {
        return R::fail(where + "oauth_links." + provider + " is not a provider (discord, google or yandex)");
      }
      if (!address.is_string() || !is_web_address(address.get<std::string>())) {
        return R::fail(where + "oauth_links." + provider + " must be an http(s) address");
      }
      settings.oauth_links[provider] = address.get<std::string>();
    }
  }
  if (auto widget = document.find("telegram_widget"); widget != document.end()) {
    // A widget that is not an object gives no name, so it is reported as a bad bot_name before the
    // address is looked at.
    const json* name = widget->is_object() && widget->contains("bot_name") ? &(*widget)["bot_name"] : nullptr;
    const json* url =
        widget->is_object() && widget->contains("redirect_url") ? &(*widget)["redirect_url"] : nullptr;
    if (!name || !name->is_string() || !is_bot_name(name->get<std::string>())) {
      return R::fail(where + "telegram_widget.bot_name must be a bot's user name");
    }
    if (!url || !url->is_string() || !is_web_address(url->get<std::string>())) {
      return R::fail(where + "telegram_widget.redirect_url must be an http(s) address");
    }
    settings.telegram_widget = TelegramWidget{name->get<std::string>(), url->get<std::string>()};
  }
  // Unknown members are checked last, so a file with both a bad link and an unknown member reports
  // the link.
  for (const auto& [name, value] : document.items()) {
    if (name != "oauth_links" && name != "telegram_widget") return R::fail(where + "unknown member " + name);
  }
  return R::ok(std::move(settings));
}

}  // namespace tomewright::api
