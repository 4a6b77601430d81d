// A feature's choice, its used count or its switch. The record's `features`
// entry changes, and the choice is also kept by slug in `feature_choices`, so
// a system that rebuilds its features list can restore what the user chose.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "api/authentication.h"
#include "api/json_body.h"
#include "api/json_member.h"
#include "api/owner_access.h"
#include "api/sheet_block_routes.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "store/characters.h"
#include "store/connection_pool.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr std::size_t k_max_value_text = 2000;
constexpr std::size_t k_max_choices = 100;
constexpr std::int64_t k_max_uses = 1000;

// A value is null, a text of at most 2000 bytes, or an array of at most 100 strings of at most 100
// bytes each. size() counts bytes, not characters.
bool valid_value(const json& value) {
  if (value.is_null()) return true;
  if (value.is_string()) return value.get_ref<const std::string&>().size() <= k_max_value_text;
  if (!value.is_array() || value.size() > k_max_choices) return false;
  return std::all_of(value.begin(), value.end(),
                     [](const json& key) { return key.is_string() && key.get_ref<const std::string&>().size() <= 100; });
}

// Only value, used_count and active may be changed; any other member name fails the whole request.
// used_count takes null or an integer from −1000 to 1000 inclusive.
bool valid_change(const std::string& member, const json& value) {
  if (member == "value") return valid_value(value);
  if (member == "used_count") {
    return value.is_null() || (value.is_number_integer() && value.get<std::int64_t>() >= -k_max_uses &&
                               value.get<std::int64_t>() <= k_max_uses);
  }
  if (member == "active") return value.is_boolean();
  return false;
}

// A stored id may be text or an integer. An integer is compared through its decimal form, so 7
// matches "7" but not "07".
bool same_id(const json& id, std::string_view wanted) {
  if (id.is_string()) return id.get_ref<const std::string&>() == wanted;
  if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>()) == wanted;
  return false;
}

http::Response change_feature(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* change = reader.object(&*body, "character_feat", "character_feat");
  if (!reader.ok()) return reader.failure();
  // An empty change is refused. Every member is checked before anything is written, so one bad
  // member leaves the record as it was.
  if (change->empty()) return http::errors_reply(422, {i18n::message_text(Message::feature_change_invalid, request.locale)});
  for (const auto& [member, value] : change->items()) {
    if (!valid_change(member, value)) {
      return http::errors_reply(422, {i18n::message_text(Message::feature_change_invalid, request.locale)});
    }
  }
  const std::string& feature_id = request.params.at("feature");
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  auto row = store::find_character(*db, scope->owner.id);
  json record = json::parse(row->record, nullptr, false);
  if (!member_or_null(record, "features").is_array()) return not_found(request);
  json* feature = nullptr;
  // The loop does not stop at a match, so with duplicate ids the last entry wins.
  for (json& entry : record["features"]) {
    if (same_id(member_or_null(entry, "id"), feature_id)) feature = &entry;
  }
  if (!feature) return not_found(request);
  json& choices = record["feature_choices"];
  if (!choices.is_object()) choices = json::object();
  // Choices are kept under the feature's slug when it is text, and otherwise under the id from the
  // route.
  std::string slug = member_or_null(*feature, "slug").is_string() ? member_or_null(*feature, "slug").get<std::string>() : feature_id;
  // Each member is written both to the entry and to choices[slug]. It merges with the members that
  // were chosen earlier for that slug.
  for (const auto& [member, value] : change->items()) {
    (*feature)[member] = value;
    choices[slug][member] = value;
  }
  // The replace error handler turns invalid UTF-8 in strings into U+FFFD instead of throwing.
  store::update_character_record(*db, row->id, row->user_id, record.dump(-1, ' ', false, json::error_handler_t::replace));
  refresh_character(*db, row->id);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_feature_routes(http::Router& router, Context& context) {
  router.add("PATCH", "/frontend/{provider}/characters/{id}/feats/{feature}.json",
             [&context](http::Request& r) { return change_feature(context, r); });
}

}  // namespace tomewright::api
