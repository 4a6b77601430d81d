#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "http/message.h"
#include "result.h"

namespace tomewright::http {

// Makes chosen routes fail on purpose, so end-to-end tests can prove that
// every screen copes with every failure. Off unless the service was started
// with --fault-injection, and then controlled only from loopback peers:
//
//   POST   /__faults.json  {"method": "GET", "path": "/frontend/characters/{id}.json",
//                           "mode": "422", "delay_ms": 0, "times": 1}
//   GET    /__faults.json  lists the rules
//   DELETE /__faults.json  clears them all
//
// `path` uses the router's pattern syntax ({name} matches one segment);
// `method` is optional (any method); `times` is optional (until cleared).
// Modes: "401", "422" (with errors_list), "500" (an HTML body),
// "malformed_json" (200 with a body that is not JSON), "drop" (the connection
// is closed without a reply) and "delay" (waits delay_ms, at most 30 s, then
// answers normally). The first matching rule wins.
class FaultInjector {
public:
  enum class Mode { unauthorized, unprocessable, server_error, malformed_json, drop, delay };

  struct Rule {
    std::string method;  // empty for any
    std::string path;
    Mode mode = Mode::server_error;
    std::chrono::milliseconds delay{0};
    std::optional<int> times;
  };

  explicit FaultInjector(bool enabled) : m_enabled(enabled) {}

  bool enabled() const { return m_enabled; }

  // The control endpoint; nullopt when the request is not for it.
  std::optional<Response> control(const Request& request);

  // The failure to answer instead of the real reply, if a rule matches. A
  // delay rule sleeps here and then lets the request through.
  std::optional<Response> apply(const Request& request);

private:
  Result<Rule, std::string> parse_rule(const Request& request) const;

  bool m_enabled;
  std::mutex m_mutex;
  std::vector<Rule> m_rules;
};

inline constexpr std::string_view k_fault_control_path = "/__faults.json";

// Does "/a/{x}.json" match "/a/b.json"? The router's pattern syntax.
bool path_matches_pattern(std::string_view pattern, std::string_view path);

}  // namespace tomewright::http
