// The real binary as a child process: the start-up line, signals, exit codes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <regex>
#include <thread>

#include "child_process.h"
#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using namespace std::chrono_literals;

TEST(Process, AnnouncesItsAddressServesAndExitsCleanlyOnSigterm) {
  TempDir dir;
  // The data directory is two levels that do not exist yet, so start-up has to create both.
  Child child({"--listen", "127.0.0.1:0", "--data", (dir.path() / "new" / "data").string(), "--demo"});
  std::string line = child.first_line(10s);
  std::smatch match;
  // With port 0 the system picks a port, and the first output line reports the bound one.
  ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) << line;
  auto port = static_cast<std::uint16_t>(std::stoi(match[1]));
  EXPECT_NE(port, 0);
  std::smatch demo;
  std::string demo_line = child.first_line(10s);
  // --demo prints a second line with a 16-character password for the seeded demo user.
  ASSERT_TRUE(std::regex_match(demo_line, demo, std::regex(R"(demo account: user demo, password (\S{16}))"))) << demo_line;
  HttpReply signin = send(port, {.method = "POST", .target = "/frontend/signin.json",
                                 .headers = {{"Content-Type", "application/json"}},
                                 .body = nlohmann::json{{"user", {{"username", "demo"}, {"password", demo[1]}}}}.dump()});
  ASSERT_EQ(signin.status, 200u) << signin.body;
  HttpReply list = send(port, {.target = "/frontend/characters.json",
                               .headers = {{"Authorization", "Bearer " + signin.json()["access_token"].get<std::string>()}}});
  // The demo data gives that user nine characters.
  EXPECT_EQ(list.json()["characters"].size(), 9u) << list.body;
  // Without a token the info route answers 401, even when query parameters are added.
  EXPECT_EQ(send(port, {.target = "/frontend/users/info.json?platform=web&version=0.4.36"}).status, 401u);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "new" / "data" / "tomewright.sqlite3"));
  // The created data directory must allow the owner everything and other users nothing.
  EXPECT_EQ(std::filesystem::status(dir.path() / "new" / "data").permissions(), std::filesystem::perms::owner_all);

  child.signal(SIGTERM);
  // SIGTERM must end the process with exit code 0.
  EXPECT_EQ(child.wait_exit(10s), 0);
}

TEST(Process, SigintStopsItToo) {
  TempDir dir;
  Child child({"--listen", "127.0.0.1:0", "--data", dir.path().string()});
  ASSERT_TRUE(child.first_line(10s).starts_with("listening on http://127.0.0.1:"));
  // SIGINT must also end the process with exit code 0.
  child.signal(SIGINT);
  EXPECT_EQ(child.wait_exit(10s), 0);
}

TEST(Process, BadInvocationExitsWith2AndSaysWhy) {
  TempDir dir;
  Child unknown({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--frobnicate"});
  // An unknown option exits with code 2 and names the option on stderr.
  EXPECT_EQ(unknown.wait_exit(10s), 2);
  EXPECT_NE(unknown.all_stderr(1s).find("unknown option '--frobnicate'"), std::string::npos);

  // A non-numeric port in --listen is a usage error as well.
  Child bad_port({"--listen", "127.0.0.1:http", "--data", dir.path().string()});
  EXPECT_EQ(bad_port.wait_exit(10s), 2);
  EXPECT_NE(bad_port.all_stderr(1s).find("not a port number"), std::string::npos);
}

}  // namespace
}  // namespace tomewright::testing
