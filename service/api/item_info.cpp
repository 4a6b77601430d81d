// The item catalogue of a system (built-in, or the user's homebrew with
// "homebrew=1") and item descriptions.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/character_access.h"
#include "api/item_records.h"
#include "api/sheet_block_routes.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/system.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

// Only the first homebrew query key counts, and only "1" or "true" select homebrew; "yes" gives
// the built-in catalogue.
bool wants_homebrew(const http::Request& request) {
  for (const auto& [key, value] : request.query) {
    if (key == "homebrew") return value == "1" || value == "true";
  }
  return false;
}

http::Response catalogue(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  const std::string& provider = request.params.at("provider");
  // An unknown provider gives 404 even when homebrew is asked for.
  if (!systems::find_system(provider)) return not_found(request);
  json items = json::array();
  // Homebrew items are the user's own for this provider. Built-in items are localised for the
  // request.
  if (wants_homebrew(request)) {
    auto db = context.store.acquire();
    for (const auto& row : store::list_homebrew_items(*db, user->id, provider)) items.push_back(homebrew_item_json(row));
  } else {
    for (const auto& item : catalogues::catalogue_items(provider)) {
      items.push_back(catalogue_item_json(item, request.locale));
    }
  }
  return http::json_reply(200, {{"items", std::move(items)}});
}

// The id is first looked up in the built-in catalogue, then among the user's own homebrew items.
http::Response description(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  const std::string& id = request.params.at("id");
  std::string text;
  if (const auto* item = catalogues::find_catalogue_item(id)) {
    // Catalogue text is sent as it is localised, without Markdown rendering.
    text = catalogues::localized_text(item->description, request.locale);
  } else {
    auto db = context.store.acquire();
    // Shown as markup: a homebrew text is anyone's Markdown, rendered and
    // sanitised like a note's.
    if (auto row = find_user_homebrew_item(*db, id, user->id); row && !row->description.empty()) {
      text = markup::markdown_to_html(row->description);
    }
  }
  // An empty localised text, or a homebrew item without a description, also gives 404.
  if (text.empty()) return not_found(request);
  return http::json_reply(200, {{"value", text}});
}

}  // namespace

void register_item_info_routes(http::Router& router, Context& context) {
  router.add("GET", "/frontend/{provider}/items.json",
             [&context](http::Request& request) { return catalogue(context, request); });
  router.add("GET", "/frontend/info/items/{id}.json",
             [&context](http::Request& request) { return description(context, request); });
}

}  // namespace tomewright::api
