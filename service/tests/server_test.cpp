// The transport on its own, with limits small enough to test.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "http/server.h"
#include "test_client.h"

namespace tomewright::testing {
namespace {

using namespace std::chrono_literals;

http::Response slow_or_fast(http::Request& request) {
  if (request.path == "/slow") std::this_thread::sleep_for(400ms);
  http::Response response;
  response.body = "done " + request.path;
  return response;
}

std::unique_ptr<http::Server> start_server(std::uint16_t& port, std::chrono::milliseconds read_timeout = 30s) {
  http::ServerOptions options;
  options.limits.read_timeout = read_timeout;
  auto server = std::make_unique<http::Server>(options, slow_or_fast);
  auto bound = server->start();
  EXPECT_TRUE(bound) << bound.error();
  port = bound ? *bound : 0;
  return server;
}

TEST(Server, TricklingClientIsCutOffAndOthersAreServed) {
  std::uint16_t port = 0;
  auto server = start_server(port, 300ms);
  auto started = std::chrono::steady_clock::now();
  // A request line with no end: the server must give up on it by itself.
  auto slow = std::async(std::launch::async, [port] { return send_raw(port, "GET /x HTTP/1.1\r\nHost:", 5s); });
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(send(port, {.target = "/fast"}).body, "done /fast");
  EXPECT_EQ(slow.get(), "");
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
  std::this_thread::sleep_for(100ms);
  server->stop();
  HttpReply finished = reply.get();
  EXPECT_EQ(finished.status, 200u);
  EXPECT_EQ(finished.body, "done /slow");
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
  options.port = port;
  http::Server second(options, slow_or_fast);
  auto bound = second.start();
  ASSERT_FALSE(bound);
  EXPECT_NE(bound.error().find(std::to_string(port)), std::string::npos) << bound.error();
}

}  // namespace
}  // namespace tomewright::testing
