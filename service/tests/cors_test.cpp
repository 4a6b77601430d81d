/*
 * Checks how the service answers cross-origin requests from the shell. preflight builds an OPTIONS
 * request asking to POST with two headers, has_cors_fields looks for any header with the
 * access-control- prefix, and each test sends through the fixture's port. The origin must match
 * exactly: near misses get no access-control fields at all, while every reply to the exact origin
 * carries it, error replies included.
 */
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using CorsTest = ServiceTest;

// Only the Origin value varies between calls, so a difference in the reply can come from nothing
// else.
HttpCall preflight(const std::string& origin) {
  return {.method = "OPTIONS",
          .target = "/frontend/signin.json?platform=macos&version=0.4.36",
          .headers = {{"Origin", origin},
                      {"Access-Control-Request-Method", "POST"},
                      {"Access-Control-Request-Headers", "authorization, content-type"}}};
}

// starts_with is case-sensitive, so a header name written with capitals would not count; an empty
// header list returns false.
bool has_cors_fields(const HttpReply& reply) {
  for (const auto& [name, value] : reply.headers) {
    if (name.starts_with("access-control-")) return true;
  }
  return false;
}

TEST_F(CorsTest, PreflightFromTheShellIsAnswered) {
  HttpReply reply = send(m_port, preflight("tomewright://app"));
  EXPECT_EQ(reply.status, 204u);
  EXPECT_EQ(reply.header("access-control-allow-origin"), "tomewright://app");
  EXPECT_EQ(reply.header("access-control-allow-methods"), "GET, POST, PATCH, DELETE, OPTIONS");
  EXPECT_EQ(reply.header("access-control-allow-headers"), "Authorization, Content-Type");
}

TEST_F(CorsTest, OtherOriginsGetNoCorsFields) {
  for (const char* origin : {"https://example.org", "tomewright://app.evil", "null", "TOMEWRIGHT://APP"}) {
    HttpReply reply = send(m_port, preflight(origin));
    EXPECT_FALSE(has_cors_fields(reply)) << origin;
    // A plain POST is checked as well as the preflight, so a refused origin gets no fields on
    // either path.
    HttpReply signin = post("/frontend/signin.json", "{}", {{"Origin", origin}});
    EXPECT_FALSE(has_cors_fields(signin)) << origin;
  }
}

TEST_F(CorsTest, EveryReplyToTheShellCarriesTheOrigin) {
  const std::vector<std::pair<std::string, std::string>> shell = {{"Origin", "tomewright://app"}};
  std::string token = token_for("henry");
  HttpReply ok = get("/frontend/users/info.json", {{"Origin", "tomewright://app"}, {"Authorization", "Bearer " + token}});
  HttpReply unauthorized = get("/frontend/users/info.json", shell);
  HttpReply missing = get("/frontend/none.json", shell);
  HttpReply refused = post("/frontend/signin.json", "[]", shell);
  // Errors too: the client must be able to read their errors_list.
  HttpReply too_large = post("/frontend/signin.json", std::string(1024 * 1024 + 1, ' '), shell);
  for (const HttpReply* reply : {&ok, &unauthorized, &missing, &refused, &too_large}) {
    EXPECT_EQ(reply->header("access-control-allow-origin"), "tomewright://app") << reply->status;
  }
  // The body is one byte past 1 MiB (1,048,577 spaces); it is refused with 413, and the loop above
  // has already shown that it still carries the origin.
  EXPECT_EQ(too_large.status, 413u);
}

}  // namespace
}  // namespace tomewright::testing
