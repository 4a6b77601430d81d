// Share links and sheet PDFs (public by design), homebrew and error reports.
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
using SharingTest = ServiceTest;

// Each search restarts one character after the last hit, so overlapping matches count too: "aaa"
// holds "aa" twice.
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(SharingTest, ShareLinkAndPdfNeedNoTokenButAnUnguessableId) {
  std::string token = token_for("alice");
  json character = create_character(m_port, token, "pathfinder2", {{"name", "Valeros"}, {"race", "human"}});
  // The id returned at creation is the only thing the public links below need; no token is sent.
  const std::string id = character["id"];

  HttpReply shared = get("/characters/" + id + ".json");
  ASSERT_EQ(shared.status, 200u) << shared.body;
  EXPECT_EQ(shared.json()["name"], "Valeros");
  EXPECT_EQ(shared.json()["id"], id);
  // Read-only: the share address takes no writes.
  EXPECT_EQ(send(m_port, {.method = "DELETE", .target = "/characters/" + id + ".json"}).status, 405u);

  std::map<std::string, std::string> pdfs;
  // Each of the three locales must give a whole PDF: a header, an end marker and at least one
  // page.
  for (const char* locale : {"en", "ru", "es"}) {
    HttpReply pdf = get(std::string("/") + locale + "/characters/" + id + ".pdf");
    ASSERT_EQ(pdf.status, 200u) << locale;
    EXPECT_EQ(pdf.header("content-type"), "application/pdf");
    EXPECT_TRUE(pdf.body.starts_with("%PDF-")) << locale;
    EXPECT_NE(pdf.body.find("%%EOF"), std::string::npos) << locale;
    // Matching "/Type /Page" followed by a newline or a space counts page objects and skips "/Type
    // /Pages", the page tree.
    EXPECT_GE(count(pdf.body, "/Type /Page\n") + count(pdf.body, "/Type /Page "), 1u) << locale;
    pdfs[locale] = pdf.body;
  }
  // The labels are in the reader's language, so the documents differ.
  EXPECT_NE(pdfs["en"], pdfs["ru"]);
  EXPECT_NE(pdfs["en"], pdfs["es"]);

  // Each of these must give 404 with an error list: a locale not offered, ids never issued, a
  // short numeric id and a percent-encoded parent-directory path.
  for (const std::string& bad : std::vector<std::string>{"/de/characters/" + id + ".pdf", "/en/characters/AAAAAAAAAAAAAAAAAAAAAA.pdf",
                                 "/characters/AAAAAAAAAAAAAAAAAAAAAA.json", "/characters/1.json",
                                 "/en/characters/..%2F..%2Fetc.pdf"}) {
    HttpReply reply = get(bad);
    EXPECT_EQ(reply.status, 404u) << bad;
    EXPECT_FALSE(reply.errors().empty()) << bad;
  }
}

// Whatever a client stored in a feature's texts, the owner's fetch and the
// public share link give it back only through the notes' allow-list.
TEST_F(SharingTest, FeatureTextsSentInAnUpdateLeaveSanitised) {
  std::string token = token_for("alice");
  json character = create_character(m_port, token, "daggerheart", {{"name", "Ash"}});
  const std::string id = character["id"];
  const std::string payload = R"html(<p onclick="steal()">Fine</p><img src=x onerror=alert(1)><script>alert(2)</script>)html"
                              R"html(<a href="javascript:alert(3)">link</a>)html";
  // The same markup, carrying an event handler, an image onerror, a script tag and a javascript:
  // link, goes into both the feature's description and a nested enhancement's description.
  json features = json::array({{{"slug", "mine"},
                                {"title", "Mine"},
                                {"origin", "character"},
                                {"description", payload},
                                {"info", {{"enhancements", json::array({{{"name", "More"}, {"description", payload}}})}}}},
                               {{"slug", "odd"}, {"description", 5}}});
  // The features go into a PATCH of the character itself. The loop below then reads them back both
  // as the owner and through the share link.
  HttpReply updated = call_as(m_port, token, "PATCH", "/frontend/daggerheart/characters/" + id + ".json",
                              json{{"character", {{"features", features}}}, {"only_head", true}}.dump());
  ASSERT_EQ(updated.status, 200u) << updated.body;

  for (const auto& [name, reply] :
       {std::pair{"owner", call_as(m_port, token, "GET", "/frontend/characters/" + id + ".json")},
        std::pair{"share link", get("/characters/" + id + ".json")}}) {
    json body = reply.json();
    // The owner's reply wraps the record in "character", while the share link returns it bare, so
    // both shapes are accepted.
    json record = body.contains("character") ? body["character"] : body;
    json mine;
    for (const json& feature : record["features"]) {
      if (feature.value("slug", "") == "mine") mine = feature;
      // The "odd" feature was sent with a number as its description and is expected back with an
      // empty string.
      if (feature.value("slug", "") == "odd") EXPECT_EQ(feature["description"], "") << name;
    }
    ASSERT_TRUE(mine.is_object()) << name << ": " << reply.body;
    // Both descriptions must keep the plain paragraph and lose every handler, script tag and
    // javascript: link.
    for (const std::string html : {mine["description"].get<std::string>(),
                                   mine["info"]["enhancements"][0]["description"].get<std::string>()}) {
      EXPECT_NE(html.find("<p>Fine</p>"), std::string::npos) << name << ": " << html;
      for (const char* unsafe : {"onclick", "onerror", "<script", "javascript:"}) {
        EXPECT_EQ(html.find(unsafe), std::string::npos) << name << " kept " << unsafe << ": " << html;
      }
    }
  }
}

TEST_F(SharingTest, HomebrewReplyHasEveryCollectionAndLoadsFromAFile) {
  std::string token = token_for("alice");
  token_for("bob");
  HttpReply empty = call_as(m_port, token, "GET", "/frontend/homebrews.json");
  ASSERT_EQ(empty.status, 200u);
  EXPECT_EQ(empty.json(), json::parse(R"({
      "daggerheart": {"races": {}, "communities": {}, "classes": {}, "subclasses": {}},
      "dnd2024": {"races": {}, "backgrounds": {}, "subclasses": {}, "spells": {}}})"));

  std::filesystem::path file = m_dir.path() / "homebrew.json";
  // The username is in capitals, yet the success line names "alice". The unknown system is dropped
  // rather than failing the load.
  std::ofstream(file) << R"([{"username": "ALICE", "homebrew": {
      "daggerheart": {"communities": {"wildborne": {"name": {"en": "Treefolk"}}},
                      "subclasses": {"bard": {"skald": {"name": {"en": "Skald"}}}}},
      "dnd2024": {"races": {"gnoll": {"name": {"en": "Gnoll"}, "legacies": {}}}},
      "unknown_system": {"x": {}}}}])";
  std::ostringstream out, err;
  app::Options options;
  options.data_dir = m_data;
  options.load_homebrew = file;
  EXPECT_EQ(app::run_command(options, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "loaded homebrew for alice\n");

  json loaded = call_as(m_port, token, "GET", "/frontend/homebrews.json").json();
  EXPECT_EQ(loaded["daggerheart"]["communities"]["wildborne"]["name"]["en"], "Treefolk");
  EXPECT_EQ(loaded["daggerheart"]["subclasses"]["bard"]["skald"]["name"]["en"], "Skald");
  EXPECT_EQ(loaded["dnd2024"]["races"]["gnoll"]["name"]["en"], "Gnoll");
  EXPECT_EQ(loaded["dnd2024"]["backgrounds"], json::object());
  EXPECT_FALSE(loaded.contains("unknown_system"));
  // Per user: Bob's stays empty.
  EXPECT_EQ(call_as(m_port, token_for("carol"), "GET", "/frontend/homebrews.json").json(), empty.json());

  // A bad file changes nobody's homebrew.
  for (const char* bad : {R"({"username": "nobody", "homebrew": {}})",
                          R"([{"username": "bob", "homebrew": {}}, {"username": "alice", "homebrew": {"dnd2024": {"races": []}}}])",
                          R"({"username": "alice", "homebrew": {"dnd2024": {"spells": {"x": {"name": "X", "level": 12}}}}})",
                          R"({"username": "alice", "homebrew": {"dnd2024": {"spells": {"x": {"level": 1}}}}})",
                          R"({"homebrew": {}})", "not json"}) {
    // Each bad file must make the command exit with 1 and write to err. One file pairs a valid
    // entry with an invalid one, and the check after the loop shows neither was applied.
    std::ofstream(file, std::ios::trunc) << bad;
    std::ostringstream o, e;
    EXPECT_EQ(app::run_command(options, o, e), 1) << bad;
    EXPECT_FALSE(e.str().empty()) << bad;
  }
  EXPECT_EQ(call_as(m_port, token, "GET", "/frontend/homebrews.json").json(), loaded);
}

TEST_F(SharingTest, ErrorReportsAreStoredAndListed) {
  std::string token = token_for("alice");
  json payload = {{"payload", {{"character_id", "abc"}, {"key", "Dnd5Abilities"}, {"message", "x is undefined"}}}};
  EXPECT_EQ(call_as(m_port, token, "POST", "/frontend/users/monitoring.json", payload.dump()).status, 201u);
  // Each is refused with 400: an empty object, a string payload, truncated JSON and an array
  // payload.
  for (const char* bad : {"{}", R"({"payload": "x"})", "[", R"({"payload": [1]})"}) {
    HttpReply reply = call_as(m_port, token, "POST", "/frontend/users/monitoring.json", bad);
    EXPECT_EQ(reply.status, 400u) << bad;
    EXPECT_FALSE(reply.errors().empty()) << bad;
  }
  // A 20000-character message is refused as too large, with 413 rather than 400.
  json huge = {{"payload", {{"message", std::string(20000, 'x')}}}};
  EXPECT_EQ(call_as(m_port, token, "POST", "/frontend/users/monitoring.json", huge.dump()).status, 413u);

  std::ostringstream out, err;
  app::Options options;
  options.data_dir = m_data;
  options.list_reports = true;
  EXPECT_EQ(app::run_command(options, out, err), 0) << err.str();
  std::string text = out.str();
  EXPECT_NE(text.find(" alice {\"character_id\":\"abc\",\"key\":\"Dnd5Abilities\",\"message\":\"x is undefined\"}"),
            std::string::npos) << text;
  // Only the first report was stored, so the rejected and oversized ones leave the count at one.
  EXPECT_TRUE(text.ends_with("1 report\n")) << text;
}

}  // namespace
}  // namespace tomewright::testing
