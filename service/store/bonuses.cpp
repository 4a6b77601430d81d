#include "store/bonuses.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_select =
    "SELECT id, character_id, comment, enabled, value, dynamic_value FROM bonuses ";

BonusRow read_row(const Statement& stmt) {
  return BonusRow{stmt.column_int(0), stmt.column_text(1), stmt.column_text(2), stmt.column_int(3) != 0,
                  stmt.column_text(4), stmt.column_text(5)};
}

}  // namespace

std::vector<BonusRow> list_bonuses(Database& db, std::string_view character_id) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE character_id = ?1 ORDER BY id");
  stmt.bind(1, character_id);
  std::vector<BonusRow> rows;
  while (stmt.step()) rows.push_back(read_row(stmt));
  return rows;
}

std::optional<BonusRow> find_bonus(Database& db, std::string_view character_id, std::int64_t id) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE character_id = ?1 AND id = ?2");
  stmt.bind(1, character_id).bind(2, id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

std::int64_t insert_bonus(Database& db, const BonusRow& bonus) {
  auto stmt = db.prepare(
      "INSERT INTO bonuses (character_id, comment, enabled, value, dynamic_value) VALUES (?1, ?2, ?3, ?4, ?5)");
  stmt.bind(1, bonus.character_id).bind(2, bonus.comment).bind(3, std::int64_t{bonus.enabled});
  stmt.bind(4, bonus.value).bind(5, bonus.dynamic_value);
  stmt.run();
  return db.last_insert_rowid();
}

bool set_bonus_enabled(Database& db, std::string_view character_id, std::int64_t id, bool enabled) {
  auto stmt = db.prepare("UPDATE bonuses SET enabled = ?3 WHERE character_id = ?1 AND id = ?2 RETURNING id");
  stmt.bind(1, character_id).bind(2, id).bind(3, std::int64_t{enabled});
  bool found = stmt.step();
  stmt.run();
  return found;
}

bool delete_bonus(Database& db, std::string_view character_id, std::int64_t id) {
  auto stmt = db.prepare("DELETE FROM bonuses WHERE character_id = ?1 AND id = ?2 RETURNING id");
  stmt.bind(1, character_id).bind(2, id);
  bool found = stmt.step();
  stmt.run();
  return found;
}

}  // namespace tomewright::store
