#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/owned_items.h"

namespace tomewright::store {

// Markdown source only; the rendering is made on every read, so a fix of the
// renderer or the sanitiser reaches old notes too.
struct NoteRow {
  std::int64_t id = 0;
  std::string title;
  std::string value;
};

// Newest first, as the notes block shows them.
std::vector<NoteRow> list_notes(Database& db, const Owner& owner);
std::int64_t insert_note(Database& db, const Owner& owner, const NoteRow& note);
// False when the owner has no such note.
bool update_note(Database& db, const Owner& owner, const NoteRow& note);
bool delete_note(Database& db, const Owner& owner, std::int64_t id);
std::optional<NoteRow> find_note(Database& db, const Owner& owner, std::int64_t id);

}  // namespace tomewright::store
