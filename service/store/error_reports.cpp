/*
 * Stores and lists error reports, each a JSON payload tied to one user or to none.
 */
#include "store/error_reports.h"

namespace tomewright::store {

void insert_error_report(Database& db, std::optional<std::int64_t> user_id, std::string_view payload) {
  auto stmt = db.prepare("INSERT INTO error_reports (user_id, payload) VALUES (?1, ?2)");
  if (user_id) {
    stmt.bind(1, *user_id);
  } else {
    // An absent user becomes NULL, the same value the column takes when its user is deleted.
    stmt.bind(1, std::nullopt);
  }
  stmt.bind(2, payload);
  stmt.run();
}

std::vector<ErrorReport> list_error_reports(Database& db) {
  // LEFT JOIN keeps reports with a NULL user_id; coalesce gives those an empty username.
  auto stmt = db.prepare(
      "SELECT r.id, r.user_id, coalesce(u.username, ''), r.payload, r.created_at "
      "FROM error_reports r LEFT JOIN users u ON u.id = r.user_id ORDER BY r.id");
  std::vector<ErrorReport> reports;
  while (stmt.step()) {
    ErrorReport report;
    report.id = stmt.column_int(0);
    if (!stmt.column_is_null(1)) report.user_id = stmt.column_int(1);
    report.username = stmt.column_text(2);
    report.payload = stmt.column_text(3);
    report.created_at = stmt.column_text(4);
    reports.push_back(std::move(report));
  }
  return reports;
}

}  // namespace tomewright::store
