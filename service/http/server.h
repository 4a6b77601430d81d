#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "http/message.h"
#include "result.h"

namespace tomewright::http {

class UpgradeHandler;

struct ServerLimits {
  std::size_t header_bytes = 16 * 1024;
  std::size_t body_bytes = 1024 * 1024;
  // For a whole request, from its first byte (or from the end of the previous
  // reply on a kept-alive connection): a client that trickles bytes is cut
  // off instead of holding a connection forever.
  std::chrono::milliseconds read_timeout{30'000};
  // Until a request's head has arrived whole (a new connection's first bytes,
  // or the next request on a kept-alive one): sockets opened and left silent
  // must not hold places that others need. Never longer than read_timeout.
  std::chrono::milliseconds head_timeout{10'000};
  std::chrono::milliseconds write_timeout{30'000};
  std::size_t max_connections = 512;
  // Far below max_connections, so that one address cannot take every place;
  // far above what a browser opens (six per host) plus a few tabs.
  std::size_t max_connections_per_address = 32;
};

struct ServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;
  // Network I/O only; every request handler runs on the worker threads, so a
  // slow handler (an argon2 hash takes tens of milliseconds and 64 MiB) never
  // holds up reading and writing for other connections.
  std::size_t io_threads = 2;
  std::size_t worker_threads = 4;
  ServerLimits limits;
  // How long stop() lets in-flight requests finish.
  std::chrono::milliseconds drain_timeout{5'000};
};

using RequestHandler = std::function<Response(Request&)>;

// HTTP/1.1 with keep-alive. The handler must not throw (the dispatcher
// guarantees it); a reply is written for every request that was read whole.
class Server {
public:
  Server(ServerOptions options, RequestHandler handler);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // WebSocket upgrade requests for exactly `path` go to `handler` instead of
  // the request handler. Call before start(); the handler must outlive the server.
  void set_upgrade_handler(std::string path, UpgradeHandler& handler);

  // Binds, listens and starts the threads; the bound port, or why not.
  Result<std::uint16_t, std::string> start();

  // Stops accepting, closes idle connections, lets requests in flight finish
  // (up to drain_timeout) and joins every thread. Safe to call twice.
  void stop();

private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace tomewright::http
