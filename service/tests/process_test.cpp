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

#include "service_fixture.h"

namespace tomewright::testing {
namespace {

using namespace std::chrono_literals;

class Child {
public:
  explicit Child(const std::vector<std::string>& args) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      close(out[0]), close(out[1]), close(err[0]), close(err[1]);
      std::vector<char*> argv;
      std::string binary = TOMEWRIGHT_SERVICE_BINARY;
      argv.push_back(binary.data());
      std::vector<std::string> copy = args;
      for (auto& a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    m_out = out[0];
    m_err = err[0];
  }

  ~Child() {
    if (m_pid > 0 && !m_status) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_out >= 0) close(m_out);
    if (m_err >= 0) close(m_err);
  }

  // Reads from the child's stdout up to the first line end, within `limit`.
  std::string first_line(std::chrono::milliseconds limit) { return read_until(m_out, limit, true); }
  std::string all_stderr(std::chrono::milliseconds limit) { return read_until(m_err, limit, false); }

  void signal(int sig) { kill(m_pid, sig); }

  // Exit status, or nullopt if it has not exited within `limit`.
  std::optional<int> wait_exit(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
      }
      std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
  }

private:
  static std::string read_until(int fd, std::chrono::milliseconds limit, bool stop_at_newline) {
    std::string text;
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      char c;
      ssize_t n = read(fd, &c, 1);
      if (n <= 0) break;
      if (stop_at_newline && c == '\n') break;
      text.push_back(c);
    }
    return text;
  }

  pid_t m_pid = -1;
  int m_out = -1;
  int m_err = -1;
  std::optional<int> m_status;
};

TEST(Process, AnnouncesItsAddressServesAndExitsCleanlyOnSigterm) {
  TempDir dir;
  Child child({"--listen", "127.0.0.1:0", "--data", (dir.path() / "new" / "data").string(), "--demo"});
  std::string line = child.first_line(10s);
  std::smatch match;
  ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) << line;
  auto port = static_cast<std::uint16_t>(std::stoi(match[1]));
  EXPECT_NE(port, 0);
  EXPECT_EQ(send(port, {.target = "/frontend/users/info.json?platform=web&version=0.4.36"}).status, 401u);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "new" / "data" / "tomewright.sqlite3"));
  EXPECT_EQ(std::filesystem::status(dir.path() / "new" / "data").permissions(), std::filesystem::perms::owner_all);

  child.signal(SIGTERM);
  EXPECT_EQ(child.wait_exit(10s), 0);
}

TEST(Process, SigintStopsItToo) {
  TempDir dir;
  Child child({"--listen", "127.0.0.1:0", "--data", dir.path().string()});
  ASSERT_TRUE(child.first_line(10s).starts_with("listening on http://127.0.0.1:"));
  child.signal(SIGINT);
  EXPECT_EQ(child.wait_exit(10s), 0);
}

TEST(Process, BadInvocationExitsWith2AndSaysWhy) {
  TempDir dir;
  Child unknown({"--listen", "127.0.0.1:0", "--data", dir.path().string(), "--frobnicate"});
  EXPECT_EQ(unknown.wait_exit(10s), 2);
  EXPECT_NE(unknown.all_stderr(1s).find("unknown option '--frobnicate'"), std::string::npos);

  Child bad_port({"--listen", "127.0.0.1:http", "--data", dir.path().string()});
  EXPECT_EQ(bad_port.wait_exit(10s), 2);
  EXPECT_NE(bad_port.all_stderr(1s).find("not a port number"), std::string::npos);
}

}  // namespace
}  // namespace tomewright::testing
