#pragma once

#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace tomewright::http {

// A connection whose request asked to switch protocols, handed over whole:
// from here on the HTTP session has nothing more to do with it.
struct Upgrade {
  boost::beast::tcp_stream stream;
  boost::beast::http::request<boost::beast::http::string_body> request;
  // The server's worker threads, for anything that may block (the database):
  // the stream's own executor is a network thread.
  boost::asio::thread_pool::executor_type workers;
};

class UpgradeHandler {
public:
  virtual ~UpgradeHandler() = default;
  // Runs on a worker thread. Must answer the request one way or another
  // (switch protocols, or an HTTP error reply) and must not throw.
  virtual void take(Upgrade upgrade) = 0;
};

}  // namespace tomewright::http
