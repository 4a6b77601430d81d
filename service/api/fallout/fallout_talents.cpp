// Perks of a Fallout 2d20 character: the catalogue with what the character
// may still take, and choosing one (a regular pick or an additional one).
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/character_access.h"
#include "api/fallout/fallout_routes.h"
#include "api/talent_choice.h"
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

json perk_json(const json& perk, const json& record, std::string_view locale) {
  std::string slug = string_member(perk, "slug");
  int taken = fallout::perk_rank(record, slug);
  json conditions = {{"attrs", object_member(perk, "attrs")}};
  int level = fallout::next_rank_level(perk, std::min(taken, int_member(perk, "ranks", 1) - 1));
  // A required level of 1 or less adds no condition, so the member is left out of the entry.
  if (level > 1) conditions["required_level"] = level;
  return {{"id", slug},
          {"title", systems::localized_text(object_member(perk, "name"), locale)},
          {"description", markup::markdown_to_html(systems::localized_text(object_member(perk, "description"), locale))},
          {"ranks", int_member(perk, "ranks", 1)},
          {"rank", taken},
          {"full_ranked", fallout::full_ranked(perk, taken)},
          {"conditions", std::move(conditions)}};
}

// Lists the whole perk catalogue in catalogue order, each entry marked with this character's rank.
// The user must be able to read the character, and the character must belong to the fallout
// system.
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = system_character(*db, request, *user, Access::read, "fallout");
  if (!character) return character.error();
  const json& record = character->record;
  std::string_view locale = i18n::locale_code(request.locale);
  json perks = json::array();
  for (const json& perk : fallout::perk_list()) perks.push_back(perk_json(perk, record, locale));
  return http::json_reply(200, {{"perks", std::move(perks)}});
}

http::Response choose(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto choice = read_talent_choice(request);
  if (!choice) return choice.error();
  const bool additional = choice->additional;

  auto db = context.store.acquire();
  // Every refusal below returns before tx.commit(), so a refused choice commits nothing.
  store::Transaction tx(*db);
  auto character = system_character(*db, request, *user, Access::write, "fallout");
  if (!character) return character.error();
  // The perk is looked up only after the character, so a missing or forbidden character answers
  // before an unknown perk does.
  const json* perk = fallout::find_perk(choice->id);
  if (!perk) return refuse(404, Message::fallout_perk_unknown, request);
  json& record = character->record;
  std::string slug = string_member(*perk, "slug");
  int taken = fallout::perk_rank(record, slug);
  if (fallout::full_ranked(*perk, taken)) return refuse(422, Message::fallout_perk_full_ranked, request);
  // A regular pick needs perks_boosts above zero, and a missing value counts as 0. An additional
  // pick skips this check and is counted in additional_perks instead.
  if (!additional && int_member(record, "perks_boosts", 0) <= 0) {
    return refuse(422, Message::fallout_perk_unavailable, request);
  }
  // Requirements are checked against the rank held now, after the full-rank and availability
  // checks.
  if (!fallout::meets_requirements(*perk, record, taken)) return refuse(422, Message::fallout_perk_requirement, request);

  // The perks map is copied, raised and written back. A rank of 1 becomes 2, and a slug not yet in
  // the map goes from 0 to 1.
  json perks = object_member(record, "perks");
  perks[slug] = taken + 1;
  record["perks"] = std::move(perks);
  if (additional) record["additional_perks"] = int_member(record, "additional_perks", 0) + 1;
  // A refusal from store_record is returned as it is, before the refresh and the commit.
  if (auto refusal = store_record(*db, character->row, record, *user, request)) return std::move(*refusal);
  refresh_character(*db, character->row.id);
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
