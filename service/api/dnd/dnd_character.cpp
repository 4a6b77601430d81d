/*
 * Loads a D&D character for one of its endpoints, checking that the row is a D&D character
 * matching the path's provider and reading its record and edition, and writes the record back
 * through store_record.
 */
#include "api/dnd/dnd_character.h"

#include "http/reply.h"
#include "systems/system.h"

namespace tomewright::api {

using systems::dnd::Edition;

Result<DndCharacter, http::Response> load_dnd_character(store::Database& db, const http::Request& request,
                                                        const store::User& user, Access access, bool any_edition) {
  using R = Result<DndCharacter, http::Response>;
  auto row = owned_character(db, request, user, access);
  if (!row) return R::fail(row.error());
  const std::string& provider = request.params.at("provider");
  bool dnd = row->provider == "dnd5" || row->provider == "dnd2024";
  // E.g. a dnd2024 row under the dnd5 path passes only with any_edition; a dnd5 row under dnd2024
  // never does.
  if (!dnd || (row->provider != provider && !(any_edition && provider == "dnd5"))) {
    return R::fail(not_found(request));
  }
  DndCharacter character;
  character.edition = row->provider == "dnd5" ? Edition::dnd5 : Edition::dnd2024;
  // The record is read before the row is moved out.
  character.record = record_of(*row);
  character.row = std::move(*row);
  return R::ok(std::move(character));
}

std::optional<http::Response> save_dnd_character(store::Database& db, DndCharacter& character,
                                                 const store::User& user, const http::Request& request) {
  return store_record(db, character.row, character.record, user, request);
}


}  // namespace tomewright::api
