/*
 * Stores items held by a character or a campaign. Reads go through one column list, k_columns, and
 * one row reader, read_row, so the two must list columns in the same order. Queries that take an
 * Owner filter on its column and id; the update and delete calls select the row by id alone.
 */
#include "store/owned_items.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_columns =
    "id, item_id, name, kind, info, data, bonuses, states, notes, custom, has_description";

// Returns one of two fixed names, so concatenating it into SQL adds no outside text.
const char* owner_column(const Owner& owner) {
  return owner.kind == Owner::Kind::character ? "character_id" : "campaign_id";
}

OwnedItem read_row(const Statement& stmt) {
  OwnedItem item;
  item.id = stmt.column_int(0);
  item.item_id = stmt.column_text(1);
  item.name = stmt.column_text(2);
  item.kind = stmt.column_text(3);
  item.info = stmt.column_text(4);
  item.data = stmt.column_text(5);
  item.bonuses = stmt.column_text(6);
  item.states = stmt.column_text(7);
  // Reading notes only when not NULL keeps a missing note apart from an empty one.
  if (!stmt.column_is_null(8)) item.notes = stmt.column_text(8);
  // custom and has_description are held to 0 or 1 by the table's CHECK.
  item.custom = stmt.column_int(9) != 0;
  item.has_description = stmt.column_int(10) != 0;
  return item;
}

}  // namespace

std::vector<OwnedItem> list_owned_items(Database& db, const Owner& owner) {
  auto stmt = db.prepare("SELECT " + std::string(k_columns) + " FROM owned_items WHERE " + owner_column(owner) +
                         " = ?1 ORDER BY id");
  stmt.bind(1, owner.id);
  std::vector<OwnedItem> items;
  while (stmt.step()) items.push_back(read_row(stmt));
  return items;
}

std::optional<OwnedItem> find_owned_item(Database& db, const Owner& owner, std::int64_t id) {
  auto stmt = db.prepare("SELECT " + std::string(k_columns) + " FROM owned_items WHERE id = ?1 AND " +
                         owner_column(owner) + " = ?2");
  stmt.bind(1, id).bind(2, owner.id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

std::optional<OwnedItem> find_owned_item_by_catalogue_id(Database& db, const Owner& owner, std::string_view item_id) {
  // custom = 0 skips the owner's own custom items; ORDER BY id LIMIT 1 returns the oldest of
  // several copies, e.g. rows 5 and 9 with the same item_id give row 5.
  auto stmt = db.prepare("SELECT " + std::string(k_columns) + " FROM owned_items WHERE item_id = ?1 AND " +
                         owner_column(owner) + " = ?2 AND custom = 0 ORDER BY id LIMIT 1");
  stmt.bind(1, item_id).bind(2, owner.id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

std::int64_t insert_owned_item(Database& db, const Owner& owner, const OwnedItem& item) {
  auto stmt = db.prepare(std::string("INSERT INTO owned_items (") + owner_column(owner) +
                         ", item_id, name, kind, info, data, bonuses, states, notes, custom, has_description)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  stmt.bind(1, owner.id).bind(2, item.item_id).bind(3, item.name).bind(4, item.kind).bind(5, item.info);
  stmt.bind(6, item.data).bind(7, item.bonuses).bind(8, item.states);
  if (item.notes) {
    stmt.bind(9, *item.notes);
  } else {
    // An absent note binds NULL; notes is nullable in the table.
    stmt.bind(9, std::nullopt);
  }
  // std::int64_t{bool} gives 0 or 1, matching the CHECK on both columns.
  stmt.bind(10, std::int64_t{item.custom}).bind(11, std::int64_t{item.has_description});
  stmt.run();
  return db.last_insert_rowid();
}

void update_owned_item_states(Database& db, std::int64_t id, std::string_view states,
                              const std::optional<std::string>& notes) {
  // An empty notes leaves the stored notes untouched rather than writing NULL, so this call cannot
  // clear a note to NULL.
  if (notes) {
    auto stmt = db.prepare("UPDATE owned_items SET states = ?2, notes = ?3 WHERE id = ?1");
    stmt.bind(1, id).bind(2, states).bind(3, *notes);
    stmt.run();
  } else {
    auto stmt = db.prepare("UPDATE owned_items SET states = ?2 WHERE id = ?1");
    stmt.bind(1, id).bind(2, states);
    stmt.run();
  }
}

// Rewrites every column but notes and the owner; notes keeps its stored value.
void replace_owned_item(Database& db, const OwnedItem& item) {
  auto stmt = db.prepare(
      "UPDATE owned_items SET item_id = ?2, name = ?3, kind = ?4, info = ?5, data = ?6, bonuses = ?7,"
      " states = ?8, custom = ?9, has_description = ?10 WHERE id = ?1");
  stmt.bind(1, item.id).bind(2, item.item_id).bind(3, item.name).bind(4, item.kind).bind(5, item.info);
  stmt.bind(6, item.data).bind(7, item.bonuses).bind(8, item.states).bind(9, std::int64_t{item.custom});
  stmt.bind(10, std::int64_t{item.has_description});
  stmt.run();
}

void delete_owned_item(Database& db, std::int64_t id) {
  auto stmt = db.prepare("DELETE FROM owned_items WHERE id = ?1");
  stmt.bind(1, id);
  stmt.run();
}

}  // namespace tomewright::store
