/*
 * Runs a Node script from the cable directory beside this source file as a child process, with its
 * stdin, stdout and stderr on pipes. The constructor forks and execs; read_line collects stdout
 * into a buffer and hands it out line by line within a deadline; write_line feeds stdin; wait_exit
 * polls waitpid and keeps the status. The destructor kills the child only while no status has been
 * collected. errors drains stderr without blocking, so it belongs after the exit.
 */
#include "cable_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace tomewright::testing {

NodeScript::NodeScript(const std::string& script, const std::vector<std::string>& args) {
  // A script that has already exited must not take the test down with it.
  signal(SIGPIPE, SIG_IGN);
  const std::string path = (std::filesystem::path(__FILE__).parent_path() / "cable" / script).string();
  int in[2], out[2], err[2];
  // If a pipe fails, m_pid and every descriptor stay -1, and the destructor neither kills nor
  // closes anything.
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
  m_pid = fork();
  if (m_pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    // Nothing of the test process may live on in the script: an inherited
    // listening socket would keep the service's port taken after it stops.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    // The strings live in copy, so the pointers handed to execvp stay valid.
    std::vector<std::string> copy{"node", path};
    copy.insert(copy.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("node", argv.data());
    // Reached only when exec fails; the parent then sees 127 from wait_exit.
    _exit(127);
  }
  // The parent must drop the child's ends, or its own write end would keep stdout open and read
  // would never see end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  m_in = in[1];
  m_out = out[0];
  m_err = err[0];
}

NodeScript::~NodeScript() {
  if (m_pid > 0 && !m_status) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
  for (int fd : {m_in, m_out, m_err}) {
    if (fd >= 0) close(fd);
  }
}

std::optional<std::string> NodeScript::read_line(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (auto end = m_buffer.find('\n'); end != std::string::npos) {
      std::string line = m_buffer.substr(0, end);
      m_buffer.erase(0, end + 1);
      return line;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{m_out, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    ssize_t n = read(m_out, chunk, sizeof chunk);
    // At end of file or on an error, a last line without a newline is never returned.
    if (n <= 0) return std::nullopt;
    m_buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

void NodeScript::write_line(const std::string& line) {
  std::string text = line + "\n";
  [[maybe_unused]] ssize_t ignored = write(m_in, text.data(), text.size());
}

std::optional<int> NodeScript::wait_exit(std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!m_status && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      // A death by signal maps to 128 plus the signal number, so SIGKILL gives 137.
      m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return m_status;
}

std::string NodeScript::errors() {
  std::string text;
  int flags = fcntl(m_err, F_GETFL);
  // Non-blocking, so the loop stops at the first empty read instead of waiting for more output.
  fcntl(m_err, F_SETFL, flags | O_NONBLOCK);
  char chunk[4096];
  ssize_t n;
  while ((n = read(m_err, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(n));
  return text;
}

}  // namespace tomewright::testing
