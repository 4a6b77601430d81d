// kill -9 while clients write: after a restart every acknowledged write is
// there and the database is intact.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <regex>
#include <set>

#include "character_calls.h"
#include "child_process.h"
#include "service_fixture.h"
#include "store/database.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// Waits up to 20 s for the child's first stdout line and takes the port from its "listening on"
// message. Any other line gives 0, which callers treat as a failed start.
std::uint16_t port_of(Child& child) {
  std::smatch match;
  std::string line = child.first_line(20s);
  if (!std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) return 0;
  return static_cast<std::uint16_t>(std::stoi(match[1]));
}

TEST(CrashSafety, AcknowledgedWritesSurviveKillNine) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  constexpr int k_writers = 4;
  // For each writer, this holds the last i whose PATCH got a 200. The values are atomic because
  // the writer threads store while the main thread polls.
  std::array<std::atomic<int>, k_writers> acknowledged{};
  std::set<std::string> created;
  std::string token;
  std::string id;
  {
    // Port 0 lets the system pick a free port; port_of then reads the one chosen.
    Child child({"--listen", "127.0.0.1:0", "--data", data}, false);
    std::uint16_t port = port_of(child);
    ASSERT_NE(port, 0);
    HttpReply signup = send(port, {.method = "POST", .target = "/frontend/signup.json",
                                   .headers = {{"Content-Type", "application/json"}},
                                   .body = R"({"user": {"username": "crash", "password": "0123456789abc",
                                               "password_confirmation": "0123456789abc"}})"});
    ASSERT_EQ(signup.status, 201u) << signup.body;
    token = signup.json()["access_token"];
    json character = create_character(port, token, "fate", {{"name", "Survivor"}});
    ASSERT_TRUE(character.is_object());
    id = character["id"];

    std::atomic<bool> stop{false};
    std::mutex created_mutex;
    std::vector<std::thread> writers;
    for (int w = 0; w < k_writers; ++w) {
      writers.emplace_back([&, w] {
        // Every fifth iteration creates a character instead of patching. After the restart, both
        // the created ids and the patched counters are checked.
        for (int i = 1; !stop; ++i) {
          try {
            if (i % 5 == 0) {
              json made = create_character(port, token, "fate", {{"name", "W" + std::to_string(w)}});
              if (made.is_object()) {
                std::lock_guard lock(created_mutex);
                created.insert(made["id"].get<std::string>());
              }
              continue;
            }
            // Each writer writes only its own field "w<n>", and i keeps rising. The stored value
            // can therefore be compared with that writer's last acknowledged i.
            HttpReply reply = call_as(port, token, "PATCH", "/frontend/fate/characters/" + id + ".json",
                                      json{{"character", {{"w" + std::to_string(w), i}}}, {"only_head", true}}.dump());
            // Stored only after a 200, so acknowledged is a lower bound of what must survive.
            if (reply.status == 200) acknowledged[w] = i;
          } catch (const std::exception&) {
            return;  // the service is gone
          }
        }
      });
    }
    // Kill while writes are in full flow: once every writer has had a few
    // acknowledged (a loaded machine may take a while to get there).
    auto deadline = std::chrono::steady_clock::now() + 15s;
    std::this_thread::sleep_for(500ms);
    while (std::chrono::steady_clock::now() < deadline &&
           std::any_of(acknowledged.begin(), acknowledged.end(), [](const auto& a) { return a.load() < 3; })) {
      std::this_thread::sleep_for(50ms);
    }
    // SIGKILL is sent before stop is set, so writers are still in mid-request when the service
    // dies. Their failures end the threads through the catch above.
    child.signal(SIGKILL);
    stop = true;
    for (auto& t : writers) t.join();
    // wait_exit reports death by a signal as 128 + the signal number.
    EXPECT_EQ(child.wait_exit(10s), 128 + SIGKILL);
  }
  for (int w = 0; w < k_writers; ++w) EXPECT_GT(acknowledged[w].load(), 0) << "writer " << w << " got nothing done";

  {
    // The database file is opened directly after the kill and before any restart, so
    // integrity_check sees exactly the state the crash left.
    store::Database db(std::filesystem::path(data) / "tomewright.sqlite3");
    auto check = db.prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.column_text(0), "ok");
  }

  Child again({"--listen", "127.0.0.1:0", "--data", data}, false);
  std::uint16_t port = port_of(again);
  ASSERT_NE(port, 0);
  json record = call_as(port, token, "GET", "/frontend/characters/" + id + ".json").json()["character"];
  for (int w = 0; w < k_writers; ++w) {
    // A write that was cut off before its reply may have landed too: at least.
    EXPECT_GE(record.value("w" + std::to_string(w), 0), acknowledged[w].load()) << "writer " << w;
  }
  auto list = call_as(port, token, "GET", "/frontend/characters.json").json()["characters"];
  std::set<std::string> listed;
  for (const auto& c : list) listed.insert(c["id"].get<std::string>());
  for (const auto& made : created) EXPECT_TRUE(listed.count(made)) << made;
  // A clean SIGTERM shutdown must exit with status 0.
  again.signal(SIGTERM);
  EXPECT_EQ(again.wait_exit(10s), 0);
}

}  // namespace
}  // namespace tomewright::testing
