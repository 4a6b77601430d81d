/*
 * Stores a character's custom resources, each row holding both the definition and its current
 * counter. Every query is scoped by character_id as well as id, so the id of another character's
 * resource finds or changes nothing. Definition edits and counter changes are separate updates.
 */
#include "store/custom_resources.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_select =
    "SELECT id, character_id, name, description, max_value, reset_direction, resets, value FROM custom_resources ";

// Fields follow k_select's column order, with the counter value last.
CustomResourceRow read_row(const Statement& stmt) {
  return CustomResourceRow{stmt.column_int(0),  stmt.column_text(1), stmt.column_text(2), stmt.column_text(3),
                           stmt.column_int(4),  stmt.column_int(5),  stmt.column_text(6), stmt.column_int(7)};
}

}  // namespace

std::vector<CustomResourceRow> list_custom_resources(Database& db, std::string_view character_id) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE character_id = ?1 ORDER BY id DESC");
  stmt.bind(1, character_id);
  std::vector<CustomResourceRow> rows;
  while (stmt.step()) rows.push_back(read_row(stmt));
  return rows;
}

std::optional<CustomResourceRow> find_custom_resource(Database& db, std::string_view character_id, std::int64_t id) {
  auto stmt = db.prepare(std::string(k_select) + "WHERE character_id = ?1 AND id = ?2");
  stmt.bind(1, character_id).bind(2, id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

std::int64_t insert_custom_resource(Database& db, const CustomResourceRow& row) {
  auto stmt = db.prepare(
      "INSERT INTO custom_resources (character_id, name, description, max_value, reset_direction, resets, value)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  stmt.bind(1, row.character_id).bind(2, row.name).bind(3, row.description).bind(4, row.max_value);
  stmt.bind(5, row.reset_direction).bind(6, row.resets).bind(7, row.value);
  stmt.run();
  return db.last_insert_rowid();
}

bool update_custom_resource(Database& db, const CustomResourceRow& row) {
  auto stmt = db.prepare(
      "UPDATE custom_resources SET name = ?3, description = ?4, max_value = ?5, reset_direction = ?6,"
      " resets = ?7, value = min(value, ?5) WHERE character_id = ?1 AND id = ?2 RETURNING id");
  stmt.bind(1, row.character_id).bind(2, row.id).bind(3, row.name).bind(4, row.description);
  stmt.bind(5, row.max_value).bind(6, row.reset_direction).bind(7, row.resets);
  // found reports whether the resource belongs to that character; run() completes the statement.
  bool found = stmt.step();
  stmt.run();
  return found;
}

bool set_custom_resource_value(Database& db, std::string_view character_id, std::int64_t id, std::int64_t value) {
  auto stmt = db.prepare("UPDATE custom_resources SET value = ?3 WHERE character_id = ?1 AND id = ?2 RETURNING id");
  // The value is stored as given, with no clamping to max_value here.
  stmt.bind(1, character_id).bind(2, id).bind(3, value);
  bool found = stmt.step();
  stmt.run();
  return found;
}

bool delete_custom_resource(Database& db, std::string_view character_id, std::int64_t id) {
  auto stmt = db.prepare("DELETE FROM custom_resources WHERE character_id = ?1 AND id = ?2 RETURNING id");
  stmt.bind(1, character_id).bind(2, id);
  // An id that is missing or belongs to another character returns false.
  bool found = stmt.step();
  stmt.run();
  return found;
}

}  // namespace tomewright::store
