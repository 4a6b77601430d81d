#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

// Items, notes and the like belong to a character or to a campaign.
struct Owner {
  enum class Kind { character, campaign };
  Kind kind = Kind::character;
  std::string id;
};

// One item record of an owner: a copy of the catalogue item it was made from
// (so a catalogue change never alters what a character carries) and a count
// per state. JSON members are kept as JSON text.
struct OwnedItem {
  std::int64_t id = 0;
  std::string item_id;  // the catalogue id
  std::string name;
  std::string kind;
  std::string info = "{}";
  std::string data = "{}";
  std::string bonuses = "[]";
  std::string states = "{}";
  std::optional<std::string> notes;
  bool custom = false;
  bool has_description = false;
};

// Oldest first, so a list keeps its order as counts change.
std::vector<OwnedItem> list_owned_items(Database& db, const Owner& owner);
std::optional<OwnedItem> find_owned_item(Database& db, const Owner& owner, std::int64_t id);
// The owner's record made from this catalogue item, if any (not custom ones).
std::optional<OwnedItem> find_owned_item_by_catalogue_id(Database& db, const Owner& owner, std::string_view item_id);
std::int64_t insert_owned_item(Database& db, const Owner& owner, const OwnedItem& item);
void update_owned_item_states(Database& db, std::int64_t id, std::string_view states,
                              const std::optional<std::string>& notes);
void replace_owned_item(Database& db, const OwnedItem& item);
void delete_owned_item(Database& db, std::int64_t id);

}  // namespace tomewright::store
