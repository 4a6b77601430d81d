/*
 * Runs the listening side of the server on Boost.Asio: an io_context driven by io_threads threads
 * accepts connections and carries their I/O, while a separate thread pool runs request handlers.
 * Impl owns both, plus a SessionContext shared with every connection that holds the handler,
 * limits, session registry and stopping flag. start binds, queues the first accept and starts the
 * threads; stop posts a drain onto the io_context, then joins the network threads and the workers.
 */
#include "http/server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include <iostream>
#include <thread>
#include <vector>

#include "http/session.h"

namespace tomewright::http {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

struct Server::Impl {
  // A zero worker count becomes one, so handlers always have a thread to run on.
  Impl(ServerOptions o, RequestHandler handler)
      : options(std::move(o)),
        workers(options.worker_threads == 0 ? 1 : options.worker_threads),
        acceptor(io),
        drain_timer(io),
        context(std::make_shared<SessionContext>(std::move(handler), workers, options.limits)) {}

  void accept() {
    // Each connection gets its own strand, so its handlers never run concurrently even with
    // several io threads.
    acceptor.async_accept(asio::make_strand(io), [this](error_code ec, tcp::socket socket) {
      // Aborted means begin_stop closed the acceptor; returning without re-arming ends the accept
      // loop.
      if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (!ec) {
        // Over the total limit the socket is closed without a reply; the loop re-arms in every
        // case but shutdown, including after other accept errors.
        if (context->active.load() >= options.limits.max_connections) {
          error_code ignored;
          socket.close(ignored);
        } else {
          start_session(std::move(socket), context);
        }
      }
      accept();
    });
  }

  // Runs on the io_context: stop accepting, close idle connections, then wait
  // for the busy ones up to the deadline.
  void begin_stop() {
    context->stopping = true;
    error_code ignored;
    acceptor.close(ignored);
    std::vector<std::shared_ptr<SessionHandle>> live;
    {
      std::lock_guard lock(context->mutex);
      // Strong pointers are taken under the mutex, and live is emptied only after the lock is
      // released, since a session's destructor takes the same mutex.
      for (auto& [id, weak] : context->sessions) {
        if (auto session = weak.lock()) live.push_back(std::move(session));
      }
    }
    for (auto& session : live) session->stop_if_idle();
    live.clear();
    deadline = std::chrono::steady_clock::now() + options.drain_timeout;
    wait_for_sessions();
  }

  void wait_for_sessions() {
    // Polls every 20 ms; io.stop ends run() on every network thread, even with sessions still open
    // at the deadline.
    if (context->active.load() == 0 || std::chrono::steady_clock::now() >= deadline) {
      io.stop();
      return;
    }
    drain_timer.expires_after(std::chrono::milliseconds(20));
    drain_timer.async_wait([this](error_code) { wait_for_sessions(); });
  }

  // Members initialize in this order: options is read before workers, and workers is passed to
  // context.
  ServerOptions options;
  asio::io_context io;
  asio::thread_pool workers;
  tcp::acceptor acceptor;
  asio::steady_timer drain_timer;
  std::shared_ptr<SessionContext> context;
  std::vector<std::thread> threads;
  std::chrono::steady_clock::time_point deadline;
  bool started = false;
  bool stopped = false;
};

Server::Server(ServerOptions options, RequestHandler handler)
    : m_impl(std::make_unique<Impl>(std::move(options), std::move(handler))) {}

Server::~Server() { stop(); }

void Server::set_upgrade_handler(std::string path, UpgradeHandler& handler) {
  m_impl->context->upgrade_path = std::move(path);
  m_impl->context->upgrade = &handler;
}

Result<std::uint16_t, std::string> Server::start() {
  using R = Result<std::uint16_t, std::string>;
  Impl& impl = *m_impl;
  error_code ec;
  tcp::endpoint endpoint;
  auto address = asio::ip::make_address(impl.options.host, ec);
  if (!ec) {
    endpoint = tcp::endpoint(address, impl.options.port);
  } else {
    tcp::resolver resolver(impl.io);
    auto results = resolver.resolve(impl.options.host, std::to_string(impl.options.port),
                                    tcp::resolver::numeric_service, ec);
    if (ec || results.empty()) return R::fail("cannot resolve " + impl.options.host + ": " + ec.message());
    endpoint = results.begin()->endpoint();
  }

  impl.acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) impl.acceptor.bind(endpoint, ec);
  if (!ec) impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return R::fail("cannot listen on " + impl.options.host + ":" + std::to_string(impl.options.port) +
                         ": " + ec.message());
  // With port 0 the system picks a free port; the one actually bound is returned.
  std::uint16_t port = impl.acceptor.local_endpoint().port();

  impl.accept();
  impl.started = true;
  std::size_t n = impl.options.io_threads == 0 ? 1 : impl.options.io_threads;
  for (std::size_t i = 0; i < n; ++i) {
    // run() returns only after io.stop, ending the thread; an exception is logged and run()
    // re-entered.
    impl.threads.emplace_back([&impl] {
      for (;;) {
        try {
          impl.io.run();
          return;
        } catch (const std::exception& e) {
          // A handler bug must not take the whole service down.
          std::cerr << "error: network thread: " << e.what() << '\n';
        }
      }
    });
  }
  return R::ok(port);
}

void Server::stop() {
  Impl& impl = *m_impl;
  if (impl.stopped) return;
  impl.stopped = true;
  if (impl.started) {
    // Posted so the acceptor, timer and session registry are touched from the io threads; the
    // joins then wait for io.stop.
    asio::post(impl.io, [&impl] { impl.begin_stop(); });
    for (auto& thread : impl.threads) thread.join();
  }
  // Handlers still running finish their database work before the store closes.
  impl.workers.join();
}

}  // namespace tomewright::http
