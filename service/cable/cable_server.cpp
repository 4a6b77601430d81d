/*
 * Accepts WebSocket upgrades for campaign updates and tracks which connection listens to which
 * campaign. take reads the access token from the query, checks the subprotocol, and registers the
 * connection through admit. Connections then call authorize and add_subscriber or
 * remove_subscriber, and they call forget when they end. All of these share m_connections and
 * m_campaigns under m_mutex. broadcast and drop_revoked pick their targets under that lock and
 * then act outside it. stop refuses new connections and waits for forget to empty the set.
 */
#include "cable/cable_server.h"

#include <boost/asio/dispatch.hpp>
#include <boost/beast/http/write.hpp>

#include "api/campaigns.h"
#include "crypto/tokens.h"
#include "http/reply.h"
#include "http/url.h"
#include "store/access_tokens.h"
#include "store/campaigns.h"
#include "store/connection_pool.h"

namespace tomewright::cable {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using boost::system::error_code;
using Request = bhttp::request<bhttp::string_body>;

constexpr std::chrono::seconds k_stop_grace{2};

// The first parameter with this name wins; any later ones are ignored.
std::optional<std::string> query_member(std::string_view target, std::string_view name) {
  for (auto& [key, value] : http::parse_query(http::split_target(target).query)) {
    if (key == name) return std::move(value);
  }
  return std::nullopt;
}

// The header is a comma-separated list. Each item is trimmed of spaces and tabs, then compared
// exactly, case included, with k_subprotocol.
bool offers_subprotocol(const Request& request) {
  auto field = request.find(bhttp::field::sec_websocket_protocol);
  if (field == request.end()) return false;
  std::string_view list = field->value();
  while (!list.empty()) {
    auto comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (item == k_subprotocol) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// An HTTP reply instead of the switch, then the connection closes.
void refuse(std::shared_ptr<http::Upgrade> upgrade, unsigned status, i18n::Message message) {
  // Falls back to English when there is no Accept-Language header or it names no known locale.
  i18n::Locale locale = i18n::Locale::en;
  if (auto field = upgrade->request.find(bhttp::field::accept_language); field != upgrade->request.end()) {
    locale = i18n::locale_from_accept_language(field->value()).value_or(i18n::Locale::en);
  }
  http::Response ours = http::errors_reply(status, message, locale);
  auto reply = std::make_shared<bhttp::response<bhttp::string_body>>();
  reply->version(11);
  reply->result(ours.status);
  for (auto& [name, value] : ours.headers.fields()) reply->insert(name, value);
  reply->set("X-Content-Type-Options", "nosniff");
  reply->body() = std::move(ours.body);
  reply->keep_alive(false);
  reply->prepare_payload();
  // The write runs on the stream's executor. The shared pointers keep the upgrade and the reply
  // alive until the write completes, and the 10-second expiry stops a slow client from holding the
  // socket. Whether the write succeeds or fails, the socket is shut down and closed.
  asio::dispatch(upgrade->stream.get_executor(), [upgrade, reply] {
    upgrade->stream.expires_after(std::chrono::seconds(10));
    bhttp::async_write(upgrade->stream, *reply, [upgrade, reply](error_code, std::size_t) {
      error_code ignored;
      upgrade->stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
      upgrade->stream.close();
    });
  });
}

}  // namespace

CableServer::CableServer(store::ConnectionPool& store, CableLimits limits) : m_store(store), m_limits(limits) {}

CableServer::~CableServer() { stop(); }

// A missing or malformed token is not refused. user_id then stays empty, the Identity carries user
// 0 and an empty digest, and start is told the connection is not signed in.
void CableServer::take(http::Upgrade upgrade) {
  auto held = std::make_shared<http::Upgrade>(std::move(upgrade));
  std::optional<std::int64_t> user_id;
  std::string digest;
  try {
    // The browser cannot set headers on a WebSocket, so the token rides in the query.
    auto token = query_member(held->request.target(), "access_token");
    // Malformed tokens are filtered out before any hashing or database query.
    if (token && crypto::looks_like_access_token(*token)) {
      digest = crypto::token_digest(*token);
      auto db = m_store.acquire();
      user_id = store::find_token_user(*db, digest);
    }
  } catch (...) {
    // Only a failure while reading the token or querying the store gets this 500.
    return refuse(held, 500, i18n::Message::internal_error);
  }
  if (!offers_subprotocol(held->request)) return refuse(held, 400, i18n::Message::bad_request);

  // The request is moved out before the stream is moved, while held is still whole.
  auto request = std::make_shared<const Request>(std::move(held->request));
  auto connection = std::make_shared<Connection>(Connection::Socket(std::move(held->stream)), held->workers, *this,
                                                 Identity{user_id.value_or(0), std::move(digest)});
  // Stopping, or full: the socket closes with the connection, and the
  // client's monitor tries again later.
  if (!admit(connection)) return;
  // An HTTP refusal would only make the client's monitor try again and again.
  connection->start(std::move(request), user_id.has_value());
}

// Done under the same lock that stop sets m_stopping under, so a connection is either refused or
// seen by stop. Only a weak pointer is kept, so the server does not keep a connection alive.
bool CableServer::admit(const std::shared_ptr<Connection>& connection) {
  std::lock_guard lock(m_mutex);
  if (m_stopping || m_connections.size() >= m_limits.max_connections) return false;
  m_connections.emplace(connection.get(), connection);
  return true;
}

std::optional<std::string> CableServer::authorize(const Identity& identity, const std::string& campaign_id,
                                                  bool& token_valid) {
  // The token is looked up again on every subscription. It must still map to the same user that
  // connected, so a token revoked since connecting fails here with token_valid false.
  auto db = m_store.acquire();
  auto user = store::find_token_user(*db, identity.token_digest);
  token_valid = user && *user == identity.user_id;
  if (!token_valid) return std::nullopt;
  auto id = api::normalize_campaign_id(campaign_id);
  if (!id) return std::nullopt;
  auto campaign = store::find_campaign(*db, *id);
  // An unknown or unviewable campaign returns empty while token_valid stays true.
  if (!campaign || !store::may_view_campaign(*db, *campaign, identity.user_id)) return std::nullopt;
  return campaign->id;
}

void CableServer::add_subscriber(const std::string& campaign_id, const std::shared_ptr<Connection>& connection,
                                 const std::string& identifier) {
  std::lock_guard lock(m_mutex);
  m_campaigns[campaign_id].push_back({connection, connection.get(), identifier, connection->identity().user_id});
}

void CableServer::remove_subscriber(const std::string& campaign_id, const Connection* connection,
                                    const std::string& identifier) {
  std::lock_guard lock(m_mutex);
  auto it = m_campaigns.find(campaign_id);
  if (it == m_campaigns.end()) return;
  // Only the entry matching both the connection and the identifier goes; the connection's other
  // subscriptions stay.
  std::erase_if(it->second, [&](const Subscriber& s) { return s.key == connection && s.identifier == identifier; });
  // Empty campaigns are erased so the map holds only campaigns with listeners.
  if (it->second.empty()) m_campaigns.erase(it);
}

void CableServer::forget(const Connection* connection) {
  std::lock_guard lock(m_mutex);
  m_connections.erase(connection);
  for (auto it = m_campaigns.begin(); it != m_campaigns.end();) {
    std::erase_if(it->second, [&](const Subscriber& s) { return s.key == connection; });
    it = it->second.empty() ? m_campaigns.erase(it) : std::next(it);
  }
  // Wakes stop once the last connection is gone.
  if (m_connections.empty()) m_closed.notify_all();
}

void CableServer::broadcast(const std::string& campaign_id, const std::unordered_set<std::int64_t>& audience,
                            const std::string& markup) {
  std::vector<std::pair<std::shared_ptr<Connection>, Frame>> targets;
  {
    std::lock_guard lock(m_mutex);
    auto it = m_campaigns.find(campaign_id);
    if (it == m_campaigns.end()) return;
    // One frame per identifier text: subscribers written alike share it.
    std::unordered_map<std::string, Frame> frames;
    for (const Subscriber& s : it->second) {
      // Removed from the campaign since subscribing: no longer told.
      if (!audience.contains(s.user_id)) continue;
      auto connection = s.connection.lock();
      if (!connection) continue;
      Frame& frame = frames[s.identifier];
      // Built at most once per identifier within this call.
      if (!frame) frame = std::make_shared<const std::string>(message_frame(s.identifier, markup));
      targets.emplace_back(std::move(connection), frame);
    }
  }
  // Outside the lock: sending only queues, on each connection's own strand.
  for (auto& [connection, frame] : targets) connection->send(frame);
}

// Connections are collected under the lock, but the database is queried outside it. A token that
// now maps to nobody compares unequal too, so that connection is revoked.
void CableServer::drop_revoked(std::int64_t user_id) {
  std::vector<std::shared_ptr<Connection>> theirs;
  {
    std::lock_guard lock(m_mutex);
    for (auto& [key, weak] : m_connections) {
      auto connection = weak.lock();
      if (connection && connection->identity().user_id == user_id) theirs.push_back(std::move(connection));
    }
  }
  if (theirs.empty()) return;
  auto db = m_store.acquire();
  for (auto& connection : theirs) {
    if (store::find_token_user(*db, connection->identity().token_digest) != user_id) connection->revoke();
  }
}

void CableServer::stop() {
  std::vector<std::shared_ptr<Connection>> live;
  {
    std::lock_guard lock(m_mutex);
    // A repeat call after every connection is gone returns at once. A repeat call while
    // connections remain shuts them down again and waits again.
    if (m_stopping && m_connections.empty()) return;
    m_stopping = true;
    for (auto& [key, weak] : m_connections) {
      if (auto connection = weak.lock()) live.push_back(std::move(connection));
    }
  }
  for (auto& connection : live) connection->shut_down();
  // Drops the strong references before waiting, so this call does not keep the connections alive.
  live.clear();
  std::unique_lock lock(m_mutex);
  // Returns once the set is empty or after k_stop_grace, whichever comes first; connections still
  // open after the grace time are left as they are.
  m_closed.wait_for(lock, k_stop_grace, [this] { return m_connections.empty(); });
}

}  // namespace tomewright::cable
