// The DC20 ancestry trait catalogue, in the reader's language, and the traits
// one character has bought.
#include "api/authentication.h"
#include "api/character_access.h"
#include "api/character_creation.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "systems/dc20/dc20_ancestries.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

// Needs a signed-in user but no character; each title is given the slug as its fallback, a missing
// description becomes an empty string, and price and origin_value pass through unchanged.
http::Response catalogue(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  std::string_view locale = i18n::locale_code(request.locale);
  json traits = json::array();
  for (const json& trait : systems::dc20::ancestry_traits()) {
    const json* description = systems::find_member(trait, "description");
    traits.push_back({{"slug", trait["slug"]},
                      {"title", systems::localized_name(&trait, locale, trait["slug"].get<std::string>())},
                      {"description", description ? systems::localized_text(*description, locale) : std::string()},
                      {"price", trait["price"]},
                      {"origin_value", trait["origin_value"]}});
  }
  return http::json_reply(200, {{"ancestries", std::move(traits)}});
}

http::Response character_traits(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto row = owned_character(*db, request, *user, Access::read);
  if (!row) return row.error();
  // A character of another system is answered as not found.
  if (row->provider != "dc20") return not_found(request);
  // Parsing with exceptions off keeps a malformed record from throwing.
  json record = json::parse(row->record, nullptr, false);
  json chosen = json::object();
  const nlohmann::json ancestry_feats_entries = systems::object_member(record, "ancestry_feats");
  // Only array values are kept, and only their string entries, e.g. {"elf": ["a", 3], "x": 5}
  // becomes {"elf": ["a"]}.
  for (const auto& [ancestry, slugs] : ancestry_feats_entries.items()) {
    if (!slugs.is_array()) continue;
    json kept = json::array();
    for (const json& slug : slugs) {
      if (slug.is_string()) kept.push_back(slug);
    }
    chosen[ancestry] = kept;
  }
  return http::json_reply(200, chosen);
}

}  // namespace

// These routes are added directly on the router; the lambdas capture context by reference, so it
// must outlive the router.
void register_dc20_ancestry_routes(http::Router& router, Context& context) {
  router.add("GET", "/frontend/dc20/ancestries.json",
             [&context](http::Request& request) { return catalogue(context, request); });
  router.add("GET", "/frontend/dc20/characters/{id}/ancestries.json",
             [&context](http::Request& request) { return character_traits(context, request); });
}

}  // namespace tomewright::api
