// Perks of a Fallout 2d20 character: the catalogue with what the character
// may still take, and choosing one (a regular pick or an additional one).
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/character_access.h"
#include "api/fallout/fallout_routes.h"
#include "api/json_body.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "i18n/locale.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/fallout/fallout_perks.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;
namespace fallout = systems::fallout;
using systems::int_member;
using systems::object_member;
using systems::string_member;

http::Response refuse(unsigned status, Message message, const http::Request& request, std::string_view name = {}) {
  return http::errors_reply(status, {i18n::message_text(message, request.locale, name)});
}

Result<store::CharacterRow, http::Response> fallout_character(store::Database& db, const http::Request& request,
                                                               const store::User& user, Access access) {
  auto row = owned_character(db, request, user, access);
  if (row && row->provider != "fallout") return Result<store::CharacterRow, http::Response>::fail(not_found(request));
  return row;
}

json parsed(const store::CharacterRow& row) {
  json record = json::parse(row.record, nullptr, false);
  return record.is_object() ? record : json::object();
}

json perk_json(const json& perk, const json& record, std::string_view locale) {
  std::string slug = string_member(perk, "slug");
  int taken = fallout::perk_rank(record, slug);
  json conditions = {{"attrs", object_member(perk, "attrs")}};
  int level = fallout::next_rank_level(perk, std::min(taken, int_member(perk, "ranks", 1) - 1));
  if (level > 1) conditions["required_level"] = level;
  return {{"id", slug},
          {"title", systems::localized_text(object_member(perk, "name"), locale)},
          {"description", markup::markdown_to_html(systems::localized_text(object_member(perk, "description"), locale))},
          {"ranks", int_member(perk, "ranks", 1)},
          {"rank", taken},
          {"full_ranked", fallout::full_ranked(perk, taken)},
          {"conditions", std::move(conditions)}};
}

http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto row = fallout_character(*db, request, *user, Access::read);
  if (!row) return row.error();
  json record = parsed(*row);
  std::string_view locale = i18n::locale_code(request.locale);
  json perks = json::array();
  for (const json& perk : fallout::perk_list()) perks.push_back(perk_json(perk, record, locale));
  return http::json_reply(200, {{"perks", std::move(perks)}});
}

http::Response choose(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  const json* id = systems::find_member(*body, "talent_id");
  if (!id) return refuse(400, Message::member_missing, request, "talent_id");
  if (!id->is_string()) return refuse(400, Message::member_wrong_type, request, "talent_id");
  bool additional = false;
  if (const json* flag = systems::find_member(*body, "additional"); flag && !flag->is_null()) {
    if (!flag->is_boolean()) return refuse(400, Message::member_wrong_type, request, "additional");
    additional = flag->get<bool>();
  }

  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto row = fallout_character(*db, request, *user, Access::write);
  if (!row) return row.error();
  const json* perk = fallout::find_perk(id->get_ref<const std::string&>());
  if (!perk) return refuse(404, Message::fallout_perk_unknown, request);
  json record = parsed(*row);
  std::string slug = string_member(*perk, "slug");
  int taken = fallout::perk_rank(record, slug);
  if (fallout::full_ranked(*perk, taken)) return refuse(422, Message::fallout_perk_full_ranked, request);
  if (!additional && int_member(record, "perks_boosts", 0) <= 0) {
    return refuse(422, Message::fallout_perk_unavailable, request);
  }
  if (!fallout::meets_requirements(*perk, record, taken)) return refuse(422, Message::fallout_perk_requirement, request);

  json perks = object_member(record, "perks");
  perks[slug] = taken + 1;
  record["perks"] = std::move(perks);
  if (additional) record["additional_perks"] = int_member(record, "additional_perks", 0) + 1;
  row->record = record.dump(-1, ' ', false, json::error_handler_t::replace);
  if (row->record.size() > k_max_record_bytes) return refuse(422, Message::character_too_large, request);
  store::update_character_record(*db, row->id, user->id, row->record);
  refresh_character(*db, row->id);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_fallout_routes(http::Router& router, Context& context) {
  router.add("GET", "/frontend/fallout/characters/{id}/talents.json",
             [&context](http::Request& r) { return list(context, r); });
  router.add("POST", "/frontend/fallout/characters/{id}/talents.json",
             [&context](http::Request& r) { return choose(context, r); });
}

}  // namespace tomewright::api
