/*
 * Stores Markdown notes of a character or a campaign; each query names the owner's column through
 * owner_column and filters on the owner's id, so a note id of another owner matches nothing.
 */
#include "store/notes.h"

namespace tomewright::store {
namespace {

// Returns only one of two fixed column names, so the SQL built from it holds no outside text; the
// owner's id itself is always bound.
std::string owner_column(const Owner& owner) {
  return owner.kind == Owner::Kind::character ? "character_id" : "campaign_id";
}

}  // namespace

std::vector<NoteRow> list_notes(Database& db, const Owner& owner) {
  auto stmt = db.prepare("SELECT id, title, value FROM notes WHERE " + owner_column(owner) + " = ?1 ORDER BY id DESC");
  stmt.bind(1, owner.id);
  std::vector<NoteRow> notes;
  while (stmt.step()) notes.push_back(NoteRow{stmt.column_int(0), stmt.column_text(1), stmt.column_text(2)});
  return notes;
}

std::optional<NoteRow> find_note(Database& db, const Owner& owner, std::int64_t id) {
  auto stmt = db.prepare("SELECT id, title, value FROM notes WHERE id = ?1 AND " + owner_column(owner) + " = ?2");
  stmt.bind(1, id).bind(2, owner.id);
  if (!stmt.step()) return std::nullopt;
  return NoteRow{stmt.column_int(0), stmt.column_text(1), stmt.column_text(2)};
}

std::int64_t insert_note(Database& db, const Owner& owner, const NoteRow& note) {
  // Only the owner's column is set; the other stays NULL, as the table's CHECK requires exactly
  // one of the two.
  auto stmt = db.prepare("INSERT INTO notes (" + owner_column(owner) + ", title, value) VALUES (?1, ?2, ?3)");
  stmt.bind(1, owner.id).bind(2, note.title).bind(3, note.value);
  stmt.run();
  return db.last_insert_rowid();
}

bool update_note(Database& db, const Owner& owner, const NoteRow& note) {
  auto stmt = db.prepare("UPDATE notes SET title = ?3, value = ?4 WHERE id = ?1 AND " + owner_column(owner) +
                         " = ?2 RETURNING id");
  stmt.bind(1, note.id).bind(2, owner.id).bind(3, note.title).bind(4, note.value);
  // RETURNING id makes the first step yield a row only when the id matched for this owner.
  bool found = stmt.step();
  stmt.run();
  return found;
}

bool delete_note(Database& db, const Owner& owner, std::int64_t id) {
  auto stmt = db.prepare("DELETE FROM notes WHERE id = ?1 AND " + owner_column(owner) + " = ?2 RETURNING id");
  stmt.bind(1, id).bind(2, owner.id);
  bool found = stmt.step();
  stmt.run();
  return found;
}

}  // namespace tomewright::store
