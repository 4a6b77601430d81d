#pragma once

#include <chrono>
#include <mutex>
#include <ostream>

#include "http/message.h"

namespace tomewright::http {

// One JSON line per request: time, method, path, status, bytes, duration.
// The query, the headers and the body are never written: they are where
// tokens and passwords travel.
class AccessLog {
public:
  explicit AccessLog(std::ostream& out) : m_out(out) {}
  void record(const Request& request, const Response& response, std::chrono::steady_clock::duration took);

private:
  std::mutex m_mutex;
  std::ostream& m_out;
};

}  // namespace tomewright::http
