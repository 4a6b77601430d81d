// Load benchmark of the character fetch: the real service on a loopback
// port, 50 kept-alive connections each asking for the same character, as
// sheets do when they open or reload. Prints a Markdown table; exits 3 when
// the figures miss the budget.

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>

#include "app/service.h"
#include "crypto/record_ids.h"
#include "crypto/tokens.h"
#include "load_generator.h"
#include "store/access_tokens.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "store/users.h"
#include "systems/system.h"

using namespace tomewright;

namespace {

// Passing needs this rate, a p99 within this many milliseconds and no failures, all at once.
constexpr double k_required_per_second = 5000;
constexpr double k_allowed_p99_ms = 20;

struct Options {
  std::size_t connections = 50;
  int seconds = 10;
};

// Same rules as the bot benchmark: pairs of flags, at least 1 connection, and seconds outside
// 1..120 fall back to 10.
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

// A record the size of a played D&D character: abilities, skills, items, notes.
std::string sample_record() {
  // The record starts from the dnd5 system's own create(), so it has that system's shape; 18 extra
  // skills, 30 items and 2000 bytes of notes are then added to reach a realistic size.
  nlohmann::json form = {{"name", "Bench"}, {"race", "elf"}, {"main_class", "wizard"},
                         {"abilities", {{"str", 8}, {"dex", 14}, {"con", 12}, {"int", 17}, {"wis", 12}, {"cha", 10}}}};
  nlohmann::json record = systems::find_system("dnd5")->create(form, "en");
  // Skill modifiers cycle through 0..4, and every even-numbered skill is marked proficient.
  for (int i = 0; i < 18; ++i) record["skills"]["skill" + std::to_string(i)] = {{"modifier", i % 5}, {"proficient", i % 2 == 0}};
  for (int i = 0; i < 30; ++i) record["items"].push_back({{"key", "item" + std::to_string(i)}, {"amount", 1}, {"ready", true}});
  record["notes"] = std::string(2000, 'n');
  return record.dump();
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  std::random_device random;
  // A random suffix keeps runs started at the same time from sharing a data directory; the path is
  // removed at the end.
  const auto data_dir = std::filesystem::temp_directory_path() / ("tomewright-fetch-bench-" + std::to_string(random()));
  int status = 0;
  {
    auto service = app::Service::create(app::ServiceConfig{.host = "127.0.0.1", .port = 0, .data_dir = data_dir});
    if (!service) {
      std::cerr << "fetch bench: " << service.error() << '\n';
      return 1;
    }
    auto port = (*service)->start();
    if (!port) {
      std::cerr << "fetch bench: " << port.error() << '\n';
      return 1;
    }
    // Straight into the store: the benchmark measures fetching, not signing up.
    const std::string token = crypto::generate_access_token();
    const std::string character_id = crypto::generate_record_id();
    // Kept so the report ties the figures to the size of the JSON each reply carries.
    std::size_t record_bytes = 0;
    {
      auto db = (*service)->store().acquire();
      const std::int64_t user_id = store::insert_user(*db, {"bench", "bench", "not-a-password-hash", "en"});
      store::insert_access_token(*db, user_id, crypto::token_digest(token), "web");
      store::CharacterRow row;
      row.id = character_id;
      row.user_id = user_id;
      row.provider = "dnd5";
      row.record = sample_record();
      record_bytes = row.record.size();
      store::insert_character(*db, row);
    }

    bench::LoadSpec spec;
    spec.port = *port;
    // A GET with an empty body, so only the Authorization header is set.
    spec.method = "GET";
    spec.target = "/frontend/characters/" + character_id + ".json?platform=web&version=0.4.36";
    spec.headers = {{"Authorization", "Bearer " + token}};
    spec.connections = options.connections;
    spec.duration = std::chrono::seconds(options.seconds);
    const bench::LoadReport report = bench::run_load(spec);
    (*service)->stop();

    // Any one of the three missing fails the run: for example 6000 requests per second with a p99
    // of 25 ms is not within budget.
    const bool within = report.requests_per_second >= k_required_per_second && report.p99_ms <= k_allowed_p99_ms &&
                        report.failures == 0;
    std::cout << std::fixed << std::setprecision(1);
    std::cout << "Record size: " << record_bytes << " bytes of JSON.\n\n"
              << "| Connections | Seconds | Requests | Failures | Requests/s | p50 (ms) | p99 (ms) | max (ms) |\n"
              << "| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n"
              << "| " << options.connections << " | " << report.seconds << " | " << report.requests << " | "
              << report.failures << " | " << report.requests_per_second << " | " << std::setprecision(2)
              << report.p50_ms << " | " << report.p99_ms << " | " << report.max_ms << " |\n\n"
              << "Budget: at least " << static_cast<int>(k_required_per_second) << " requests per second, p99 at most "
              << static_cast<int>(k_allowed_p99_ms) << " ms, no failure: "
              << (within ? "within budget" : "NOT within budget") << "\n";
    // Exit code 3 for a missed budget, 1 for a service that did not start.
    status = within ? 0 : 3;
  }
  std::error_code ignored;
  // The error_code overload keeps a failed cleanup from throwing or changing the exit status.
  std::filesystem::remove_all(data_dir, ignored);
  return status;
}
