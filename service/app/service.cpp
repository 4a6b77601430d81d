#include "app/service.h"

#include <system_error>

#include "api/bots.h"
#include "api/context.h"
#include "api/routes.h"
#include "bot/roll_broadcaster.h"
#include "cable/cable_server.h"
#include "cable/roll_relay.h"
#include "crypto/passwords.h"
#include "http/access_log.h"
#include "http/dispatcher.h"
#include "http/fault_injection.h"
#include "http/router.h"
#include "http/server.h"
#include "store/connection_pool.h"
#include "store/migrations.h"

namespace tomewright::app {
namespace {

// Four workers, of which password hashing may take at most two (see
// crypto/passwords.cpp): sign-ins in bulk cannot starve the other requests.
constexpr std::size_t k_worker_threads = 4;
constexpr const char* k_database_file = "tomewright.sqlite3";

http::ServerOptions server_options(const ServiceConfig& config) {
  http::ServerOptions options;
  options.host = config.host;
  options.port = config.port;
  options.worker_threads = k_worker_threads;
  options.limits.head_timeout = config.head_timeout;
  return options;
}

}  // namespace

struct Service::Parts {
  Parts(const ServiceConfig& config, std::optional<http::StaticFiles> static_files)
      : pool(config.data_dir / k_database_file, k_worker_threads),
        api{pool, config.accounts, std::make_shared<api::AttemptLimits>(config.attempts)},
        faults(config.fault_injection),
        dispatcher(router, std::move(static_files)),
        server(server_options(config), [this](http::Request& request) { return dispatcher.handle(request); }) {
    server.set_upgrade_handler("/cable", cable);
    api.tokens_revoked = [this](std::int64_t user_id) { cable.drop_revoked(user_id); };
    api::register_routes(router, api);
    api::register_bot_routes(router, api, rolls);
    api::register_public_routes(public_routes, api);
    dispatcher.set_public_routes(public_routes);
    dispatcher.set_fault_injector(faults);
    if (config.access_log) {
      access_log.emplace(*config.access_log);
      dispatcher.set_access_log(*access_log);
    }
  }

  // Declared in the order they are needed; the server goes first on the way down.
  store::ConnectionPool pool;
  api::Context api;
  bot::RollBroadcaster rolls;
  cable::CableServer cable{pool};
  cable::RollRelay roll_relay{rolls, pool, cable};
  http::Router router;
  http::Router public_routes;
  http::FaultInjector faults;
  std::optional<http::AccessLog> access_log;
  http::Dispatcher dispatcher;
  http::Server server;
};

Result<std::unique_ptr<Service>, std::string> Service::create(const ServiceConfig& config) {
  using R = Result<std::unique_ptr<Service>, std::string>;
  if (!crypto::initialize_crypto()) return R::fail("libsodium could not be initialised");

  std::error_code ec;
  bool created = std::filesystem::create_directories(config.data_dir, ec);
  if (ec) return R::fail("cannot create the data directory " + config.data_dir.string() + ": " + ec.message());
  // It holds password hashes: a directory we make is for its owner alone. One
  // that already exists keeps whatever its owner chose.
  if (created) std::filesystem::permissions(config.data_dir, std::filesystem::perms::owner_all, ec);

  std::optional<http::StaticFiles> static_files;
  if (config.web_root) {
    auto opened = http::StaticFiles::open(*config.web_root);
    if (!opened) return R::fail("--web-root " + opened.error());
    static_files = std::move(*opened);
  }

  try {
    auto parts = std::make_unique<Parts>(config, std::move(static_files));
    auto lease = parts->pool.acquire();
    store::migrate(*lease);
    return R::ok(std::unique_ptr<Service>(new Service(std::move(parts))));
  } catch (const std::exception& e) {
    return R::fail(std::string("database: ") + e.what());
  }
}

Service::Service(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

Service::~Service() { stop(); }

Result<std::uint16_t, std::string> Service::start() { return m_parts->server.start(); }

void Service::stop() {
  // WebSocket clients first: told to come back later, then closed, so the
  // server's drain does not wait on them.
  m_parts->cable.stop();
  m_parts->server.stop();
}

store::ConnectionPool& Service::store() { return m_parts->pool; }

bot::RollBroadcaster& Service::rolls() { return m_parts->rolls; }

}  // namespace tomewright::app
