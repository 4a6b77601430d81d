/*
 * Formats one finished request as a single JSON line and appends it to the shared stream under a
 * mutex, so lines from concurrent workers never interleave.
 */
#include "http/access_log.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace tomewright::http {

void AccessLog::record(const Request& request, const Response& response,
                       std::chrono::steady_clock::duration took) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r is used rather than gmtime because several workers may log at the same moment.
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  double ms = std::chrono::duration<double, std::milli>(took).count();
  nlohmann::json line = {{"time", stamp},
                         {"method", request.method},
                         {"path", request.path},
                         {"status", response.drop_connection ? 0u : response.status},
                         {"bytes", response.body.size()},
                         {"ms", static_cast<double>(static_cast<long>(ms * 10)) / 10}};
  // The replace handler substitutes invalid UTF-8 in the method or path instead of throwing, so a
  // malformed request still gets its line.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard lock(m_mutex);
  m_out << text << '\n';
  m_out.flush();
}

}  // namespace tomewright::http
