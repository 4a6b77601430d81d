// Load benchmark of the dice bot: the real service on a loopback port, 50
// kept-alive connections each sending a bot request with three commands for
// the same character, as a sheet's roll panel does. Prints a Markdown report.

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "app/service.h"
#include "crypto/record_ids.h"
#include "crypto/tokens.h"
#include "load_generator.h"
#include "store/access_tokens.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "store/users.h"

using namespace tomewright;

namespace {

// The run passes only at this rate with no failures; the default 50 connections over 10 seconds
// need at least 20000 answered requests.
constexpr double k_required_per_second = 2000;

struct Options {
  std::size_t connections = 50;
  int seconds = 10;
};

// Flags are read as name and value pairs; a trailing name without a value, or an unknown name, is
// ignored. Text that strtoul cannot read gives 0, which is raised to 1 connection. A seconds value
// outside 1..120, including atoi's 0 for text, falls back to 10, so "--seconds 500" runs for 10 s.
Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    if (name == "--connections") options.connections = std::strtoul(argv[i + 1], nullptr, 10);
    if (name == "--seconds") options.seconds = std::atoi(argv[i + 1]);
  }
  if (options.connections == 0) options.connections = 1;
  if (options.seconds <= 0 || options.seconds > 120) options.seconds = 10;
  return options;
}

// Only a path is chosen here; the random suffix keeps runs started at the same time from sharing a
// data directory.
std::filesystem::path temp_data_dir() {
  std::random_device random;
  auto dir = std::filesystem::temp_directory_path() / ("tomewright-bot-bench-" + std::to_string(random()));
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  const auto data_dir = temp_data_dir();
  // Exit status: 0 within budget, 3 for a missed budget; start-up failures return 1 before this is
  // set.
  int status = 0;
  {
    // The load is aimed at the port that start() reports, not at the configured 0.
    auto service = app::Service::create(app::ServiceConfig{.host = "127.0.0.1", .port = 0, .data_dir = data_dir});
    if (!service) {
      std::cerr << "bot bench: " << service.error() << '\n';
      return 1;
    }
    auto port = (*service)->start();
    if (!port) {
      std::cerr << "bot bench: " << port.error() << '\n';
      return 1;
    }

    // A user, a token and a D&D character, straight into the store: the
    // benchmark measures rolling, not signing up.
    const std::string token = crypto::generate_access_token();
    const std::string character_id = crypto::generate_record_id();
    {
      // The store handle lives only in this block, so it is released before the load begins.
      auto db = (*service)->store().acquire();
      const std::int64_t user_id = store::insert_user(*db, {"bench", "bench", "not-a-password-hash", "en"});
      store::insert_access_token(*db, user_id, crypto::token_digest(token), "web");
      store::CharacterRow row;
      row.id = character_id;
      row.user_id = user_id;
      row.provider = "dnd5";
      // The commands below check str and acrobatics, so the record carries those values.
      row.record = R"({"name": "Bench", "abilities": {"str": 16, "dex": 14}, "skills": {"acrobatics": 5}})";
      store::insert_character(*db, row);
    }

    // Each request carries all three commands in a "values" array: an advantage check on str, a
    // skill check and a plain roll of two d8 and 3.
    const nlohmann::json body = {{"values",
                                  {"/check attr str --adv 1 --bonus 3", "/check skill \"acrobatics\" --bonus 5",
                                   "/roll d8 d8 3"}}};
    bench::LoadSpec spec;
    spec.port = *port;
    spec.target = "/frontend/bots/characters/" + character_id + ".json?platform=web&version=0.4.36";
    spec.headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}};
    spec.body = body.dump();
    spec.connections = options.connections;
    spec.duration = std::chrono::seconds(options.seconds);
    // Blocks for warm-up plus the chosen seconds, plus the 200 ms grace in run_load.
    const bench::LoadReport report = bench::run_load(spec);
    (*service)->stop();

    // Both conditions must hold; a fast run with even one failure is reported as not within
    // budget.
    const bool within = report.requests_per_second >= k_required_per_second && report.failures == 0;
    std::cout << std::fixed << std::setprecision(1);
    std::cout << "| Connections | Seconds | Requests | Failures | Requests/s | p50 (ms) | p99 (ms) | max (ms) |\n"
              << "| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n"
              << "| " << options.connections << " | " << report.seconds << " | " << report.requests << " | "
              << report.failures << " | " << report.requests_per_second << " | " << std::setprecision(2)
              << report.p50_ms << " | " << report.p99_ms << " | " << report.max_ms << " |\n\n"
              << "Budget: at least " << static_cast<int>(k_required_per_second)
              << " requests per second with no failure: " << (within ? "within budget" : "NOT within budget")
              << "\n";
    // Exit code 3 keeps a missed budget apart from a start-up error, which returns 1.
    status = within ? 0 : 3;
  }
  // The error_code overload keeps a failed cleanup from throwing or changing the exit status.
  std::error_code ignored;
  std::filesystem::remove_all(data_dir, ignored);
  return status;
}
