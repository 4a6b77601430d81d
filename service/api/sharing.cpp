// Public addresses outside /frontend/: share links, sheet PDFs and uploaded
// avatars. They carry no authorization by design; the unguessable character
// id is what keeps them private to whoever was given the link.
#include <nlohmann/json.hpp>

#include "api/character_view.h"
#include "api/routes.h"
#include "crypto/record_ids.h"
#include "http/reply.h"
#include "media/sheet_pdf.h"
#include "store/characters.h"
#include "store/connection_pool.h"

namespace tomewright::api {
namespace {

using i18n::Message;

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

http::Response sheet_pdf(Context& context, http::Request& request) {
  // Only our three languages: the locale is part of a public address.
  auto locale = i18n::parse_locale_code(request.params.at("locale"));
  if (!locale) return http::errors_reply(404, Message::not_found, request.locale);
  auto row = shared_character(context, request);
  if (!row) return http::errors_reply(404, Message::not_found, *locale);
  auto record = nlohmann::json::parse(row->record, nullptr, false);
  auto pdf = media::render_sheet_pdf(row->provider, record, *locale);
  if (!pdf) throw std::runtime_error(pdf.error());
  http::Response response;
  response.headers.set("Content-Type", "application/pdf");
  response.headers.set("Content-Disposition", "inline; filename=\"characterSheet.pdf\"");
  response.headers.set("Cache-Control", "no-cache");
  response.body = std::move(*pdf);
  return response;
}

http::Response avatar(Context& context, http::Request& request) {
  const std::string& id = request.params.at("id");
  if (!crypto::looks_like_record_id(id)) return http::errors_reply(404, Message::not_found, request.locale);
  auto db = context.store.acquire();
  auto image = store::find_avatar(*db, id);
  if (!image) return http::errors_reply(404, Message::not_found, request.locale);
  http::Response response;
  response.headers.set("Content-Type", image->media_type);
  // A new upload gets a new ?v=, so a cached copy is never stale for long.
  response.headers.set("Cache-Control", "public, max-age=86400");
  response.body = std::move(image->bytes);
  return response;
}

}  // namespace

void register_public_routes(http::Router& router, Context& context) {
  router.add("GET", "/characters/{id}.json", [&context](http::Request& r) { return shared_json(context, r); });
  router.add("GET", "/{locale}/characters/{id}.pdf", [&context](http::Request& r) { return sheet_pdf(context, r); });
  router.add("GET", "/avatars/{id}", [&context](http::Request& r) { return avatar(context, r); });
}

}  // namespace tomewright::api
