// Custom resources: a user's own limited resources with one counter each.
// Their counters reach the record's `resources` on the next recompute, which
// every change here runs.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/character_change.h"
#include "api/json_body.h"
#include "api/json_member.h"
#include "api/owner_access.h"
#include "api/sheet_block_routes.h"
#include "api/sheet_inputs.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/custom_resources.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// Longest name accepted, as passed to text::is_acceptable_name after the name's ASCII whitespace
// is trimmed.
constexpr std::size_t k_max_name = 100;
// Limit counted in code points, not bytes. A description whose count cannot be taken is treated as
// one past the limit and refused.
constexpr std::size_t k_max_description = 2000;
// One shared upper bound for max_value and for each per-rest reset amount.
constexpr std::int64_t k_max_limit = 1000;
// The only keys a `resets` object may carry. Any other key refuses the whole request with
// resource_limit_invalid.
constexpr const char* k_rest_types[] = {"short", "long", "session"};

// Parses the stored `resets` text without exceptions, so text that is not a JSON object shows as
// an empty object instead of failing the whole listing.
json resource_json(const store::CustomResourceRow& row) {
  json resets = json::parse(row.resets, nullptr, false);
  return {{"id", row.id},
          {"name", row.name},
          {"description", row.description},
          {"max_value", row.max_value},
          {"reset_direction", row.reset_direction},
          {"resets", resets.is_object() ? resets : json::object()}};
}

// True only for a JSON integer inside [low, high], ends included. Floats, strings, booleans and
// null fail. For example, 1 passes against [0, 1] and 2 fails.
bool whole_in(const json& value, std::int64_t low, std::int64_t high) {
  return value.is_number_integer() && value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
}

// Checks the body {resource: {name, description?, max_value, reset_direction, resets}} and returns
// a row holding only these user-given fields. id, character_id and value are left for the caller,
// and the first refusal met is returned.
Result<store::CustomResourceRow, http::Response> read_resource(const http::Request& request) {
  using R = Result<store::CustomResourceRow, http::Response>;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  MemberReader reader(request.locale);
  // Failures gather in the reader, and the later reads are skipped when `resource` is absent, so
  // the single ok() check below covers every missing or wrongly typed member.
  const json* resource = reader.object(&*body, "resource", "resource");
  auto name = resource ? reader.string(resource, "name", "resource.name") : std::nullopt;
  auto description = resource ? reader.optional_string(resource, "description", "resource.description") : std::nullopt;
  const json* resets = resource ? reader.object(resource, "resets", "resource.resets") : nullptr;
  // Past this check name, resource and resets are all present, and the dereferences below rely on
  // that.
  if (!reader.ok()) return R::fail(reader.failure());
  store::CustomResourceRow row;
  // The name is stored trimmed, so " Ki " is kept as "Ki".
  std::string_view trimmed = text::trim_ascii(*name);
  if (!text::is_acceptable_name(trimmed, k_max_name)) {
    return R::fail(refuse(422, Message::resource_name_invalid, request));
  }
  row.name = std::string(trimmed);
  row.description = description.value_or("");
  if (text::code_point_count(row.description).value_or(k_max_description + 1) > k_max_description) {
    return R::fail(refuse(422, Message::text_too_long, request, "description"));
  }
  const json& max_value = member_or_null(*resource, "max_value");
  const json& direction = member_or_null(*resource, "reset_direction");
  // reset_direction is limited to 0 or 1. create treats 1 as counting up to max_value.
  if (!whole_in(max_value, 1, k_max_limit) || !whole_in(direction, 0, 1)) {
    return R::fail(refuse(422, Message::resource_limit_invalid, request));
  }
  json kept = json::object();
  // Each entry needs a known rest key and an amount in 0..1000. {"long": 5} is kept, while
  // {"long": 5, "nap": 1} refuses the request.
  for (const auto& [key, value] : resets->items()) {
    bool known = std::find(std::begin(k_rest_types), std::end(k_rest_types), key) != std::end(k_rest_types);
    if (!known || !whole_in(value, 0, k_max_limit)) return R::fail(refuse(422, Message::resource_limit_invalid, request));
    kept[key] = value;
  }
  // These reads cannot throw, because whole_in has already confirmed both members are integers in
  // range.
  row.max_value = max_value.get<std::int64_t>();
  row.reset_direction = direction.get<std::int64_t>();
  row.resets = kept.dump();
  return R::ok(std::move(row));
}

// Read-only listing with no transaction. The rows come from the character that character_scope
// resolves from the path for this user.
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  json resources = json::array();
  for (const auto& row : store::list_custom_resources(*db, scope->owner.id)) resources.push_back(resource_json(row));
  return http::json_reply(200, {{"custom_resources", std::move(resources)}});
}

// The body is checked before a pooled connection is taken, so a malformed request never holds one.
http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto row = read_resource(request);
  if (!row) return row.error();
  auto db = context.store.acquire();
  // The insert and the recompute commit together. Any early return before commit() leaves the
  // transaction uncommitted.
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  row->character_id = scope->owner.id;
  // A new resource starts full, as after the rest that would reset it up.
  row->value = row->reset_direction == 1 ? row->max_value : 0;
  row->id = store::insert_custom_resource(*db, *row);
  // Recomputes inside the same transaction so that the record's `resources` includes the new
  // counter.
  refresh_character(*db, scope->owner.id);
  tx.commit();
  return http::json_reply(201, {{"custom_resource", resource_json(*row)}});
}

http::Response change(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  // A missing or unusable resource id in the path answers 404, not 400.
  auto resource_id = id_param(request, "resource");
  if (!resource_id) return not_found(request);
  auto row = read_resource(request);
  if (!row) return row.error();
  // change_character_row passes the database and the owner's id to this callback. The callback
  // fills in the row's id and owner before the store update, so the body cannot choose either.
  return change_character_row(context, request, *user, [&](store::Database& db, std::string_view character_id) {
    row->id = *resource_id;
    row->character_id = std::string(character_id);
    return store::update_custom_resource(db, *row);
  });
}

// Takes no body. Only the path ids choose the row to delete.
http::Response remove(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto resource_id = id_param(request, "resource");
  if (!resource_id) return not_found(request);
  return change_character_row(context, request, *user, [&](store::Database& db, std::string_view character_id) {
    return store::delete_custom_resource(db, character_id, *resource_id);
  });
}

// Sets one counter's current value. Its route sits under /resources/, not /custom_resources/.
http::Response change_counter(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  const json* resource = reader.object(&*body, "resource", "resource");
  if (!reader.ok()) return reader.failure();
  const json& value = member_or_null(*resource, "value");
  // A non-integer value is a 400 here. A range problem is a 422 below, because the range depends
  // on the row's max_value, which needs the database.
  if (!value.is_number_integer()) return refuse(400, Message::member_wrong_type, request, "resource.value");
  auto counter_id = id_param(request, "resource");
  if (!counter_id) return not_found(request);
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto scope = character_scope(*db, request, *user);
  if (!scope) return scope.error();
  // The lookup is limited to the resolved owner, so a resource id that belongs to another
  // character answers 404.
  auto row = store::find_custom_resource(*db, scope->owner.id, *counter_id);
  if (!row) return not_found(request);
  // With max_value 3, the values 0 to 3 are accepted and both 4 and -1 are refused.
  if (!whole_in(value, 0, row->max_value)) return refuse(422, Message::resource_value_invalid, request);
  store::set_custom_resource_value(*db, scope->owner.id, row->id, value.get<std::int64_t>());
  refresh_character(*db, scope->owner.id);
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

// Each handler captures context by reference, so context must outlive the router.
void register_custom_resource_routes(http::Router& router, Context& context) {
  const std::string base = "/frontend/characters/{id}/custom_resources";
  router.add("GET", base + ".json", [&context](http::Request& r) { return list(context, r); });
  router.add("POST", base + ".json", [&context](http::Request& r) { return create(context, r); });
  router.add("PATCH", base + "/{resource}.json", [&context](http::Request& r) { return change(context, r); });
  router.add("DELETE", base + "/{resource}.json", [&context](http::Request& r) { return remove(context, r); });
  // The counter route takes the resource id under the character's general resources path.
  router.add("PATCH", "/frontend/characters/{id}/resources/{resource}.json",
             [&context](http::Request& r) { return change_counter(context, r); });
}

}  // namespace tomewright::api
