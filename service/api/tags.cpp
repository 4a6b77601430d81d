// Rules texts of weapon tags, per system ("dnd" serves both D&D editions).
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/character_access.h"
#include "api/sheet_block_routes.h"
#include "catalogues/data_files.h"
#include "catalogues/item_catalogue.h"
#include "http/reply.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

const json& weapon_tags() {
  // Loaded once, on first use; a missing or unreadable file leaves an empty object, so every
  // lookup then replies not found.
  static const json tags = catalogues::load_json(catalogues::data_root() / "tags" / "weapon.json").value_or(json::object());
  return tags;
}

}  // namespace

void register_tag_routes(http::Router& router, Context& context) {
  router.add("GET", "/frontend/{system}/tags/{kind}/{key}.json", [&context](http::Request& request) {
    auto user = authenticate(context, request);
    if (!user) return user.error();
    // Only the weapon kind exists; any other kind replies not found, and this is checked only
    // after the user is authenticated.
    if (request.params.at("kind") != "weapon") return not_found(request);
    const json& tags = weapon_tags();
    auto system = tags.find(request.params.at("system"));
    if (system == tags.end() || !system->is_object()) return not_found(request);
    auto entry = system->find(request.params.at("key"));
    if (entry == system->end()) return not_found(request);
    std::string text = catalogues::localized_text(*entry, request.locale);
    // An empty localized text is treated like a missing entry.
    if (text.empty()) return not_found(request);
    return http::json_reply(200, {{"value", text}});
  });
}

}  // namespace tomewright::api
