/*
 * Serves one WebSocket client of the Action Cable protocol on the socket's executor. start()
 * answers the upgrade, and then the read loop turns subscribe and unsubscribe commands into
 * campaign subscriptions registered with the CableServer, each checked first on the worker pool.
 * Every outgoing frame goes through enqueue(), which keeps one write in flight and drains the
 * queue in order. The flags m_started, m_closing and m_done gate each step: m_closing lets the
 * queue finish before the close, while m_done stops all further sends. The exit paths end in
 * finished(), which drops the subscriptions from the server, and the destructor then has the
 * server forget the connection.
 */
#include "cable/connection.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>

#include <chrono>

#include "cable/cable_server.h"

namespace tomewright::cable {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;

namespace {
// Far beyond what one page subscribes to.
constexpr std::size_t k_max_identifiers = 64;
}  // namespace

Connection::Connection(Socket socket, asio::thread_pool::executor_type workers, CableServer& server,
                       Identity identity)
    : m_socket(std::move(socket)),
      m_workers(workers),
      m_server(server),
      m_identity(std::move(identity)),
      m_ping_timer(m_socket.get_executor()) {}

// This runs only after every handler that captured shared_from_this() has completed, since each of
// them keeps the connection alive.
Connection::~Connection() { m_server.forget(this); }

void Connection::start(std::shared_ptr<const beast::http::request<beast::http::string_body>> request,
                       bool authorized) {
  asio::dispatch(m_socket.get_executor(), [self = shared_from_this(), request, authorized] {
    // The flag is only ever lowered here, so a default of true cannot undo a revoke() that ran
    // earlier.
    if (!authorized) self->m_authorized = false;
    self->m_socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    self->m_socket.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
      response.set(beast::http::field::sec_websocket_protocol, k_subprotocol);
    }));
    // A message larger than max_frame_bytes makes the read fail, which ends the connection through
    // finished().
    self->m_socket.read_message_max(self->m_server.limits().max_frame_bytes);
    self->m_socket.async_accept(*request, [self, request](error_code ec) {
      // m_done is already set when shut_down() aborted the socket before the handshake completed.
      if (ec || self->m_done) return self->finished();
      self->m_started = true;
      // An unauthorized client is accepted first so that it can receive the disconnect frame with
      // reconnect set to false.
      if (!self->m_authorized) return self->disconnect_unauthorized();
      self->enqueue(std::make_shared<const std::string>(welcome_frame()));
      self->schedule_ping();
      self->read();
    });
  });
}

void Connection::send(Frame frame) {
  asio::dispatch(m_socket.get_executor(),
                 [self = shared_from_this(), frame = std::move(frame)]() mutable { self->enqueue(std::move(frame)); });
}

void Connection::shut_down() {
  asio::dispatch(m_socket.get_executor(), [self = shared_from_this()] {
    if (self->m_done || self->m_closing) return;
    // Before the handshake there is no WebSocket to send on, so the TCP socket is closed at once.
    if (!self->m_started) return self->abort();
    // The frame is queued before m_closing is set, because enqueue() drops every frame once the
    // connection is closing.
    self->enqueue(std::make_shared<const std::string>(disconnect_frame("server_restart", true)));
    self->m_closing = true;
    // When a write is in flight, its completion starts the close once the queue is empty.
    if (!self->m_writing) self->close_gracefully();
  });
}

void Connection::revoke() {
  asio::dispatch(m_socket.get_executor(), [self = shared_from_this()] {
    self->m_authorized = false;
    // Before the handshake ends, its completion sends the refusal.
    if (self->m_started) self->disconnect_unauthorized();
  });
}

void Connection::disconnect_unauthorized() {
  if (m_done || m_closing) return;
  enqueue(std::make_shared<const std::string>(disconnect_frame("unauthorized", false)));
  m_closing = true;
  if (!m_writing) close_gracefully();
}

void Connection::read() {
  m_socket.async_read(m_buffer, [self = shared_from_this()](error_code ec, std::size_t) {
    if (ec) return self->finished();
    // Binary messages are read and then discarded.
    if (self->m_socket.got_text()) {
      auto command = parse_command(beast::buffers_to_string(self->m_buffer.data()));
      if (command) self->on_command(*command);
    }
    // The whole buffer is consumed so that the next message starts in an empty buffer.
    self->m_buffer.consume(self->m_buffer.size());
    self->read();
  });
}

void Connection::on_command(const Command& command) {
  if (m_done || m_closing) return;
  if (command.kind == Command::Kind::unsubscribe) {
    // Bumping the generation makes any authorization still running for this identifier stale, so
    // finish_subscribe drops its result. An identifier never seen before is not added, which keeps
    // the map bounded.
    if (auto known = m_generations.find(command.identifier); known != m_generations.end()) known->second = ++m_generation;
    m_pending.erase(command.identifier);
    auto it = m_subscribed.find(command.identifier);
    if (it != m_subscribed.end()) {
      m_server.remove_subscriber(it->second, this, it->first);
      m_subscribed.erase(it);
    }
    return;
  }
  // The client repeats "subscribe" until it hears back: a repeat of a
  // subscription already confirmed or being checked is not news.
  if (m_subscribed.contains(command.identifier) || m_pending.contains(command.identifier)) return;
  // Each identifier ever asked for is remembered, so their number is bounded.
  bool too_many = m_generations.size() >= k_max_identifiers && !m_generations.contains(command.identifier);
  // An identifier that is not a campaign channel, or a new one beyond the 64 already remembered,
  // is refused at once without a database check.
  if (!command.campaign_id || too_many) {
    return enqueue(std::make_shared<const std::string>(reject_frame(command.identifier)));
  }
  m_pending.insert(command.identifier);
  std::uint64_t generation = ++m_generation;
  // Example: subscribing to A takes generation 1, unsubscribing bumps it to 2, and subscribing
  // again takes 3, so the first check's result, tagged 1, is ignored.
  m_generations[command.identifier] = generation;
  // authorize() runs on the thread pool so that the database call does not block the socket's
  // executor. Its result is posted back so that finish_subscribe runs on the socket's executor.
  asio::post(m_workers, [self = shared_from_this(), command, generation] {
    bool token_valid = false;
    std::optional<std::string> campaign_id;
    try {
      campaign_id = self->m_server.authorize(self->m_identity, *command.campaign_id, token_valid);
    } catch (...) {
      // A database failure refuses this subscription; the client may try again.
      token_valid = true;
    }
    asio::post(self->m_socket.get_executor(), [self, command, generation, token_valid, campaign_id] {
      self->finish_subscribe(command, generation, token_valid, campaign_id);
    });
  });
}

void Connection::finish_subscribe(const Command& command, std::uint64_t generation, bool token_valid,
                                  const std::optional<std::string>& campaign_id) {
  if (m_done || m_closing) return;
  // Left (and perhaps asked for again) while this check ran: a newer one decides.
  if (m_generations[command.identifier] != generation) return;
  m_pending.erase(command.identifier);
  // Signed out (or the account is gone) since the socket opened: the client
  // must not keep coming back with a token that no longer works.
  if (!token_valid) return disconnect_unauthorized();
  // A valid token without a campaign id gets a reject frame, and the socket stays open.
  if (!campaign_id) return enqueue(std::make_shared<const std::string>(reject_frame(command.identifier)));
  m_subscribed.emplace(command.identifier, *campaign_id);
  m_server.add_subscriber(*campaign_id, shared_from_this(), command.identifier);
  enqueue(std::make_shared<const std::string>(confirm_frame(command.identifier)));
}

void Connection::schedule_ping() {
  // The handler rearms the timer after queuing each ping, so pings repeat every ping_interval. The
  // chain stops when a close or abort cancels the timer and the wait completes with an error.
  m_ping_timer.expires_after(m_server.limits().ping_interval);
  m_ping_timer.async_wait([self = shared_from_this()](error_code ec) {
    if (ec || self->m_done || self->m_closing) return;
    // The ping's message is the current time in whole Unix seconds.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    self->enqueue(std::make_shared<const std::string>(
        ping_frame(std::chrono::duration_cast<std::chrono::seconds>(now).count())));
    self->schedule_ping();
  });
}

void Connection::enqueue(Frame frame) {
  if (m_done || m_closing) return;
  // A queue already holding max_queued_frames means the client is not reading fast enough, so the
  // socket is cut off.
  if (m_queue.size() >= m_server.limits().max_queued_frames) return abort();
  m_queue.push_back(std::move(frame));
  // Only one async_write may be in flight on a WebSocket stream, so a new frame waits while a
  // write is running.
  if (!m_writing) write_next();
}

void Connection::write_next() {
  m_writing = true;
  // Every frame is sent as a text message.
  m_socket.text(true);
  // The frame travels with the handler: the queue may be cleared while it is written.
  Frame frame = m_queue.front();
  m_socket.async_write(asio::buffer(*frame), [self = shared_from_this(), frame](error_code ec, std::size_t) {
    self->m_writing = false;
    if (ec) return self->abort();
    // finished() has cleared the queue, so popping now would touch an empty deque.
    if (self->m_done) return;
    // The frame is popped only after its write completes, so front() is the frame being written
    // until then.
    self->m_queue.pop_front();
    if (!self->m_queue.empty()) return self->write_next();
    // A closing connection writes its last queued frame before the close handshake begins.
    if (self->m_closing) self->close_gracefully();
  });
}

void Connection::close_gracefully() {
  if (m_done) return;
  // Setting m_done first makes enqueue() and any later close requests do nothing while the close
  // runs.
  m_done = true;
  m_ping_timer.cancel();
  m_socket.async_close(websocket::close_code::going_away, [self = shared_from_this()](error_code) {
    // The read loop ends with the close; nothing else to do.
    self->finished();
  });
}

void Connection::abort() {
  m_done = true;
  m_ping_timer.cancel();
  error_code ignored;
  // Closing the TCP socket makes every pending accept, read and write complete with an error.
  beast::get_lowest_layer(m_socket).socket().close(ignored);
  finished();
}

void Connection::finished() {
  // This can run more than once, for example from abort() and then from the failed read, and
  // repeating each step leaves the same state.
  m_done = true;
  m_ping_timer.cancel();
  m_queue.clear();
  for (const auto& [identifier, campaign] : m_subscribed) m_server.remove_subscriber(campaign, this, identifier);
  m_subscribed.clear();
  m_pending.clear();
}

}  // namespace tomewright::cable
