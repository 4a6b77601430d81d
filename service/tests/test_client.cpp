/*
 * Gives tests a small HTTP/1.1 client for a service on 127.0.0.1. send and send_on_one_connection
 * build Beast requests from HttpCall values. They run an Exchange that writes each request and
 * reads its response in turn over one connection, then turn each response into an HttpReply with
 * lower-case header names. send_raw writes bytes exactly as given and collects whatever comes
 * back, and raw_status reads the status code from such text. HttpReply's accessors parse the body
 * on demand and do not throw on a body that is not JSON.
 */
#include "test_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <stdexcept>

namespace tomewright::testing {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using asio::ip::tcp;

std::optional<std::string> HttpReply::header(const std::string& lower_case_name) const {
  auto it = headers.find(lower_case_name);
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

// With exceptions turned off, a body that is not JSON yields a discarded value instead of
// throwing.
nlohmann::json HttpReply::json() const { return nlohmann::json::parse(body, nullptr, false); }

std::vector<std::string> HttpReply::errors() const {
  std::vector<std::string> out;
  auto parsed = json();
  // Anything other than an object holding an errors_list array gives an empty list. Non-string
  // entries inside the list are skipped.
  if (!parsed.is_object() || !parsed.contains("errors_list") || !parsed["errors_list"].is_array()) return out;
  for (const auto& e : parsed["errors_list"]) {
    if (e.is_string()) out.push_back(e.get<std::string>());
  }
  return out;
}

namespace {

bhttp::request<bhttp::string_body> make_request(const HttpCall& call) {
  bhttp::request<bhttp::string_body> request;
  request.method_string(call.method);
  request.target(call.target);
  // 11 means HTTP/1.1, which keeps the connection open by default, so later calls of one exchange
  // can reuse it.
  request.version(11);
  request.set(bhttp::field::host, "127.0.0.1");
  // set replaces a header of the same name, so a call's own Host, or a name given twice, keeps
  // only the last value.
  for (const auto& [name, value] : call.headers) request.set(name, value);
  request.body() = call.body;
  // prepare_payload writes Content-Length. POST and PATCH get it even with an empty body, so an
  // empty POST still announces Content-Length: 0.
  if (!call.body.empty() || call.method == "POST" || call.method == "PATCH") request.prepare_payload();
  return request;
}

HttpReply to_reply(bhttp::response<bhttp::string_body>& response) {
  HttpReply reply;
  reply.status = response.result_int();
  for (const auto& field : response) {
    std::string name(field.name_string());
    // Names are lowered so HttpReply::header lookups work whatever case the server used. A
    // repeated header keeps its last value.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    reply.headers[name] = std::string(field.value());
  }
  reply.body = std::move(response.body());
  return reply;
}

// Asynchronous underneath because only asynchronous operations honour the
// stream's deadline: a server that never answers fails the test, not hangs it.
class Exchange {
public:
  Exchange(asio::io_context& io, const std::vector<HttpCall>& calls) : m_stream(io), m_calls(calls) {}

  void run(std::uint16_t port) {
    // Set once here, the deadline covers the connect and every later write and read, so the whole
    // exchange shares 20 seconds rather than each step getting its own.
    m_stream.expires_after(std::chrono::seconds(20));
    m_stream.async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port),
                           [this](beast::error_code ec) {
                             if (ec) return fail(ec);
                             next();
                           });
  }

  std::vector<HttpReply> replies;
  beast::error_code error;

private:
  void fail(beast::error_code ec) { error = ec; }

  // The index of the next call is the number of replies so far. Calls therefore go out strictly
  // one after another, each waiting for the previous response.
  void next() {
    if (replies.size() == m_calls.size()) {
      beast::error_code ignored;
      m_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
      return;
    }
    m_request = make_request(m_calls[replies.size()]);
    bhttp::async_write(m_stream, m_request, [this](beast::error_code ec, std::size_t) {
      if (ec) return fail(ec);
      // A Beast parser reads one message only, so a fresh one is made for every response.
      m_parser.emplace();
      m_parser->body_limit(64 * 1024 * 1024);
      // A HEAD response may announce a body length but carries no body, and skip tells the parser
      // not to wait for one.
      m_parser->skip(m_calls[replies.size()].method == "HEAD");
      // m_buffer lives across reads, so bytes that arrive beyond one response stay there for the
      // next.
      bhttp::async_read(m_stream, m_buffer, *m_parser, [this](beast::error_code ec, std::size_t) {
        if (ec) return fail(ec);
        auto response = m_parser->release();
        replies.push_back(to_reply(response));
        next();
      });
    });
  }

  beast::tcp_stream m_stream;
  // Held by reference, so the calls vector must outlive the exchange, as it does inside
  // send_on_one_connection.
  const std::vector<HttpCall>& m_calls;
  beast::flat_buffer m_buffer;
  bhttp::request<bhttp::string_body> m_request;
  std::optional<bhttp::response_parser<bhttp::string_body>> m_parser;
};

}  // namespace

std::vector<HttpReply> send_on_one_connection(std::uint16_t port, const std::vector<HttpCall>& calls) {
  asio::io_context io;
  Exchange exchange(io, calls);
  exchange.run(port);
  // Returns once no work remains: either after the last reply and the shutdown, or after the first
  // error, since fail queues nothing further.
  io.run();
  if (exchange.error) throw std::runtime_error("HTTP exchange failed: " + exchange.error.message());
  return exchange.replies;
}

// Runs a one-call exchange. On failure the exception from send_on_one_connection propagates, so
// front() is reached only when a reply exists.
HttpReply send(std::uint16_t port, const HttpCall& call) { return send_on_one_connection(port, {call}).front(); }

std::string send_raw(std::uint16_t port, const std::string& bytes, std::chrono::milliseconds wait) {
  asio::io_context io;
  tcp::socket socket(io);
  socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
  std::string received;
  std::array<char, 4096> chunk{};
  std::function<void()> read_more = [&] {
    // Keeps reading until an error, including end of stream, ends the chain. Bytes from the
    // failing read are appended too.
    socket.async_read_some(asio::buffer(chunk), [&](beast::error_code ec, std::size_t n) {
      received.append(chunk.data(), n);
      if (!ec) read_more();
    });
  };
  // A write error is ignored and reading starts anyway.
  asio::async_write(socket, asio::buffer(bytes), [&](beast::error_code, std::size_t) { read_more(); });
  // run_for stops the loop after wait even if the server keeps the connection open, so received
  // holds whatever arrived by then.
  io.run_for(wait);
  return received;
}

unsigned raw_status(const std::string& response_text) {
  if (!response_text.starts_with("HTTP/1.1 ") || response_text.size() < 12) return 0;
  // For example, "HTTP/1.1 404 Not Found" passes both checks, and the three characters after the
  // nine-character prefix give 404.
  return static_cast<unsigned>(std::stoi(response_text.substr(9, 3)));
}

}  // namespace tomewright::testing
