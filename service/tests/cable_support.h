#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tomewright::testing {

// A Node script from service/tests/cable/, run with the official cable
// client library; it talks to the test line by line on stdin and stdout.
class NodeScript {
public:
  NodeScript(const std::string& script, const std::vector<std::string>& args);
  ~NodeScript();
  NodeScript(const NodeScript&) = delete;
  NodeScript& operator=(const NodeScript&) = delete;

  // The next line the script printed, or nothing when it did not within `limit`.
  std::optional<std::string> read_line(std::chrono::milliseconds limit);
  void write_line(const std::string& line);
  // Exit status, or nothing when it has not exited within `limit`.
  std::optional<int> wait_exit(std::chrono::milliseconds limit);
  // What the script wrote on stderr (read once it has exited).
  std::string errors();

private:
  pid_t m_pid = -1;
  int m_in = -1;
  int m_out = -1;
  int m_err = -1;
  std::string m_buffer;
  std::optional<int> m_status;
};

}  // namespace tomewright::testing
