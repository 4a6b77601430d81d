/*
 * Runs the one-shot maintenance commands against the SQLite file in the data directory.
 * run_command opens and migrates it, then either prints the stored error reports or loads homebrew
 * from a JSON file. Each path returns a process exit code: 0 on success, 1 on failure, and 2 for a
 * missing data directory.
 */
#include "app/commands.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "api/homebrew_document.h"
#include "store/connection_pool.h"
#include "store/error_reports.h"
#include "store/homebrews.h"
#include "store/migrations.h"
#include "store/users.h"
#include "text/case_fold.h"

namespace tomewright::app {
namespace {

using nlohmann::json;

constexpr const char* k_database_file = "tomewright.sqlite3";

int list_reports(store::Database& db, std::ostream& out) {
  auto reports = store::list_error_reports(db);
  for (const auto& report : reports) {
    // Each line reads '#id created_at username payload', with '-' when the report has no user
    // name.
    out << '#' << report.id << ' ' << report.created_at << ' '
        << (report.username.empty() ? std::string("-") : report.username) << ' ' << report.payload << '\n';
  }
  // The closing count line is singular only for exactly one, so it reads '1 report' or '0
  // reports'.
  out << reports.size() << (reports.size() == 1 ? " report\n" : " reports\n");
  return 0;
}

int load_homebrew(store::Database& db, const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << "tomewright-service: cannot read " << file << '\n';
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  json document = json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) {
    err << "tomewright-service: " << file << " is not JSON\n";
    return 1;
  }
  // A single object is treated as a one-element list, so both file shapes go through the same
  // loop.
  json entries = document.is_array() ? document : json::array({document});
  // All or nothing: a file with one bad entry changes nobody's homebrew.
  store::Transaction tx(db);
  for (const json& entry : entries) {
    auto username = entry.is_object() ? entry.find("username") : entry.end();
    if (!entry.is_object() || username == entry.end() || !username->is_string()) {
      err << "tomewright-service: every entry needs a \"username\"\n";
      return 1;
    }
    // The lookup uses the folded key, so the name in the file need not match the stored name's
    // case.
    auto user = store::find_user_by_key(db, text::fold_case(username->get<std::string>()));
    if (!user) {
      err << "tomewright-service: no user " << username->get<std::string>() << '\n';
      return 1;
    }
    auto homebrew = entry.find("homebrew");
    // An entry without 'homebrew' is normalised as an empty object rather than refused.
    auto normalized = api::normalize_homebrew(homebrew == entry.end() ? json::object() : *homebrew);
    if (!normalized) {
      err << "tomewright-service: homebrew of " << user->username << ": " << normalized.error() << '\n';
      return 1;
    }
    store::put_homebrew(db, user->id, normalized->dump());
    out << "loaded homebrew for " << user->username << '\n';
  }
  tx.commit();
  return 0;
}

}  // namespace

int run_command(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.data_dir.empty()) {
    err << "tomewright-service: --data DIR is required\n";
    return 2;
  }
  try {
    store::Database db(options.data_dir / k_database_file);
    store::migrate(db);
    if (options.list_reports) return list_reports(db, out);
    // This is reached whenever --list-reports is off, so the caller must have set load_homebrew.
    return load_homebrew(db, *options.load_homebrew, out, err);
  } catch (const std::exception& e) {
    err << "tomewright-service: database: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace tomewright::app
