#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tomewright::bench {

// One kind of request sent over and over on kept-alive connections to a
// loopback port, as fast as the server answers.
struct LoadSpec {
  std::uint16_t port = 0;
  std::string method = "POST";
  std::string target;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::size_t connections = 50;
  std::chrono::milliseconds warm_up{1000};
  std::chrono::milliseconds duration{10000};
  unsigned expected_status = 200;
};

struct LoadReport {
  std::size_t requests = 0;  // answered with the expected status during the measured window
  std::size_t failures = 0;  // any other status, or a broken connection
  double seconds = 0;
  double requests_per_second = 0;
  double p50_ms = 0;
  double p99_ms = 0;
  double max_ms = 0;
};

// Runs the load on one client thread (the server gets the other cores) and
// stops by itself after warm_up + duration.
LoadReport run_load(const LoadSpec& spec);

}  // namespace tomewright::bench
