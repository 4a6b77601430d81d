/*
 * Checks the service's serving of a web root: content types, cache headers, fallback to the start
 * page, confinement to the root, HEAD and allowed methods. StaticFilesTest builds a tree in the
 * temporary directory before starting the service on it. The tree holds files of many extensions,
 * a file one level above the root, and three symbolic links: one to that outer file, one to the
 * temporary directory itself and one to a file inside the root. The last test uses the plain
 * fixture started without a root.
 */
#include <fstream>

#include "service_fixture.h"

namespace tomewright::testing {
namespace {

namespace fs = std::filesystem;

// Creates any missing parent directories and overwrites an existing file, writing the content byte
// for byte.
void write_file(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

class StaticFilesTest : public ServiceTest {
protected:
  // Everything is written and linked before start(web), so the service starts on the complete
  // tree. ServiceTest::SetUp is not called here; start(web) is.
  void SetUp() override {
    fs::path web = m_dir.path() / "web";
    write_file(web / "index.html", "<!doctype html><title>start</title>");
    write_file(web / "assets/index-3f2a1b.js", "console.log(1)");
    write_file(web / "assets/index-3f2a1b.css", "body{}");
    write_file(web / "assets/cascadia-latin-400.woff2", "wOF2");
    write_file(web / "logo.png", "\x89PNG");
    write_file(web / "icon.svg", "<svg/>");
    write_file(web / "manifest.json", "{}");
    write_file(web / "favicon.ico", "ico");
    write_file(web / "sheet.pdf", "%PDF");
    write_file(web / "notes.unknownext", "?");
    write_file(web / "space name.txt", "spaced");
    // secret.txt lies beside the web directory, not inside it. Its text "TOP SECRET" is what the
    // confinement test looks for in replies.
    write_file(m_dir.path() / "secret.txt", "TOP SECRET");
    fs::create_symlink(m_dir.path() / "secret.txt", web / "link-out.txt");
    // Through this link, "/dir-out/secret.txt" would resolve to the outer file. It must be refused
    // like the direct file link.
    fs::create_symlink(m_dir.path(), web / "dir-out");
    // A link whose target stays inside the root is served like the file it points to.
    fs::create_symlink(web / "logo.png", web / "link-in.png");
    start(web);
  }
};

TEST_F(StaticFilesTest, ServesFilesWithTheirContentTypes) {
  struct Case {
    const char* path;
    const char* type;
    const char* body;
  };
  // "/" is served as index.html, "%20" decodes to the space in the file name, and a query string
  // does not change which file is served.
  const std::vector<Case> cases = {
      {"/", "text/html; charset=utf-8", "<!doctype html><title>start</title>"},
      {"/index.html", "text/html; charset=utf-8", "<!doctype html><title>start</title>"},
      {"/assets/index-3f2a1b.js", "text/javascript; charset=utf-8", "console.log(1)"},
      {"/assets/index-3f2a1b.css", "text/css; charset=utf-8", "body{}"},
      {"/assets/cascadia-latin-400.woff2", "font/woff2", "wOF2"},
      {"/logo.png", "image/png", "\x89PNG"},
      {"/link-in.png", "image/png", "\x89PNG"},
      {"/icon.svg", "image/svg+xml", "<svg/>"},
      {"/manifest.json", "application/json; charset=utf-8", "{}"},
      {"/favicon.ico", "image/x-icon", "ico"},
      {"/sheet.pdf", "application/pdf", "%PDF"},
      {"/notes.unknownext", "application/octet-stream", "?"},
      {"/space%20name.txt", "text/plain; charset=utf-8", "spaced"},
      {"/logo.png?v=2", "image/png", "\x89PNG"},
  };
  for (const auto& c : cases) {
    HttpReply reply = get(c.path);
    EXPECT_EQ(reply.status, 200u) << c.path;
    EXPECT_EQ(reply.header("content-type"), c.type) << c.path;
    EXPECT_EQ(reply.body, c.body) << c.path;
  }
}

TEST_F(StaticFilesTest, CachingFollowsFingerprints) {
  // The asset name under assets/ carries a fingerprint and may be cached for 31536000 seconds (365
  // days) as immutable. The start page, whether asked for directly or reached by fallback, must be
  // revalidated.
  EXPECT_EQ(get("/assets/index-3f2a1b.js").header("cache-control"), "public, max-age=31536000, immutable");
  EXPECT_EQ(get("/").header("cache-control"), "no-cache");
  EXPECT_EQ(get("/index.html").header("cache-control"), "no-cache");
  EXPECT_EQ(get("/characters/12").header("cache-control"), "no-cache");
}

TEST_F(StaticFilesTest, UnknownPathsFallBackToTheStartPage) {
  // "/assets" names a directory rather than a file, and it falls back to the start page like the
  // other paths. A query string on an unknown path changes nothing.
  for (const char* path : {"/characters/12", "/campaigns", "/assets", "/deep/ly/nested/page?x=1"}) {
    HttpReply reply = get(path);
    EXPECT_EQ(reply.status, 200u) << path;
    EXPECT_EQ(reply.header("content-type"), "text/html; charset=utf-8") << path;
    EXPECT_EQ(reply.body, "<!doctype html><title>start</title>") << path;
  }
}

TEST_F(StaticFilesTest, NothingOutsideTheRootIsReachable) {
  // Raw dots, dots and slashes or backslashes encoded in either letter case, an encoded NUL, links
  // leading out, a "./" segment and malformed percent escapes. Each must end in 404 or 400 and
  // never carry the outer file's text.
  const std::vector<std::string> attempts = {
      "/../secret.txt",
      "/assets/../../secret.txt",
      "/%2e%2e/secret.txt",
      "/%2E%2E%2Fsecret.txt",
      "/assets/%2e%2e/%2e%2e/secret.txt",
      "/..%2fsecret.txt",
      "/%2e%2e%5csecret.txt",
      "/..%5c..%5csecret.txt",
      "/logo.png%00.txt",
      "/%00",
      "/link-out.txt",
      "/dir-out/secret.txt",
      "/./index.html",
      "/%zz",
      "/%2",
  };
  for (const auto& path : attempts) {
    // Raw, so that no client normalises the dots away first.
    std::string response = send_raw(m_port, "GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    unsigned status = raw_status(response);
    EXPECT_TRUE(status == 404u || status == 400u) << path << " -> " << status;
    EXPECT_EQ(response.find("TOP SECRET"), std::string::npos) << path;
  }
  // A literal backslash only has to avoid a 200 status and the outer file's text, not give a
  // particular error.
  std::string backslash = send_raw(m_port, "GET /..\\secret.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(backslash.find("TOP SECRET"), std::string::npos);
  EXPECT_NE(raw_status(backslash), 200u);
}

TEST_F(StaticFilesTest, HeadTellsTheSizeWithoutTheBody) {
  HttpReply head = send(m_port, {.method = "HEAD", .target = "/assets/index-3f2a1b.js"});
  EXPECT_EQ(head.status, 200u);
  // 14 is the length of "console.log(1)", the file's content.
  EXPECT_EQ(head.header("content-length"), "14");
  EXPECT_EQ(head.body, "");
  // The connection stays usable after a HEAD (no stray body bytes).
  auto replies = send_on_one_connection(
      m_port, {{.method = "HEAD", .target = "/index.html"}, {.method = "GET", .target = "/icon.svg"}});
  // The second reply arrives on the same connection. If the HEAD had written body bytes, they
  // would be read as the start of this reply.
  EXPECT_EQ(replies.at(1).body, "<svg/>");
}

TEST_F(StaticFilesTest, OnlyGetAndHead) {
  // Static files accept only GET and HEAD. A POST gets 405 with at least one error message.
  HttpReply reply = post("/index.html", "{}");
  EXPECT_EQ(reply.status, 405u);
  EXPECT_FALSE(reply.errors().empty());
}

// With no web root configured, "/" and "/index.html" both give 404. The errors are exactly the
// single message "Not found".
TEST_F(ServiceTest, WithoutAWebRootOnlyTheApiAnswers) {
  HttpReply root = get("/");
  EXPECT_EQ(root.status, 404u);
  EXPECT_EQ(root.errors(), std::vector<std::string>{"Not found"});
  EXPECT_EQ(get("/index.html").status, 404u);
}

}  // namespace
}  // namespace tomewright::testing
