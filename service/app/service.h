#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "api/account_settings.h"
#include "api/attempt_limits.h"
#include "result.h"

namespace tomewright::store {
class ConnectionPool;
}
namespace tomewright::bot {
class RollBroadcaster;
}

namespace tomewright::app {

struct ServiceConfig {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;
  std::filesystem::path data_dir;
  std::optional<std::filesystem::path> web_root;
  // Lets loopback clients make routes fail on purpose (see http/fault_injection.h).
  bool fault_injection = false;
  // One line per request; nothing when null.
  std::ostream* access_log = nullptr;
  api::AccountSettings accounts = {};
  // How many sign-ins and sign-ups are let through (tests shorten them).
  api::AttemptRules attempts = {};
  // Tests shorten these too.
  std::chrono::milliseconds head_timeout{10'000};
};

// The whole service: the store, the API routes, the client build and the HTTP
// server, wired together. main() and the tests both run it.
class Service {
public:
  // Creates the data directory, opens and migrates the database, checks the
  // web root. Nothing listens yet.
  static Result<std::unique_ptr<Service>, std::string> create(const ServiceConfig& config);
  ~Service();

  Result<std::uint16_t, std::string> start();
  // Lets requests in flight finish, then closes every connection.
  void stop();

  store::ConnectionPool& store();
  // Every finished dice-bot roll is offered here (the campaign channel listens).
  bot::RollBroadcaster& rolls();

private:
  struct Parts;
  explicit Service(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> m_parts;
};

}  // namespace tomewright::app
