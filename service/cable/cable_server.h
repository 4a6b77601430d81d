#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cable/connection.h"
#include "http/upgrade.h"

namespace tomewright::store {
class ConnectionPool;
}

namespace tomewright::cable {

struct CableLimits {
  std::size_t max_connections = 2048;
  // Frames waiting for one client before it is cut off.
  std::size_t max_queued_frames = 256;
  std::chrono::milliseconds ping_interval{3000};
  std::size_t max_frame_bytes = 4096;
};

// The Action Cable endpoint: authenticates upgrades by the access token in
// the query, keeps who listens to which campaign, and fans messages out.
class CableServer : public http::UpgradeHandler {
public:
  explicit CableServer(store::ConnectionPool& store, CableLimits limits = {});
  ~CableServer() override;

  void take(http::Upgrade upgrade) override;

  // Sends `markup` to every subscriber of the campaign whose user is in
  // `audience` (the campaign's owner and its players, looked up by the caller).
  void broadcast(const std::string& campaign_id, const std::unordered_set<std::int64_t>& audience,
                 const std::string& markup);

  // Runs on a worker. Closes the connections of `user_id` whose token no
  // longer works, each with "disconnect" (reason "unauthorized", no reconnect).
  void drop_revoked(std::int64_t user_id);

  // Every client gets "disconnect" (reconnect allowed) and its socket closed;
  // returns once they are closed or a short grace time has passed. New
  // upgrades are refused from here on.
  void stop();

  const CableLimits& limits() const { return m_limits; }

  // For connections. Runs on a worker: may `identity` (still signed in, which
  // `token_valid` tells) listen to the campaign? Its id as stored when so.
  std::optional<std::string> authorize(const Identity& identity, const std::string& campaign_id, bool& token_valid);
  void add_subscriber(const std::string& campaign_id, const std::shared_ptr<Connection>& connection,
                      const std::string& identifier);
  void remove_subscriber(const std::string& campaign_id, const Connection* connection, const std::string& identifier);
  void forget(const Connection* connection);

private:
  // Registers a new connection unless stopping or full.
  bool admit(const std::shared_ptr<Connection>& connection);

  struct Subscriber {
    std::weak_ptr<Connection> connection;
    const Connection* key;
    std::string identifier;
    std::int64_t user_id;
  };

  store::ConnectionPool& m_store;
  CableLimits m_limits;
  std::mutex m_mutex;
  std::condition_variable m_closed;
  bool m_stopping = false;
  std::unordered_map<const Connection*, std::weak_ptr<Connection>> m_connections;
  std::unordered_map<std::string, std::vector<Subscriber>> m_campaigns;
};

}  // namespace tomewright::cable
