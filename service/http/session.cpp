/*
 * Serves one accepted TCP connection as an HTTP/1.1 keep-alive loop on Boost.Beast. Session reads
 * a head under the head timeout, may answer 100-continue, and reads the body in what remains of
 * the read timeout. It then runs the handler on the worker pool and posts the reply back to the
 * connection's strand to write it. After a reply it reads the next request, or half-closes and
 * drains before closing. Sessions register in the shared SessionContext so stop can close idle
 * ones, and count themselves by total and by peer address; a WebSocket upgrade on the configured
 * path leaves the loop.
 */
#include "http/session.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "http/dispatcher.h"
#include "http/reply.h"
#include "http/url.h"

namespace tomewright::http {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using boost::system::error_code;

// After an early error reply we read and discard what the client is still
// sending, so that closing does not reset the connection before it has read
// the reply (a reset can destroy data the client has not read yet).
constexpr std::size_t k_drain_bytes = 8 * 1024 * 1024;
// The drain ends after five seconds, after more than 8 MiB, or on any read error, whichever comes
// first.
constexpr std::chrono::seconds k_drain_time{5};

Request to_request(bhttp::request<bhttp::string_body>& message) {
  Request request;
  request.method = std::string(message.method_string());
  request.target = std::string(message.target());
  Target target = split_target(request.target);
  request.path = std::string(target.path);
  request.query = parse_query(target.query);
  // Headers are copied in order with add, repeated fields included.
  for (const auto& field : message) {
    request.headers.add(std::string(field.name_string()), std::string(field.value()));
  }
  request.body = std::move(message.body());
  return request;
}

// Only the fields that a reply to a broken request depends on (Origin for
// CORS, Accept-Language for the text) are taken from what was parsed.
Request partial_request(const bhttp::request<bhttp::string_body>& message) {
  Request request;
  for (const char* name : {"Origin", "Accept-Language"}) {
    auto it = message.find(name);
    if (it != message.end()) request.headers.add(name, std::string(it->value()));
  }
  choose_request_locale(request);
  return request;
}

class Session : public SessionHandle, public std::enable_shared_from_this<Session> {
public:
  // The address's count already includes this connection.
  Session(asio::ip::tcp::socket socket, std::shared_ptr<SessionContext> context, std::string address)
      : m_stream(std::move(socket)),
        m_executor(m_stream.get_executor()),
        m_context(std::move(context)),
        m_address(std::move(address)) {
    // active counts live Session objects; the server compares it with max_connections and waits
    // for zero on stop.
    ++m_context->active;
  }

  ~Session() override {
    {
      std::lock_guard lock(m_context->mutex);
      m_context->sessions.erase(m_id);
      // start_session raised this count before construction; the entry is erased at zero so the
      // map holds only addresses with open connections.
      if (auto it = m_context->per_address.find(m_address); it != m_context->per_address.end() && --it->second == 0) {
        m_context->per_address.erase(it);
      }
    }
    --m_context->active;
  }

  void start() {
    {
      std::lock_guard lock(m_context->mutex);
      // Ids come from a counter under the mutex, so registry keys are distinct; the weak pointer
      // lets stop reach the session without keeping it alive.
      m_id = m_context->next_id++;
      m_context->sessions.emplace(m_id, weak_from_this());
    }
    asio::dispatch(m_stream.get_executor(), [self = shared_from_this()] { self->read_request(); });
  }

  void stop_if_idle() override {
    // The stored executor: after a hand-over the stream is gone (and is not reading).
    asio::post(m_executor, [self = shared_from_this()] {
      // m_reading is true only while waiting for a head, so a request whose body is being read,
      // handled or written is left to finish; read_request checks stopping before the next one.
      if (self->m_reading) self->close();
    });
  }

private:
  void read_request() {
    if (m_context->stopping) return close();
    m_parser.emplace();
    m_parser->header_limit(static_cast<std::uint32_t>(m_context->limits.header_bytes));
    m_parser->body_limit(m_context->limits.body_bytes);
    // With the defaults the head gets 10 s; min keeps head_timeout from exceeding read_timeout.
    m_stream.expires_after(std::min(m_context->limits.head_timeout, m_context->limits.read_timeout));
    // Anchors the whole-request deadline: a head that took 4 s leaves the body 26 s of the default
    // 30 s.
    m_head_started = std::chrono::steady_clock::now();
    m_reading = true;
    bhttp::async_read_header(m_stream, m_buffer, *m_parser,
                             beast::bind_front_handler(&Session::on_header, shared_from_this()));
  }

  void on_header(error_code ec, std::size_t bytes) {
    // A failed head read goes to on_read, where limit errors still get a reply.
    if (ec) return on_read(ec, bytes);
    m_reading = false;
    // The body gets what is left of the whole request's time.
    m_stream.expires_at(m_head_started + m_context->limits.read_timeout);
    const auto& message = m_parser->get();
    auto expect = message.find(bhttp::field::expect);
    // is_done is already true when no body follows, so 100 Continue is only sent when one is
    // expected.
    if (expect != message.end() && !m_parser->is_done() && iequals(expect->value(), "100-continue")) {
      // Clients that ask first (curl does for larger bodies) would otherwise
      // wait a second before sending the body.
      m_continue.emplace(bhttp::status::continue_, 11);
      // m_continue is a member so the interim response outlives the asynchronous write.
      bhttp::async_write(m_stream, *m_continue, [self = shared_from_this()](error_code ec, std::size_t) {
        if (ec) return self->close();
        self->read_body();
      });
      return;
    }
    read_body();
  }

  void read_body() {
    bhttp::async_read(m_stream, m_buffer, *m_parser,
                      beast::bind_front_handler(&Session::on_read, shared_from_this()));
  }

  void on_read(error_code ec, std::size_t) {
    m_reading = false;
    // Limit errors get a reply and then the connection closes, as the parser cannot go on past
    // them.
    if (ec == bhttp::error::body_limit) {
      return reply_and_close(413, i18n::Message::body_too_large);
    }
    if (ec == bhttp::error::header_limit) {
      return reply_and_close(431, i18n::Message::bad_request);
    }
    // A client that closes before or during a request gets no reply.
    if (ec == bhttp::error::end_of_stream || ec == bhttp::error::partial_message) return close();
    // Every Beast HTTP parse error shares bad_target's category, so any malformed request is
    // answered with 400.
    if (ec && ec.category() == bhttp::make_error_code(bhttp::error::bad_target).category()) {
      return reply_and_close(400, i18n::Message::bad_request);
    }
    if (ec) return close();  // timeout, reset, aborted by stop

    // release empties the parser; read_request installs a fresh one for the next request.
    auto message = m_parser->release();
    if (m_context->upgrade && boost::beast::websocket::is_upgrade(message) &&
        split_target(message.target()).path == m_context->upgrade_path) {
      return hand_over(std::move(message));
    }
    // Keep-alive and HEAD are recorded here because to_request consumes the message.
    m_keep_alive = message.keep_alive();
    m_head = message.method() == bhttp::verb::head;
    auto request = std::make_shared<Request>(to_request(message));
    request->peer_address = m_address;
    error_code peer_error;
    auto peer = m_stream.socket().remote_endpoint(peer_error);
    if (!peer_error) {
      auto address = peer.address();
      request->from_loopback =
          address.is_loopback() || (address.is_v6() && address.to_v6().is_v4_mapped() &&
                                    asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).is_loopback());
    }
    // No timer runs while the handler works, so a slow handler cannot cut the connection; write
    // arms a fresh one.
    m_stream.expires_never();
    // The reply is posted back to the stream's executor so the stream is only touched there; self
    // keeps the session alive across both hops.
    asio::post(m_context->workers, [self = shared_from_this(), request] {
      Response response;
      try {
        response = self->m_context->handler(*request);
      } catch (...) {
        // Exceptions must not escape into the thread pool.
        response = errors_reply(500, i18n::Message::internal_error, request->locale);
        finish_reply(*request, response);
      }
      asio::post(self->m_stream.get_executor(), [self, response = std::move(response)]() mutable {
        // drop_connection closes without writing any reply.
        if (response.drop_connection) return self->close();
        self->write(std::move(response), !self->m_keep_alive);
      });
    });
  }

  // The connection leaves this session (which then ends) for the upgrade handler.
  void hand_over(bhttp::request<bhttp::string_body> message) {
    // After the move this session holds no socket and ends once the completion handler returns,
    // which is why stop_if_idle uses m_executor.
    m_stream.expires_never();
    auto upgrade = std::make_shared<Upgrade>(
        Upgrade{std::move(m_stream), std::move(message), m_context->workers.get_executor()});
    asio::post(m_context->workers, [handler = m_context->upgrade, upgrade] { handler->take(std::move(*upgrade)); });
  }

  void reply_and_close(unsigned status, i18n::Message message) {
    // The reply uses whatever of the head was parsed; m_head is cleared so the error body goes out
    // even for HEAD.
    Request request = partial_request(m_parser->get());
    Response response = errors_reply(status, message, request.locale);
    finish_reply(request, response);
    m_head = false;
    write(std::move(response), true);
  }

  void write(Response response, bool last) {
    // While stopping, every reply is the last one on its connection.
    if (m_context->stopping) last = true;
    m_response = {};
    m_response.version(11);
    m_response.result(response.status);
    for (auto& [name, value] : response.headers.fields()) m_response.insert(name, value);
    m_response.body() = std::move(response.body);
    m_response.keep_alive(!last);
    m_response.prepare_payload();
    // prepare_payload has already set Content-Length, so a 1200-byte GET body gives HEAD a
    // Content-Length of 1200 and no bytes.
    if (m_head) {
      // HEAD tells the size of what GET would send, without sending it.
      auto size = m_response.body().size();
      m_response.body().clear();
      m_response.content_length(size);
    }
    // Each reply gets its own write_timeout; read_request replaces the timer for the next request.
    m_stream.expires_after(m_context->limits.write_timeout);
    bhttp::async_write(m_stream, m_response,
                       beast::bind_front_handler(&Session::on_write, shared_from_this(), last));
  }

  void on_write(bool last, error_code ec, std::size_t) {
    if (ec) return close();
    if (last) return drain_and_close();
    read_request();
  }

  void drain_and_close() {
    error_code ignored;
    // Shutting only the send side ends the reply for the client while its unread upload is still
    // consumed.
    m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    m_stream.expires_after(k_drain_time);
    drain();
  }

  void drain() {
    m_stream.async_read_some(asio::buffer(m_drain_buffer), [self = shared_from_this()](error_code ec, std::size_t n) {
      self->m_drained += n;
      // Each read takes at most 16 KiB into the member buffer; n is counted before the check, so
      // the total may pass 8 MiB by one read.
      if (ec || self->m_drained > k_drain_bytes) return self->close();
      self->drain();
    });
  }

  void close() {
    error_code ignored;
    // Errors are ignored since the peer may already have reset or closed the connection.
    m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_stream.close();
  }

  beast::tcp_stream m_stream;
  // Copied at construction because hand_over moves m_stream away.
  beast::tcp_stream::executor_type m_executor;
  beast::flat_buffer m_buffer;
  std::optional<bhttp::request_parser<bhttp::string_body>> m_parser;
  bhttp::response<bhttp::string_body> m_response;
  std::optional<bhttp::response<bhttp::empty_body>> m_continue;
  std::shared_ptr<SessionContext> m_context;
  std::string m_address;
  std::chrono::steady_clock::time_point m_head_started;
  std::uint64_t m_id = 0;
  bool m_reading = false;
  bool m_keep_alive = false;
  bool m_head = false;
  std::size_t m_drained = 0;
  std::array<char, 16 * 1024> m_drain_buffer{};
};

}  // namespace

std::string address_text(const asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
  }
  return address.to_string();
}

void start_session(asio::ip::tcp::socket socket, const std::shared_ptr<SessionContext>& context) {
  error_code ec;
  auto peer = socket.remote_endpoint(ec);
  if (ec) return;  // already gone
  std::string address = address_text(peer.address());
  {
    std::lock_guard lock(context->mutex);
    // operator[] starts a new address at zero; checking and raising under the mutex keeps
    // concurrent accepts from one address within the cap, so with the default 32 the 33rd is
    // closed.
    std::size_t& count = context->per_address[address];
    if (count >= context->limits.max_connections_per_address) {
      socket.close(ec);
      return;
    }
    ++count;
  }
  // The Session takes over the raised count; its destructor lowers it.
  std::make_shared<Session>(std::move(socket), context, std::move(address))->start();
}

}  // namespace tomewright::http
