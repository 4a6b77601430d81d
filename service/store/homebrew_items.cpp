/*
 * Reads and writes homebrew catalogue items; the list and lookup queries share one column list and
 * one row reader, so the column order in k_select must match the field order that read_row fills.
 */
#include "store/homebrew_items.h"

namespace tomewright::store {
namespace {

// Ends with a space so a WHERE clause can be appended directly.
constexpr std::string_view k_select =
    "SELECT id, user_id, provider, name, description, kind, info, data, bonuses FROM homebrew_items ";

HomebrewItemRow read_row(const Statement& stmt) {
  return HomebrewItemRow{stmt.column_int(0),  stmt.column_int(1),  stmt.column_text(2),
                         stmt.column_text(3), stmt.column_text(4), stmt.column_text(5),
                         stmt.column_text(6), stmt.column_text(7), stmt.column_text(8)};
}

}  // namespace

std::vector<HomebrewItemRow> list_homebrew_items(Database& db, std::int64_t user_id, std::string_view provider) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE user_id = ?1 AND provider = ?2 ORDER BY id");
  stmt.bind(1, user_id).bind(2, provider);
  std::vector<HomebrewItemRow> rows;
  while (stmt.step()) rows.push_back(read_row(stmt));
  return rows;
}

// Looks up by id alone; nullopt when no row has it.
std::optional<HomebrewItemRow> find_homebrew_item(Database& db, std::int64_t id) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE id = ?1");
  stmt.bind(1, id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

// row.id is not bound; the database assigns the id and the call returns it.
std::int64_t insert_homebrew_item(Database& db, const HomebrewItemRow& row) {
  auto stmt = db.prepare(
      "INSERT INTO homebrew_items (user_id, provider, name, description, kind, info, data, bonuses)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  stmt.bind(1, row.user_id).bind(2, row.provider).bind(3, row.name).bind(4, row.description).bind(5, row.kind);
  stmt.bind(6, row.info).bind(7, row.data).bind(8, row.bonuses);
  stmt.run();
  return db.last_insert_rowid();
}

}  // namespace tomewright::store
