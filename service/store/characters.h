#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

struct CharacterRow {
  std::string id;
  std::int64_t user_id = 0;
  std::string provider;
  std::string record;  // JSON text, without id and provider
  std::string created_at;
  std::string updated_at;
};

void insert_character(Database& db, const CharacterRow& row);

// Looked up by id alone: callers that act for a user compare user_id and
// answer "not found" for someone else's character.
std::optional<CharacterRow> find_character(Database& db, std::string_view id);

// The user's characters, newest first.
std::vector<CharacterRow> list_characters(Database& db, std::int64_t user_id);

// False when no such character of that user exists.
bool update_character_record(Database& db, std::string_view id, std::int64_t user_id, std::string_view record);
bool delete_character(Database& db, std::string_view id, std::int64_t user_id);

struct Avatar {
  std::string media_type;
  std::string bytes;
  std::int64_t version = 0;
};

// Replaces the character's avatar; returns the new version.
std::int64_t put_avatar(Database& db, std::string_view character_id, std::string_view media_type,
                        std::string_view bytes);
std::optional<Avatar> find_avatar(Database& db, std::string_view character_id);

// A companion's picture, by the character and the companion's slot ("pet" or "animal").
std::int64_t put_companion_avatar(Database& db, std::string_view character_id, std::string_view slot,
                                  std::string_view media_type, std::string_view bytes);
std::optional<Avatar> find_companion_avatar(Database& db, std::string_view character_id, std::string_view slot);
void delete_companion_avatar(Database& db, std::string_view character_id, std::string_view slot);

}  // namespace tomewright::store
