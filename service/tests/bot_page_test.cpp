/*
 * Drives the bot through the account fixture's HTTP API and checks both the markup it answers with
 * and its refusals. Each call posts one command as "value" to /frontend/bots.json with a user's
 * token, then reads "result" or the error list. The help and commands pages are checked for their
 * language and for examples the bot accepts. The markup helpers are also tested directly for
 * escaping and for help detection.
 */
#include <regex>

#include "account_fixture.h"
#include "api/bot_page_markup.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using BotPageTest = AccountTest;

TEST_F(BotPageTest, RollsACommandAndAnswersMarkup) {
  std::string token = token_for("alice");
  // The dice are random here, so the loop checks the shape and the sum over twenty answers instead
  // of fixed faces. The leading and trailing spaces must not stop the command from parsing.
  for (int i = 0; i < 20; ++i) {
    HttpReply reply = call("POST", "/frontend/bots.json", token, {{"value", " /roll d6 d6 3 "}});
    ASSERT_EQ(reply.status, 200u) << reply.body;
    std::string markup = reply.json()["result"];
    std::smatch m;
    // The anchors require the whole markup to be one rolls paragraph followed by one total
    // paragraph. Groups 1 and 2 capture the faces and group 3 the total.
    ASSERT_TRUE(std::regex_search(markup, m, std::regex(R"(^<p>Rolls: d6 <b>([1-6])</b>, d6 <b>([1-6])</b></p><p>Total: <b>(\d+)</b></p>$)")))
        << markup;
    EXPECT_EQ(std::stoi(m[3]), std::stoi(m[1]) + std::stoi(m[2]) + 3) << markup;
  }
  // The allowed statuses are those of a percentile check, which --dc selects. Whichever comes up
  // is named in italics.
  std::string check = call("POST", "/frontend/bots.json", token, {{"value", "/check attr empty --dc 50"}}).json()["result"];
  EXPECT_NE(check.find("Total: <b>"), std::string::npos) << check;
  EXPECT_TRUE(std::regex_search(check, std::regex("<i>(Critical success|Fumble|Extreme success|Hard success|Regular success|Failure)</i>")))
      << check;
}

TEST_F(BotPageTest, HelpListsTheCommandsInTheUsersLanguage) {
  std::string english = token_for("alice");
  // The Accept-Language header at sign-up fixes the language of later answers, even though the
  // help call below sends no such header.
  std::string russian = sign_up("boris", "correct horse battery", {{"Accept-Language", "ru"}}).json()["access_token"];
  // Upper case and a trailing word still count as a help request.
  std::string help = call("POST", "/frontend/bots.json", english, {{"value", "/HELP please"}}).json()["result"];
  for (const char* command : {"/roll", "/check attr", "--dc", "--expertise", "/check damage", "/fateRoll", "/plotRoll", "/help"}) {
    EXPECT_NE(help.find(command), std::string::npos) << command;
  }
  EXPECT_NE(help.find("<b>Commands</b>"), std::string::npos);
  std::string translated = call("POST", "/frontend/bots.json", russian, {{"value", "/help"}}).json()["result"];
  EXPECT_NE(translated.find("<b>Команды</b>"), std::string::npos) << translated;
  // Every example on the help page is a command the bot takes.
  std::regex example("<code>([^<]+)</code>");
  int examples = 0;
  // Each <code> example is sent back to the bot. The count guards against examples disappearing
  // from the page unnoticed.
  for (std::sregex_iterator it(help.begin(), help.end(), example), end; it != end; ++it, ++examples) {
    HttpReply reply = call("POST", "/frontend/bots.json", english, {{"value", (*it)[1].str()}});
    EXPECT_EQ(reply.status, 200u) << (*it)[1] << ": " << reply.body;
  }
  EXPECT_EQ(examples, 9);
}

TEST_F(BotPageTest, TheCommandsPageListsTheCommandsForAnyone) {
  // No token is sent, and es-ES, the first language tag, makes the page Spanish.
  HttpReply page = get("/frontend/bot-commands", {{"Accept-Language", "es-ES,es;q=0.9"}});
  ASSERT_EQ(page.status, 200u);
  EXPECT_EQ(page.header("content-type"), "text/html; charset=utf-8");
  EXPECT_TRUE(page.body.starts_with("<!doctype html><html lang=\"es\">")) << page.body;
  EXPECT_NE(page.body.find("<b>Comandos</b>"), std::string::npos);
  EXPECT_NE(page.body.find("<code>/fateRoll 2</code>"), std::string::npos);
}

TEST_F(BotPageTest, RefusalsAnswerTheBotsMessages) {
  std::string token = token_for("carol");
  // A body whose value is missing or not a string gives 400. A string the bot refuses gives 422.
  // In both cases there is exactly one error and no "result".
  const std::vector<std::tuple<const char*, json, unsigned>> cases = {
      {"not a command", {{"value", "hello"}}, 422},
      {"unknown command", {{"value", "/dance"}}, 422},
      {"die without faces", {{"value", "/roll d"}}, 422},
      {"blank", {{"value", "   "}}, 422},
      {"missing value", json::object(), 400},
      {"value a list", {{"value", json::array({"/roll d6"})}}, 400},
  };
  for (const auto& [name, body, status] : cases) {
    HttpReply reply = call("POST", "/frontend/bots.json", token, body);
    EXPECT_EQ(reply.status, status) << name << ": " << reply.body;
    ASSERT_EQ(reply.errors().size(), 1u) << name;
    EXPECT_FALSE(reply.json().contains("result")) << name;
  }
  // The bot names the command it refuses.
  const std::vector<std::string> expected{"hello: A command starts with a slash, such as /check or /roll"};
  // The error repeats the refused text, then a colon, then the reason.
  EXPECT_EQ(call("POST", "/frontend/bots.json", token, {{"value", "hello"}}).errors(), expected);
}

TEST(BotPageMarkupTest, EscapesEveryTextItPlacesInMarkup) {
  // Each of <, >, &, the double quote and the single quote is replaced.
  EXPECT_EQ(api::escape_html(R"x(<img src=x onerror="a('b')">&)x"),
            "&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt;&amp;");
  json odd = {{"rolls", json::array({json::array({"<script>", 3}), "opportunity", "<i>odd</i>", -1, 0, 1,
                                     json{{"total", 20}}})},
              {"status", "<b>unknown</b>"},
              {"damage", 4}};
  // The items exercise each rendering: a [name, face] pair prints the name and a bold face, the
  // known word opportunity is translated, other strings are escaped as written, -1, 0 and 1 print
  // as −, 0 and +, and an object with a total shows as a d20. The unrecognised status and its text
  // are left out.
  std::string markup = api::roll_markup(odd, i18n::Locale::en);
  EXPECT_EQ(markup,
            "<p>Rolls: &lt;script&gt; <b>3</b>, Opportunity, &lt;i&gt;odd&lt;/i&gt;, <b>−</b>, <b>0</b>, <b>+</b>, "
            "d20 <b>20</b></p><p>Damage: <b>4</b></p>");
  // Any value other than a non-empty object gives empty markup.
  EXPECT_EQ(api::roll_markup(json("not an object"), i18n::Locale::en), "");
  EXPECT_EQ(api::roll_markup(json::object(), i18n::Locale::es), "");
}

TEST(BotPageMarkupTest, RecognisesTheHelpCommand) {
  // /help must start the text and be followed by the end of the text or by whitespace, so a
  // leading space or a longer word is not help.
  for (const char* text : {"/help", "/Help", "/help me", "/help\tnow"}) EXPECT_TRUE(api::is_help_command(text)) << text;
  for (const char* text : {"/helpme", "help", "/hel", " /help", ""}) EXPECT_FALSE(api::is_help_command(text)) << text;
}

}  // namespace
}  // namespace tomewright::testing
