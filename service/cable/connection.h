#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "cable/frames.h"

namespace tomewright::cable {

class CableServer;

// Who is on the other end: fixed when the upgrade was authenticated.
struct Identity {
  std::int64_t user_id = 0;
  std::string token_digest;  // the token is checked again at each subscription
};

using Frame = std::shared_ptr<const std::string>;

// One client's socket. Everything but send() and shut_down() runs on the
// socket's strand; database checks go to the workers and come back.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  using Socket = boost::beast::websocket::stream<boost::beast::tcp_stream>;

  Connection(Socket socket, boost::asio::thread_pool::executor_type workers, CableServer& server, Identity identity);
  ~Connection();

  // Answers the upgrade request, then sends the welcome, starts the pings
  // and reads commands. A connection without a valid token is answered as
  // Action Cable does: accepted, told "unauthorized" without reconnecting,
  // and closed, so that the client's monitor stops instead of retrying.
  void start(std::shared_ptr<const boost::beast::http::request<boost::beast::http::string_body>> request,
             bool authorized = true);
  // Thread-safe. A client that lets too many frames pile up is cut off,
  // so that a slow reader never holds up anyone else.
  void send(Frame frame);
  // Thread-safe: tells the client to come back later, then closes.
  void shut_down();
  // Thread-safe: the token no longer works; tells the client not to come
  // back, then closes.
  void revoke();

  const Identity& identity() const { return m_identity; }

private:
  void read();
  void on_command(const Command& command);
  void finish_subscribe(const Command& command, std::uint64_t generation, bool token_valid,
                        const std::optional<std::string>& campaign_id);
  void schedule_ping();
  void enqueue(Frame frame);
  void write_next();
  void close_gracefully();
  void disconnect_unauthorized();
  void abort();
  void finished();

  Socket m_socket;
  boost::asio::thread_pool::executor_type m_workers;
  CableServer& m_server;
  Identity m_identity;
  boost::beast::flat_buffer m_buffer;
  boost::asio::steady_timer m_ping_timer;
  std::deque<Frame> m_queue;
  bool m_started = false;  // the handshake is done
  bool m_authorized = true;
  bool m_writing = false;
  bool m_closing = false;  // no more frames; close once the queue is written
  bool m_done = false;
  // Identifier → the generation of its latest subscribe or unsubscribe, so a
  // subscription checked after the client already left it is dropped.
  std::map<std::string, std::uint64_t> m_generations;
  std::uint64_t m_generation = 0;
  std::set<std::string> m_pending;
  std::map<std::string, std::string> m_subscribed;  // identifier → campaign id
};

}  // namespace tomewright::cable
