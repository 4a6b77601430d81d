/*
 * Tests notes on characters and campaigns: each note keeps its markdown in value and returns
 * rendered HTML in markdown_value, with script tags and javascript links stripped. Character notes
 * belong to their owner, others get 404, and campaign notes are readable by the campaign's players
 * but changed only by its game master. A table-driven test checks the HTML sanitizer on its own.
 */
#include "blocks_fixture.h"

#include "markup/markdown.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

using NotesTest = BlocksTest;

TEST_F(NotesTest, NotesAreKeptAsMarkdownAndReturnedAsSafeHtml) {
  std::string token = token_for("alice");
  std::string base = "/frontend/characters/" + character(token, "dnd5") + "/notes";
  HttpReply first = call(token, "POST", base + ".json", {{"note", {{"title", "Plan"}, {"value", "**Go** north"}}}});
  EXPECT_EQ(first.status, 201u) << first.body;
  // The creation reply already holds the rendered HTML.
  EXPECT_EQ(first.json()["note"]["markdown_value"], "<p><strong>Go</strong> north</p>\n");
  // An empty title is allowed, and the value tries both an inline script and a javascript link.
  call(token, "POST", base + ".json", {{"note", {{"title", ""}, {"value", "<script>alert(1)</script>[x](javascript:alert(1))"}}}});
  json notes = call(token, "GET", base + ".json").json()["notes"];
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0]["title"], "");  // newest first
  // The raw value is kept word for word; only the rendered copy is cleaned.
  EXPECT_EQ(notes[0]["value"], "<script>alert(1)</script>[x](javascript:alert(1))");
  std::string html = notes[0]["markdown_value"];
  EXPECT_EQ(html.find("<script"), std::string::npos) << html;
  // The link's javascript target is removed from the rendered HTML, not only the script tag.
  EXPECT_EQ(html.find("javascript"), std::string::npos) << html;

  std::string path = base + "/" + std::to_string(first.json()["note"]["id"].get<int>()) + ".json";
  HttpReply changed = call(token, "PATCH", path, {{"note", {{"id", 1}, {"title", "Plan B"}, {"value", "# South"}}}});
  EXPECT_EQ(changed.json()["note"]["markdown_value"], "<h1>South</h1>\n");
  EXPECT_EQ(call(token, "GET", base + ".json").json()["notes"][1]["title"], "Plan B");
  EXPECT_EQ(call(token, "DELETE", path).status, 200u);
  // The note is gone, so a second delete finds nothing.
  EXPECT_EQ(call(token, "DELETE", path).status, 404u);
  EXPECT_EQ(call(token, "GET", base + ".json").json()["notes"].size(), 1u);
}

TEST_F(NotesTest, BadNotesAndOtherOwnersAreRefused) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  std::string base = "/frontend/characters/" + character(alice, "dnd5") + "/notes";
  HttpReply made = call(alice, "POST", base + ".json", {{"note", {{"title", "Secret"}, {"value", "x"}}}});
  std::string path = base + "/" + std::to_string(made.json()["note"]["id"].get<int>()) + ".json";
  struct Case {
    std::string token, method, path, body;
    unsigned status;
  };
  // Unparseable bodies, a missing note object or a mistyped title give 400; a 201-character title
  // or a NUL in the value gives 422; and another user reaching Alice's notes gets 404, as if they
  // did not exist.
  const Case cases[] = {
      {alice, "POST", base + ".json", "{", 400},
      {alice, "POST", base + ".json", R"({"title": "t"})", 400},
      {alice, "POST", base + ".json", R"({"note": {"title": 1, "value": "v"}})", 400},
      {alice, "POST", base + ".json", json{{"note", {{"title", std::string(201, 't')}, {"value", ""}}}}.dump(), 422},
      {alice, "POST", base + ".json", R"({"note": {"title": "t", "value": "before\u0000after"}})", 422},
      {alice, "PATCH", base + "/99999.json", R"({"note": {"title": "t", "value": "v"}})", 404},
      {bob, "GET", base + ".json", "", 404},
      {bob, "PATCH", path, R"({"note": {"title": "mine", "value": "v"}})", 404},
      {bob, "DELETE", path, "", 404},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, c.token, c.method, c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.method << ' ' << c.path << ' ' << c.body << ": " << reply.body;
    EXPECT_FALSE(reply.errors().empty());
  }
  // After every refusal, Alice's note still has its original title.
  EXPECT_EQ(call(alice, "GET", base + ".json").json()["notes"][0]["title"], "Secret");
}

TEST_F(NotesTest, CampaignNotesAreSharedWithItsPlayersOnly) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  std::string outsider = token_for("outsider");
  std::string id = campaign("gm", "dnd5", {character(player, "dnd5")});
  std::string base = "/frontend/campaigns/" + id + "/notes.json";
  EXPECT_EQ(call(gm, "POST", base, {{"note", {{"title", "Session 1"}, {"value", "- goblins"}}}}).status, 201u);
  json notes = call(player, "GET", base).json()["notes"];
  ASSERT_EQ(notes.size(), 1u);
  // A markdown list item renders as a ul with one li.
  EXPECT_EQ(notes[0]["markdown_value"], "<ul>\n<li>goblins</li>\n</ul>\n");
  // Someone outside the campaign can neither read nor add, and gets 404 rather than 403.
  EXPECT_EQ(call(outsider, "GET", base).status, 404u);
  EXPECT_EQ(call(outsider, "POST", base, {{"note", {{"title", "x"}, {"value", "y"}}}}).status, 404u);
  EXPECT_EQ(call(gm, "GET", "/frontend/campaigns/nosuch/notes.json").status, 404u);
}

TEST_F(NotesTest, OnlyTheGameMasterChangesTheCampaignsNotes) {
  std::string gm = token_for("gm");
  std::string player = token_for("player");
  std::string id = campaign("gm", "dnd5", {character(player, "dnd5")});
  std::string base = "/frontend/campaigns/" + id + "/notes";
  HttpReply made = call(gm, "POST", base + ".json", {{"note", {{"title", "Plot"}, {"value", "the duke lies"}}}});
  ASSERT_EQ(made.status, 201u) << made.body;
  std::string path = base + "/" + std::to_string(made.json()["note"]["id"].get<int>()) + ".json";
  const json change = {{"note", {{"title", "Plot"}, {"value", "nothing to see"}}}};
  // POST, PATCH and DELETE by a player each get 403 with the same fixed message.
  for (auto [method, target, body] : {std::tuple{"POST", base + ".json", change}, std::tuple{"PATCH", path, change},
                                      std::tuple{"DELETE", path, json(nullptr)}}) {
    HttpReply refused = call(player, method, target, body);
    EXPECT_EQ(refused.status, 403u) << method << ": " << refused.body;
    EXPECT_EQ(refused.errors(), std::vector<std::string>{"Only the campaign's game master can do this"});
  }
  // The refused changes left the game master's note as it was.
  json notes = call(player, "GET", base + ".json").json()["notes"];
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]["value"], "the duke lies");
  EXPECT_EQ(call(gm, "PATCH", path, change).status, 200u);
  EXPECT_EQ(call(gm, "DELETE", path).status, 200u);
}

TEST(HtmlSanitizer, KeepsMarkdownTagsAndDropsEverythingElse) {
  struct Case {
    const char* html;
    const char* expected;
  };
  // Event attributes and javascript links are dropped even when entity-encoded, relative links are
  // kept, data sources are removed, script, iframe and style tags are removed but their text
  // stays, comments vanish, stray angle brackets are escaped, and non-whitelisted attributes such
  // as title are dropped.
  const Case cases[] = {
      {"<p>a <em>b</em></p>", "<p>a <em>b</em></p>"},
      {"<a href=\"https://x.org/?a=1&amp;b=2\" onclick=\"x()\">l</a>", "<a href=\"https://x.org/?a=1&amp;b=2\">l</a>"},
      {"<a href=\"javascript:alert(1)\">l</a>", "<a>l</a>"},
      {"<a href=\"&#106;avascript:alert(1)\">l</a>", "<a>l</a>"},
      {"<a href=\"/characters/1\">l</a>", "<a href=\"/characters/1\">l</a>"},
      {"<img src=\"data:image/png;base64,xx\" alt=\"a\">", "<img alt=\"a\">"},
      {"<script>alert(1)</script>", "alert(1)"},
      {"<iframe src=x></iframe><style>p{}</style>", "p{}"},
      {"<!-- raw HTML omitted -->x", "x"},
      {"1 < 2 > 0", "1 &lt; 2 &gt; 0"},
      {"<p title='a\"b'>x</p>", "<p>x</p>"},
      {"<unclosed", "&lt;unclosed"},
  };
  for (const auto& c : cases) EXPECT_EQ(markup::sanitize_html(c.html), c.expected) << c.html;
}

}  // namespace
}  // namespace tomewright::testing
