#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "http/server.h"
#include "http/upgrade.h"

namespace tomewright::http {

class SessionHandle {
public:
  virtual ~SessionHandle() = default;
  // Closes the connection if it is waiting for a request; one that is being
  // answered finishes its reply and then closes.
  virtual void stop_if_idle() = 0;
};

// What every connection shares with the server. Held by shared_ptr so that a
// connection finishing late never outlives it.
struct SessionContext {
  SessionContext(RequestHandler h, boost::asio::thread_pool& w, ServerLimits l)
      : handler(std::move(h)), workers(w), limits(l) {}

  RequestHandler handler;
  boost::asio::thread_pool& workers;
  ServerLimits limits;
  std::atomic<bool> stopping{false};
  // Set before the server starts, read-only afterwards.
  std::string upgrade_path;
  UpgradeHandler* upgrade = nullptr;
  std::atomic<std::size_t> active{0};

  std::mutex mutex;
  std::uint64_t next_id = 0;
  std::unordered_map<std::uint64_t, std::weak_ptr<SessionHandle>> sessions;
  // Open connections by peer address (see address_text).
  std::unordered_map<std::string, std::size_t> per_address;
};

// An address as text, an IPv4-mapped IPv6 one as plain IPv4: the same client
// counts once whichever way it connected.
std::string address_text(const boost::asio::ip::address& address);

// Starts serving the connection unless its address already holds its share
// of connections (the socket is then closed).
void start_session(boost::asio::ip::tcp::socket socket, const std::shared_ptr<SessionContext>& context);

}  // namespace tomewright::http
