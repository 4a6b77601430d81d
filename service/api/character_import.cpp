// POST /frontend/{provider}/characters/import.json: a D&D character from a
// D&D Beyond export. What the export says and the edition knows is kept;
// everything else in it is ignored.
#include "api/character_import.h"

#include "api/authentication.h"
#include "api/character_creation.h"
#include "api/json_body.h"
#include "http/reply.h"
#include "store/connection_pool.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// Only dnd5 and dnd2024 accept imports; any other provider, known system or not, gets the same
// 404.
http::Response import_character(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  std::string_view provider = request.params.at("provider");
  const systems::GameSystem* system = systems::find_system(provider);
  if (!system || (provider != "dnd5" && provider != "dnd2024")) {
    return http::errors_reply(404, Message::provider_unknown, request.locale);
  }
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto source = reader.string(&*body, "provider", "provider");
  // data is only checked for presence here; read_beyond_export judges its shape. A missing data
  // member answers 400 before any failure the reader recorded for provider.
  auto data = body->find("data");
  if (data == body->end()) {
    return http::errors_reply(400, {i18n::message_text(Message::member_missing, request.locale, "data")});
  }
  if (!reader.ok()) return reader.failure();
  if (*source != "beyond") return http::errors_reply(422, Message::import_source_unknown, request.locale);
  auto exported = read_beyond_export(*data, provider);
  if (!exported) return http::errors_reply(422, Message::import_unreadable, request.locale);

  json homebrew;
  {
    auto db = context.store.acquire();
    homebrew = user_homebrew(*db, user->id);
  }
  json record;
  try {
    // A form the system refuses arrives as std::invalid_argument and is answered by
    // creation_refused.
    record = system->create_for_user((*exported)["form"], i18n::locale_code(request.locale), homebrew);
  } catch (const std::invalid_argument& refusal) {
    return creation_refused(refusal, request);
  }
  // Exported scores overwrite the created abilities key by key; keys the export lacks keep their
  // created values.
  if (!(*exported)["abilities"].empty()) {
    json abilities = record.contains("abilities") && record["abilities"].is_object() ? record["abilities"] : json::object();
    for (auto& [key, score] : (*exported)["abilities"].items()) abilities[key] = score;
    record["abilities"] = abilities;
  }
  if (!(*exported)["classes"].empty()) record["classes"] = (*exported)["classes"];
  // Recompute runs after abilities and classes are in place; health is written afterwards, so the
  // stored values are the export's.
  system->recompute(record);
  if (exported->contains("health")) {
    record["health"] = (*exported)["health"];
  }
  // A null guide_step marks the character as not in the creation guide.
  record["guide_step"] = nullptr;
  return store_new_character(context, request, *user, *system, record);
}

}  // namespace

void register_character_import_route(http::Router& router, Context& context) {
  router.add("POST", "/frontend/{provider}/characters/import.json",
             [&context](http::Request& request) { return import_character(context, request); });
}

}  // namespace tomewright::api
