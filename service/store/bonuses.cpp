/*
 * Reads and writes bonus rows in two scopes that share one table. Character functions match
 * character_id and require companion_id IS NULL; companion functions match companion_id alone.
 * Companion ids live in their own table, one per character, and lead back to the master through
 * find_companion_master. Each write that reports success uses RETURNING id, so it gets a row only
 * when a matching row was changed.
 */
#include "store/bonuses.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_select =
    "SELECT id, character_id, comment, enabled, value, dynamic_value, companion_id FROM bonuses ";

// Columns arrive in k_select's order. A NULL companion_id stays nullopt, while column_text turns
// any NULL text column into an empty string.
BonusRow read_row(const Statement& stmt) {
  BonusRow row{stmt.column_int(0), stmt.column_text(1), stmt.column_text(2), stmt.column_int(3) != 0,
               stmt.column_text(4), stmt.column_text(5), std::nullopt};
  if (!stmt.column_is_null(6)) row.companion_id = stmt.column_int(6);
  return row;
}

// step() says whether RETURNING produced a row, that is, whether a matching row was changed; run()
// then steps the statement to its end.
bool changed(Statement& stmt) {
  bool found = stmt.step();
  stmt.run();
  return found;
}

}  // namespace

std::vector<BonusRow> list_bonuses(Database& db, std::string_view character_id) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE character_id = ?1 AND companion_id IS NULL ORDER BY id");
  stmt.bind(1, character_id);
  std::vector<BonusRow> rows;
  while (stmt.step()) rows.push_back(read_row(stmt));
  return rows;
}

std::optional<BonusRow> find_bonus(Database& db, std::string_view character_id, std::int64_t id) {
  // The companion_id IS NULL test makes the id of a companion's bonus look missing here, even
  // though that row carries the same character_id.
  auto stmt = db.prepare(std::string(k_select) + "WHERE character_id = ?1 AND id = ?2 AND companion_id IS NULL");
  stmt.bind(1, character_id).bind(2, id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

std::int64_t insert_bonus(Database& db, const BonusRow& bonus) {
  auto stmt = db.prepare(
      "INSERT INTO bonuses (character_id, comment, enabled, value, dynamic_value, companion_id) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  // enabled is stored as 0 or 1, and the reader turns any non-zero value back into true.
  stmt.bind(1, bonus.character_id).bind(2, bonus.comment).bind(3, std::int64_t{bonus.enabled});
  stmt.bind(4, bonus.value).bind(5, bonus.dynamic_value);
  if (bonus.companion_id) {
    stmt.bind(6, *bonus.companion_id);
  } else {
    stmt.bind(6, std::nullopt);
  }
  stmt.run();
  return db.last_insert_rowid();
}

bool set_bonus_enabled(Database& db, std::string_view character_id, std::int64_t id, bool enabled) {
  auto stmt = db.prepare(
      "UPDATE bonuses SET enabled = ?3 WHERE character_id = ?1 AND id = ?2 AND companion_id IS NULL RETURNING id");
  stmt.bind(1, character_id).bind(2, id).bind(3, std::int64_t{enabled});
  return changed(stmt);
}

bool delete_bonus(Database& db, std::string_view character_id, std::int64_t id) {
  auto stmt =
      db.prepare("DELETE FROM bonuses WHERE character_id = ?1 AND id = ?2 AND companion_id IS NULL RETURNING id");
  stmt.bind(1, character_id).bind(2, id);
  return changed(stmt);
}

std::vector<BonusRow> list_companion_bonuses(Database& db, std::int64_t companion_id) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE companion_id = ?1 ORDER BY id");
  stmt.bind(1, companion_id);
  std::vector<BonusRow> rows;
  while (stmt.step()) rows.push_back(read_row(stmt));
  return rows;
}

bool set_companion_bonus_enabled(Database& db, std::int64_t companion_id, std::int64_t id, bool enabled) {
  // Only companion_id scopes these writes; the master's character_id is not checked here.
  auto stmt = db.prepare("UPDATE bonuses SET enabled = ?3 WHERE companion_id = ?1 AND id = ?2 RETURNING id");
  stmt.bind(1, companion_id).bind(2, id).bind(3, std::int64_t{enabled});
  return changed(stmt);
}

bool delete_companion_bonus(Database& db, std::int64_t companion_id, std::int64_t id) {
  auto stmt = db.prepare("DELETE FROM bonuses WHERE companion_id = ?1 AND id = ?2 RETURNING id");
  stmt.bind(1, companion_id).bind(2, id);
  return changed(stmt);
}

std::optional<std::int64_t> find_companion_id(Database& db, std::string_view character_id) {
  auto stmt = db.prepare("SELECT id FROM companions WHERE character_id = ?1");
  stmt.bind(1, character_id);
  if (!stmt.step()) return std::nullopt;
  return stmt.column_int(0);
}

std::optional<std::string> find_companion_master(Database& db, std::int64_t companion_id) {
  auto stmt = db.prepare("SELECT character_id FROM companions WHERE id = ?1");
  stmt.bind(1, companion_id);
  if (!stmt.step()) return std::nullopt;
  return stmt.column_text(0);
}

bool insert_companion_id(Database& db, std::string_view character_id, std::int64_t id) {
  auto stmt =
      db.prepare("INSERT INTO companions (id, character_id) VALUES (?1, ?2) ON CONFLICT DO NOTHING RETURNING id");
  stmt.bind(1, id).bind(2, character_id);
  return changed(stmt);
}

}  // namespace tomewright::store
