#pragma once

#include <nlohmann/json.hpp>

#include "api/character_access.h"
#include "api/context.h"
#include "http/message.h"
#include "i18n/messages.h"
#include "result.h"
#include "store/database.h"
#include "systems/dnd/dnd_edition.h"

namespace tomewright::api {

// A D&D character loaded for one of its endpoints: the row, its record and
// its edition. The path's provider must be the character's, except where
// the sheet addresses both editions under "dnd5" (`any_edition`).
struct DndCharacter {
  store::CharacterRow row;
  nlohmann::json record;
  systems::dnd::Edition edition = systems::dnd::Edition::dnd5;
};

Result<DndCharacter, http::Response> load_dnd_character(store::Database& db, const http::Request& request,
                                                        const store::User& user, Access access,
                                                        bool any_edition = false);

// Writes the record back (the caller holds the transaction); a 422 reply when
// the record has grown past the limit.
std::optional<http::Response> save_dnd_character(store::Database& db, DndCharacter& character,
                                                 const store::User& user, const http::Request& request);


}  // namespace tomewright::api
