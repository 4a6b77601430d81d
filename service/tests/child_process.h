#pragma once

// The real service binary as a child process, for the tests of signals, exit
// codes and crashes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tomewright::testing {

using namespace std::chrono_literals;

class Child {
public:
  // Without `keep_stderr` the child's stderr (the access log) goes to /dev/null,
  // so a long run cannot fill the pipe and block it.
  explicit Child(const std::vector<std::string>& args, bool keep_stderr = true) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      if (keep_stderr) {
        dup2(err[1], STDERR_FILENO);
      } else if (int null = open("/dev/null", O_WRONLY); null >= 0) {
        dup2(null, STDERR_FILENO);
      }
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
  pid_t pid() const { return m_pid; }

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

}  // namespace tomewright::testing
