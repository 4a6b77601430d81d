/*
 * Runs the service with its access log written to a string stream, sends a sign-in request with
 * secrets in its query, Authorization header and body, then a request with no token. It checks
 * that the log holds one JSON line per request with method, path, status and timing members, and
 * none of the secrets.
 */
#include <sstream>

#include "character_calls.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

TEST(AccessLog, OneJsonLinePerRequestWithoutQueryOrSecrets) {
  TempDir dir;
  std::ostringstream log;
  // Port 0 asks for any free port; start() answers the one actually bound.
  auto service = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = dir.path(), .access_log = &log});
  ASSERT_TRUE(service) << service.error();
  std::uint16_t port = *(*service)->start();
  send(port, {.method = "POST", .target = "/frontend/signin.json?token=query-secret",
              .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer header-secret"}},
              .body = R"({"user": {"username": "u", "password": "body-secret"}})"});
  send(port, {.target = "/frontend/characters.json"});
  (*service)->stop();

  std::istringstream lines(log.str());
  std::vector<nlohmann::json> entries;
  // Parsing without exceptions turns a non-JSON line into a discarded value, so a bad line fails
  // the checks below instead of aborting the test.
  for (std::string line; std::getline(lines, line);) entries.push_back(nlohmann::json::parse(line, nullptr, false));
  ASSERT_EQ(entries.size(), 2u) << log.str();
  EXPECT_EQ(entries[0]["method"], "POST");
  // The query string is cut from the logged path.
  EXPECT_EQ(entries[0]["path"], "/frontend/signin.json");
  EXPECT_EQ(entries[0]["status"], 422);
  // The second request carries no token, so it is refused with 401.
  EXPECT_EQ(entries[1]["status"], 401);
  for (const auto& entry : entries) {
    for (const char* member : {"time", "bytes", "ms"}) EXPECT_TRUE(entry.contains(member)) << entry;
  }
  for (const char* secret : {"query-secret", "header-secret", "body-secret"}) {
    EXPECT_EQ(log.str().find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace tomewright::testing
