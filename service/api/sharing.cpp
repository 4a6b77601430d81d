// Public addresses outside /frontend/: share links, sheet PDFs and uploaded
// avatars. They carry no authorization by design; the unguessable character
// id is what keeps them private to whoever was given the link.
#include <nlohmann/json.hpp>

#include "api/character_view.h"
#include "api/routes.h"
#include "crypto/record_ids.h"
#include "http/reply.h"
#include "api/feature_texts.h"
#include "api/item_records.h"
#include "media/sheet_pdf.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "store/notes.h"
#include "store/owned_items.h"
#include "systems/system.h"

namespace tomewright::api {
namespace {

using i18n::Message;

// The id's form is checked before a connection is taken, so a malformed id returns empty without a
// store query. No user is checked: holding the id is enough.
std::optional<store::CharacterRow> shared_character(Context& context, const http::Request& request) {
  const std::string& id = request.params.at("id");
  if (!crypto::looks_like_record_id(id)) return std::nullopt;
  auto db = context.store.acquire();
  return store::find_character(*db, id);
}

http::Response shared_json(Context& context, http::Request& request) {
  auto row = shared_character(context, request);
  if (!row) return http::errors_reply(404, Message::not_found, request.locale);
  return http::json_reply(200, character_json(*row, request));
}

// The items and notes the sheet prints beside the record, in the reader's language.
systems::SheetInputs sheet_inputs(store::Database& db, const std::string& character_id, i18n::Locale locale,
                                  std::string language_code) {
  // The raw language code is kept for the sheet, while `locale` picks the item texts.
  systems::SheetInputs inputs{.language = systems::SheetLanguage(std::move(language_code))};
  store::Owner owner{.kind = store::Owner::Kind::character, .id = character_id};
  for (const store::OwnedItem& row : store::list_owned_items(db, owner)) {
    nlohmann::json item = item_json(row, locale, false);
    // An item gets one printed line per state with a positive count, so an item held in two states
    // appears twice.
    for (std::string_view state : owner_states(owner)) {
      std::int64_t count = state_count(item["states"], state);
      if (count > 0) inputs.items.push_back({item["name"].get<std::string>(), count, std::string(state)});
    }
  }
  for (const store::NoteRow& note : store::list_notes(db, owner)) inputs.notes.push_back({note.title, note.value});
  return inputs;
}

http::Response sheet_pdf(Context& context, http::Request& request) {
  // Only our three languages (and the Russian naming of Daggerheart terms):
  // the locale is part of a public address.
  const std::string& code = request.params.at("locale");
  // "ru-DHM" renders with the Russian locale. Its raw code still reaches the sheet through
  // sheet_inputs, so the sheet can tell the two apart.
  auto locale = code == "ru-DHM" ? std::optional(i18n::Locale::ru) : i18n::parse_locale_code(code);
  if (!locale) return http::errors_reply(404, Message::not_found, request.locale);
  media::Paper paper = media::default_paper(*locale);
  // Every "paper" parameter is parsed in turn, and the last one wins. Any unreadable one gives
  // 400, even if another was valid.
  for (const auto& [key, value] : request.query) {
    if (key != "paper") continue;
    auto chosen = media::parse_paper(value);
    if (!chosen) return http::errors_reply(400, Message::bad_request, *locale);
    paper = *chosen;
  }
  auto row = shared_character(context, request);
  if (!row) return http::errors_reply(404, Message::not_found, *locale);
  const systems::GameSystem* system = systems::find_system(row->provider);
  if (!system) return http::errors_reply(404, Message::not_found, *locale);
  // Parse failure or a non-object record becomes an empty object, so the sheet is still drawn.
  nlohmann::json record = nlohmann::json::parse(row->record, nullptr, false);
  if (!record.is_object()) record = nlohmann::json::object();
  localize_features(record, i18n::locale_code(*locale));
  systems::SheetDocument document;
  std::string avatar;
  {
    auto db = context.store.acquire();
    document = system->sheet(record, sheet_inputs(*db, row->id, *locale, code));
    if (auto image = store::find_avatar(*db, row->id)) avatar = std::move(image->bytes);
  }
  auto pdf = media::render_sheet_pdf(document, avatar, paper);
  // A rendering failure is thrown rather than answered here.
  if (!pdf) throw std::runtime_error(pdf.error());
  http::Response response;
  response.headers.set("Content-Type", "application/pdf");
  response.headers.set("Content-Disposition", "inline; filename=\"characterSheet.pdf\"");
  response.headers.set("Cache-Control", "no-cache");
  response.body = std::move(*pdf);
  return response;
}

http::Response image_reply(store::Avatar image) {
  http::Response response;
  response.headers.set("Content-Type", image.media_type);
  // A new upload gets a new ?v=, so a cached copy is never stale for long.
  response.headers.set("Cache-Control", "public, max-age=86400");
  response.body = std::move(image.bytes);
  return response;
}

// A malformed id gets the same 404 as an unknown one.
http::Response avatar(Context& context, http::Request& request) {
  const std::string& id = request.params.at("id");
  if (!crypto::looks_like_record_id(id)) return http::errors_reply(404, Message::not_found, request.locale);
  auto db = context.store.acquire();
  auto image = store::find_avatar(*db, id);
  if (!image) return http::errors_reply(404, Message::not_found, request.locale);
  return image_reply(std::move(*image));
}

}  // namespace

// A companion's picture: "pet", "animal" or "companion" after the character's id.
http::Response companion_avatar(Context& context, http::Request& request) {
  const std::string& id = request.params.at("id");
  const std::string& slot = request.params.at("slot");
  // Only the three named slots reach the store; any other slot is a 404.
  if (!crypto::looks_like_record_id(id) || (slot != "pet" && slot != "animal" && slot != "companion")) {
    return http::errors_reply(404, Message::not_found, request.locale);
  }
  auto db = context.store.acquire();
  auto image = store::find_companion_avatar(*db, id, slot);
  if (!image) return http::errors_reply(404, Message::not_found, request.locale);
  return image_reply(std::move(*image));
}

// These routes sit outside /frontend/ and are added without any authentication wrapper.
void register_public_routes(http::Router& router, Context& context) {
  router.add("GET", "/characters/{id}.json", [&context](http::Request& r) { return shared_json(context, r); });
  router.add("GET", "/{locale}/characters/{id}.pdf", [&context](http::Request& r) { return sheet_pdf(context, r); });
  router.add("GET", "/avatars/{id}", [&context](http::Request& r) { return avatar(context, r); });
  router.add("GET", "/avatars/{id}/{slot}", [&context](http::Request& r) { return companion_avatar(context, r); });
}

}  // namespace tomewright::api
