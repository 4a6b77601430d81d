/*
 * Stores character records as JSON text, each owned by one user, plus one avatar per character and
 * one per companion slot. Updates and deletes match both id and user_id, so another user's id
 * changes nothing and reports false. Avatar writes are upserts that bump a version counter, which
 * is returned to the caller.
 */
#include "store/characters.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_columns = "id, user_id, provider, record, created_at, updated_at";

CharacterRow read_row(const Statement& stmt) {
  return CharacterRow{stmt.column_text(0), stmt.column_int(1), stmt.column_text(2),
                      stmt.column_text(3), stmt.column_text(4), stmt.column_text(5)};
}

}  // namespace

void insert_character(Database& db, const CharacterRow& row) {
  // created_at and updated_at are not bound here and are left to the table.
  auto stmt = db.prepare("INSERT INTO characters (id, user_id, provider, record) VALUES (?1, ?2, ?3, ?4)");
  stmt.bind(1, row.id).bind(2, row.user_id).bind(3, row.provider).bind(4, row.record);
  stmt.run();
}

std::optional<CharacterRow> find_character(Database& db, std::string_view id) {
  auto stmt = db.prepare("SELECT " + std::string(k_columns) + " FROM characters WHERE id = ?1");
  stmt.bind(1, id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

std::vector<CharacterRow> list_characters(Database& db, std::int64_t user_id) {
  auto stmt = db.prepare("SELECT " + std::string(k_columns) +
                         " FROM characters WHERE user_id = ?1 ORDER BY created_at DESC, rowid DESC");
  stmt.bind(1, user_id);
  std::vector<CharacterRow> rows;
  while (stmt.step()) rows.push_back(read_row(stmt));
  return rows;
}

bool update_character_record(Database& db, std::string_view id, std::int64_t user_id, std::string_view record) {
  auto stmt = db.prepare(
      "UPDATE characters SET record = ?3, updated_at = strftime('%Y-%m-%dT%H:%M:%fZ', 'now') "
      "WHERE id = ?1 AND user_id = ?2 RETURNING id");
  stmt.bind(1, id).bind(2, user_id).bind(3, record);
  // step() reports whether RETURNING gave a row, that is, whether the character exists for that
  // user; run() finishes the statement.
  bool found = stmt.step();
  stmt.run();
  return found;
}

bool delete_character(Database& db, std::string_view id, std::int64_t user_id) {
  auto stmt = db.prepare("DELETE FROM characters WHERE id = ?1 AND user_id = ?2 RETURNING id");
  stmt.bind(1, id).bind(2, user_id);
  bool found = stmt.step();
  stmt.run();
  return found;
}

std::int64_t put_avatar(Database& db, std::string_view character_id, std::string_view media_type,
                        std::string_view bytes) {
  auto stmt = db.prepare(
      "INSERT INTO avatars (character_id, media_type, bytes) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (character_id) DO UPDATE SET media_type = excluded.media_type, bytes = excluded.bytes, "
      "version = avatars.version + 1 RETURNING version");
  // The image goes in as a blob; find_avatar reads it back with column_text, which keeps its byte
  // length.
  stmt.bind(1, character_id).bind(2, media_type).bind_blob(3, bytes);
  std::int64_t version = stmt.step() ? stmt.column_int(0) : 1;
  stmt.run();
  return version;
}

std::optional<Avatar> find_avatar(Database& db, std::string_view character_id) {
  auto stmt = db.prepare("SELECT media_type, bytes, version FROM avatars WHERE character_id = ?1");
  stmt.bind(1, character_id);
  if (!stmt.step()) return std::nullopt;
  return Avatar{stmt.column_text(0), stmt.column_text(1), stmt.column_int(2)};
}

std::int64_t put_companion_avatar(Database& db, std::string_view character_id, std::string_view slot,
                                  std::string_view media_type, std::string_view bytes) {
  auto stmt = db.prepare(
      "INSERT INTO companion_avatars (character_id, slot, media_type, bytes) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (character_id, slot) DO UPDATE SET media_type = excluded.media_type, bytes = excluded.bytes, "
      "version = companion_avatars.version + 1 RETURNING version");
  stmt.bind(1, character_id).bind(2, slot).bind(3, media_type).bind_blob(4, bytes);
  std::int64_t version = stmt.step() ? stmt.column_int(0) : 1;
  stmt.run();
  return version;
}

std::optional<Avatar> find_companion_avatar(Database& db, std::string_view character_id, std::string_view slot) {
  auto stmt =
      db.prepare("SELECT media_type, bytes, version FROM companion_avatars WHERE character_id = ?1 AND slot = ?2");
  stmt.bind(1, character_id).bind(2, slot);
  if (!stmt.step()) return std::nullopt;
  return Avatar{stmt.column_text(0), stmt.column_text(1), stmt.column_int(2)};
}

void delete_companion_avatar(Database& db, std::string_view character_id, std::string_view slot) {
  // Removing a slot that has no picture deletes nothing and is not reported.
  auto stmt = db.prepare("DELETE FROM companion_avatars WHERE character_id = ?1 AND slot = ?2");
  stmt.bind(1, character_id).bind(2, slot);
  stmt.run();
}

}  // namespace tomewright::store
