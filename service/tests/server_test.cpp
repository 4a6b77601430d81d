// The transport on its own, with limits small enough to test.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <future>
#include <thread>

#include "http/server.h"
#include "test_client.h"

namespace tomewright::testing {
namespace {

using namespace std::chrono_literals;

// The handler for every server in this file. "/slow" holds its request for 400 ms, long enough for
// a test to act while it is in flight. Any other path answers at once and echoes the path.
http::Response slow_or_fast(http::Request& request) {
  if (request.path == "/slow") std::this_thread::sleep_for(400ms);
  http::Response response;
  response.body = "done " + request.path;
  return response;
}

// Starts a server with the given deadlines and passes the bound port back through `port`. If start
// failed, the test gets a recorded failure and port 0.
std::unique_ptr<http::Server> start_server(std::uint16_t& port, std::chrono::milliseconds read_timeout = 30s,
                                           std::chrono::milliseconds head_timeout = 10s) {
  http::ServerOptions options;
  options.limits.read_timeout = read_timeout;
  options.limits.head_timeout = head_timeout;
  auto server = std::make_unique<http::Server>(options, slow_or_fast);
  auto bound = server->start();
  EXPECT_TRUE(bound) << bound.error();
  port = bound ? *bound : 0;
  return server;
}

TEST(Server, TricklingClientIsCutOffAndOthersAreServed) {
  std::uint16_t port = 0;
  // A 300 ms read timeout, far below the 5 s the trickling client will wait, so only the server
  // can end that exchange in time.
  auto server = start_server(port, 300ms);
  auto started = std::chrono::steady_clock::now();
  // A request line with no end: the server must give up on it by itself.
  auto slow = std::async(std::launch::async, [port] { return send_raw(port, "GET /x HTTP/1.1\r\nHost:", 5s); });
  // Gives the trickling connection time to be accepted before the fast request goes out.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(send(port, {.target = "/fast"}).body, "done /fast");
  // An empty string means the server closed the connection without sending any reply.
  EXPECT_EQ(slow.get(), "");
  // Under 3 s proves the cut-off came from the server's 300 ms limit and not from the client's own
  // 5 s timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST(Server, KeepsTheConnectionAlive) {
  std::uint16_t port = 0;
  auto server = start_server(port);
  auto replies = send_on_one_connection(port, {{.target = "/a"}, {.target = "/b"}, {.target = "/c"}});
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[2].body, "done /c");
}

TEST(Server, StopLetsTheRequestInFlightFinish) {
  std::uint16_t port = 0;
  auto server = start_server(port);
  auto reply = std::async(std::launch::async, [port] { return send(port, {.target = "/slow"}); });
  // This lands 100 ms into the 400 ms "/slow" request, so stop() runs while a handler is still
  // busy.
  std::this_thread::sleep_for(100ms);
  server->stop();
  HttpReply finished = reply.get();
  EXPECT_EQ(finished.status, 200u);
  EXPECT_EQ(finished.body, "done /slow");
  // The finished reply tells the client the connection will not be reused, and afterwards no new
  // connection is accepted at all.
  EXPECT_EQ(finished.header("connection"), "close");
  EXPECT_ANY_THROW(send(port, {.target = "/after"}));
}

TEST(Server, AnswersExpectContinueBeforeTheBody) {
  std::uint16_t port = 0;
  auto server = start_server(port);
  std::string response = send_raw(port,
                                   "POST /echo HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                                   "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
  EXPECT_TRUE(response.starts_with("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n")) << response;
  EXPECT_TRUE(response.ends_with("done /echo")) << response;
}

TEST(Server, ReportsAnAddressItCannotListenOn) {
  std::uint16_t port = 0;
  auto first = start_server(port);
  http::ServerOptions options;
  // Asks for the port the first server already holds, so start() must fail and name that port in
  // its error.
  options.port = port;
  http::Server second(options, slow_or_fast);
  auto bound = second.start();
  ASSERT_FALSE(bound);
  EXPECT_NE(bound.error().find(std::to_string(port)), std::string::npos) << bound.error();
}

namespace asio = boost::asio;
using asio::ip::tcp;

// A connection to the server on 127.0.0.1 from the loopback address `from`
// (all of 127.0.0.0/8 is this machine, so a test can be several clients).
tcp::socket connect_from(asio::io_context& io, const char* from, std::uint16_t port) {
  tcp::socket socket(io);
  socket.open(tcp::v4());
  // Port 0 lets the system pick the source port, so only the source address is fixed.
  socket.bind(tcp::endpoint(asio::ip::make_address(from), 0));
  socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
  return socket;
}

// Everything until the server closes, or "" on a reset.
std::string read_to_end(tcp::socket& socket) {
  std::string text;
  boost::system::error_code ec;
  asio::read(socket, asio::dynamic_buffer(text), ec);
  // asio::read only stops on an error. eof is the server closing normally, and any other error,
  // such as a reset, gives "".
  return ec == asio::error::eof ? text : "";
}

TEST(Server, SilentSocketsFromOneAddressLeaveRoomForEveryoneElse) {
  std::uint16_t port = 0;
  auto server = start_server(port);
  asio::io_context io;
  // More than the whole server's limit, all from one address, all silent.
  std::vector<tcp::socket> idle;
  for (int i = 0; i < 600; ++i) idle.push_back(connect_from(io, "127.0.0.2", port));
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(send(port, {.target = "/fast"}).body, "done /fast");
  // The same holds for a keep-alive client that comes back.
  auto replies = send_on_one_connection(port, {{.target = "/a"}, {.target = "/b"}});
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[1].body, "done /b");
}

TEST(Server, ASilentConnectionIsClosedSoonWhileARequestBeingSentFinishes) {
  std::uint16_t port = 0;
  // A 300 ms head deadline and a 5 s read deadline, so a silent connection and a slow upload fall
  // under different limits.
  auto server = start_server(port, 5s, 300ms);
  asio::io_context io;
  auto started = std::chrono::steady_clock::now();
  tcp::socket silent = connect_from(io, "127.0.0.1", port);
  tcp::socket uploading = connect_from(io, "127.0.0.1", port);
  // Sends the whole head but only 2 of the 4 body bytes that Content-Length declares.
  asio::write(uploading, asio::buffer(std::string(
                             "POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\nConnection: close\r\n\r\nab")));
  // Past the head deadline, within the request's.
  std::this_thread::sleep_for(800ms);
  // The last 2 bytes arrive after the head deadline has passed, and the upload is still expected
  // to finish.
  asio::write(uploading, asio::buffer(std::string("cd")));
  EXPECT_TRUE(read_to_end(uploading).ends_with("done /upload"));
  EXPECT_EQ(read_to_end(silent), "");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

}  // namespace
}  // namespace tomewright::testing
