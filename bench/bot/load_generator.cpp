/*
 * Drives a fixed number of HTTP/1.1 clients on one io_context, each repeatedly writing the same
 * prepared request and reading the reply. Each Connection chains connect, write and read callbacks
 * that capture shared_from_this(), so the object stays alive only while an operation is pending.
 * All connections write into one Shared record holding the time window, the latencies and the
 * failure count; it needs no lock because only the thread inside io.run() touches it. run_load
 * opens the window, starts the connections, stops the loop 200 ms after the window closes, then
 * turns the latencies into a report.
 */
#include "load_generator.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <memory>

namespace tomewright::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using Clock = std::chrono::steady_clock;

// State shared by every connection for one run; spec refers to run_load's argument, which outlives
// the io_context loop.
struct Shared {
  const LoadSpec& spec;
  Clock::time_point measure_from;
  Clock::time_point stop_at;
  std::vector<double> latencies_ms;
  std::size_t failures = 0;
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
  // The request is built once and resent unchanged; prepare_payload sets Content-Length from the
  // body, so an empty GET body gives length 0.
  Connection(asio::io_context& io, Shared& shared) : m_socket(io), m_shared(shared) {
    m_request.method_string(shared.spec.method);
    m_request.target(shared.spec.target);
    m_request.version(11);
    m_request.set(bhttp::field::host, "127.0.0.1");
    for (const auto& [name, value] : shared.spec.headers) m_request.set(name, value);
    m_request.body() = shared.spec.body;
    m_request.prepare_payload();
  }

  void start() {
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), m_shared.spec.port);
    m_socket.async_connect(endpoint, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->fail();
      self->m_socket.set_option(asio::ip::tcp::no_delay(true));
      self->send();
    });
  }

private:
  void send() {
    // Once the window closes no new request starts; the connection then has no pending operation
    // and is freed when its last shared_ptr goes.
    if (Clock::now() >= m_shared.stop_at) return;
    m_sent_at = Clock::now();
    bhttp::async_write(m_socket, m_request, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->fail();
      self->receive();
    });
  }

  void receive() {
    // The reply is cleared so that each read parses into a fresh message. m_buffer is not cleared
    // because it may already hold bytes read past the previous reply.
    m_response = {};
    bhttp::async_read(m_socket, m_buffer, m_response, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->fail();
      auto now = Clock::now();
      // A reply counts only if its request was sent after warm-up and answered by stop_at. A
      // request sent during warm-up is neither a latency nor a failure, even if its status is
      // wrong.
      if (self->m_sent_at >= self->m_shared.measure_from && now <= self->m_shared.stop_at) {
        if (self->m_response.result_int() == self->m_shared.spec.expected_status) {
          self->m_shared.latencies_ms.push_back(std::chrono::duration<double, std::milli>(now - self->m_sent_at).count());
        } else {
          ++self->m_shared.failures;
        }
      }
      // A server that will not keep the connection alive gets a new connection, and sending
      // resumes once it connects.
      if (!self->m_response.keep_alive()) return self->reconnect();
      self->send();
    });
  }

  // Unlike a wrong status, a broken connection is counted even during warm-up or after the window.
  void fail() {
    ++m_shared.failures;
    reconnect();
  }

  // After stop_at the socket is left as it is and no new connection is opened.
  void reconnect() {
    if (Clock::now() >= m_shared.stop_at) return;
    beast::error_code ignored;
    m_socket.close(ignored);
    m_buffer.clear();
    start();
  }

  asio::ip::tcp::socket m_socket;
  Shared& m_shared;
  bhttp::request<bhttp::string_body> m_request;
  bhttp::response<bhttp::string_body> m_response;
  beast::flat_buffer m_buffer;
  Clock::time_point m_sent_at;
};

// Nearest-rank percentile of an ascending vector, rounding half up. With 1000 samples and p =
// 0.99, the index is 0.99 × 999 + 0.5 = 989.51, which truncates to 989. An empty vector gives 0.
double percentile(std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  std::size_t index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

LoadReport run_load(const LoadSpec& spec) {
  asio::io_context io;
  auto start = Clock::now();
  Shared shared{spec, start + spec.warm_up, start + spec.warm_up + spec.duration, {}, 0};
  // Room for about a million samples, so the vector is not regrown during the measured window.
  shared.latencies_ms.reserve(1 << 20);
  for (std::size_t i = 0; i < spec.connections; ++i) std::make_shared<Connection>(io, shared)->start();
  // A connection waiting on a reply when time is up is simply abandoned.
  asio::steady_timer deadline(io, shared.stop_at + std::chrono::milliseconds(200));
  // io.stop() ends run() even while reads are pending, so a connection still waiting on a reply
  // does not hold the report back.
  deadline.async_wait([&](beast::error_code) { io.stop(); });
  io.run();

  LoadReport report;
  report.requests = shared.latencies_ms.size();
  report.failures = shared.failures;
  report.seconds = std::chrono::duration<double>(spec.duration).count();
  // The rate divides by the measured duration only, not the warm-up; 30000 answered requests over
  // 10 s give 3000 per second.
  report.requests_per_second = static_cast<double>(report.requests) / report.seconds;
  std::sort(shared.latencies_ms.begin(), shared.latencies_ms.end());
  report.p50_ms = percentile(shared.latencies_ms, 0.50);
  report.p99_ms = percentile(shared.latencies_ms, 0.99);
  report.max_ms = shared.latencies_ms.empty() ? 0 : shared.latencies_ms.back();
  return report;
}

}  // namespace tomewright::bench
