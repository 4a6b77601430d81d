/*
 * Checks the loader of the account settings file. It reads OAuth links and the Telegram widget,
 * and takes "{}" as no links and no widget. It refuses each malformed case with an error naming
 * the file, and also refuses a missing file. It checks as well that the --account-settings option
 * takes a path and fails without one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "api/account_settings.h"
#include "app/options.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

class AccountSettingsTest : public ::testing::Test {
protected:
  // Every call overwrites the same accounts.json in the temporary directory, so each case sees
  // only its own text. The temporary stream is closed at the end of the statement, before the
  // loader reads the file.
  std::filesystem::path write(const std::string& text) {
    std::filesystem::path file = m_dir.path() / "accounts.json";
    std::ofstream(file) << text;
    return file;
  }
  TempDir m_dir;
};

TEST_F(AccountSettingsTest, ReadsLinksAndTheTelegramWidget) {
  // A query string in a link and a plain-http loopback address with a port are both accepted here.
  auto settings = api::load_account_settings(write(R"({
    "oauth_links": {"discord": "https://discord.example/oauth?x=1", "yandex": "http://127.0.0.1:9000/ya"},
    "telegram_widget": {"bot_name": "TomewrightBot", "redirect_url": "https://tomewright.example/tg"}})"));
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->oauth_links.size(), 2u);
  EXPECT_EQ(settings->oauth_links.at("discord"), "https://discord.example/oauth?x=1");
  ASSERT_TRUE(settings->telegram_widget);
  EXPECT_EQ(settings->telegram_widget->bot_name, "TomewrightBot");
  // The token never comes from this file.
  EXPECT_TRUE(settings->telegram_bot_token.empty());

  // The same file name is rewritten, so this load sees only "{}".
  auto empty = api::load_account_settings(write("{}"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->oauth_links.empty());
  EXPECT_FALSE(empty->telegram_widget);
}

TEST_F(AccountSettingsTest, RefusesWhatIsNotALinkSetting) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not JSON", "oauth_links:"},
      {"a list", "[]"},
      {"links a string", R"x({"oauth_links": "x"})x"},
      {"unknown provider", R"x({"oauth_links": {"myspace": "https://a.example/"}})x"},
      {"telegram is a widget, not a link", R"x({"oauth_links": {"telegram": "https://a.example/"}})x"},
      {"script address", R"x({"oauth_links": {"google": "javascript:alert(1)"}})x"},
      {"address with a quote", R"x({"oauth_links": {"google": "https://a.example/\"onload"}})x"},
      {"bot name with a space", R"x({"telegram_widget": {"bot_name": "my bot", "redirect_url": "https://a.example/"}})x"},
      {"widget without address", R"x({"telegram_widget": {"bot_name": "TomewrightBot"}})x"},
      {"bot token in the file", R"x({"telegram_bot_token": "123:abc"})x"},
  };
  for (const auto& [name, text] : cases) {
    auto settings = api::load_account_settings(write(text));
    EXPECT_FALSE(settings) << name;
    if (!settings) {
      // The error message must name accounts.json, whatever the case that failed.
      EXPECT_NE(settings.error().find("accounts.json"), std::string::npos) << name;
    }
  }
  // A file that does not exist is an error, not empty settings.
  EXPECT_FALSE(api::load_account_settings(m_dir.path() / "missing.json"));
}

TEST(AccountSettingsOptionTest, TheServiceTakesASettingsFile) {
  auto options = app::parse_options({"--listen", "127.0.0.1:0", "--data", "d", "--account-settings", "a.json"});
  ASSERT_TRUE(options) << options.error();
  EXPECT_EQ(options->account_settings, std::filesystem::path("a.json"));
  // The option given last with no value is refused rather than taken as an empty path.
  EXPECT_FALSE(app::parse_options({"--listen", "127.0.0.1:0", "--data", "d", "--account-settings"}));
}

}  // namespace
}  // namespace tomewright::testing
