// PATCH /frontend/{provider}/characters/{id}.json, as JSON or as a multipart
// form. Both kinds store the sent members as they are (a shallow merge) and let
// the system recompute its derived values; a full update answers with the
// whole record, a head-only one with nothing.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/refusal.h"
#include "api/character_access.h"
#include "api/character_view.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "api/sheet_fields.h"
#include "api/sheet_inputs.h"
#include "http/multipart.h"
#include "http/reply.h"
#include "media/avatar_image.h"
#include "store/connection_pool.h"
#include "systems/system.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr std::size_t k_max_avatar_url = 2048;

// Members the service owns: a client never writes them directly.
constexpr const char* k_service_members[] = {"id", "provider", "avatar"};

struct Update {
  json character = json::object();
  bool only_head = false;
  // As sent; decoded only once the character is known to be the user's.
  std::optional<std::string> avatar_upload;
  std::optional<std::string> avatar_url;
};

using UpdateResult = Result<Update, http::Response>;

bool valid_avatar_url(std::string_view url) {
  if (url.size() > k_max_avatar_url) return false;
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  std::size_t host_start = url.find("//") + 2;
  if (host_start >= url.size() || url[host_start] == '/') return false;
  // No white space or control characters: the link ends up in an img src.
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  }
  return true;
}

UpdateResult read_json_update(const http::Request& request) {
  auto body = parse_object_body(request);
  if (!body) return UpdateResult::fail(body.error());
  MemberReader reader(request.locale);
  const json* character = reader.object(&*body, "character", "character");
  if (!reader.ok()) return UpdateResult::fail(reader.failure());
  Update update;
  update.character = *character;
  if (auto it = body->find("only_head"); it != body->end() && !it->is_null()) {
    if (!it->is_boolean()) {
      return UpdateResult::fail(
          http::errors_reply(400, {i18n::message_text(Message::member_wrong_type, request.locale, "only_head")}));
    }
    update.only_head = it->get<bool>();
  }
  if (auto it = body->find("avatar_url"); it != body->end() && it->is_string()) {
    update.avatar_url = it->get<std::string>();
  }
  if (auto it = update.character.find("avatar_url"); it != update.character.end()) {
    if (it->is_string()) update.avatar_url = it->get<std::string>();
    update.character.erase(it);
  }
  return UpdateResult::ok(std::move(update));
}

// "character[name]" and "name" both name the member "name".
std::string field_name(const std::string& part_name) {
  constexpr std::string_view prefix = "character[";
  if (part_name.starts_with(prefix) && part_name.ends_with(']')) {
    return part_name.substr(prefix.size(), part_name.size() - prefix.size() - 1);
  }
  return part_name;
}

UpdateResult read_multipart_update(const http::Request& request, const std::string& boundary) {
  auto parts = http::parse_multipart(request.body, boundary);
  if (!parts) return UpdateResult::fail(refuse(400, Message::multipart_invalid, request));
  Update update;
  for (auto& part : *parts) {
    std::string name = field_name(part.name);
    if (name == "file" || name == "avatar") {
      if (part.body.empty() && part.filename && part.filename->empty()) continue;  // no file chosen
      update.avatar_upload = std::move(part.body);
      continue;
    }
    if (part.filename) continue;  // files are only taken where one is expected
    if (!text::code_point_count(part.body)) return UpdateResult::fail(refuse(400, Message::multipart_invalid, request));
    if (part.body.find('\0') != std::string::npos) return UpdateResult::fail(refuse(422, Message::text_has_nul, request));
    if (name == "only_head") {
      update.only_head = part.body == "true" || part.body == "1";
    } else if (name == "avatar_url") {
      update.avatar_url = std::move(part.body);
    } else if (!name.empty()) {
      update.character[name] = std::move(part.body);
    }
  }
  return UpdateResult::ok(std::move(update));
}

UpdateResult read_update(const http::Request& request) {
  auto content_type = request.headers.find("Content-Type");
  if (content_type) {
    if (auto boundary = http::multipart_boundary(*content_type)) return read_multipart_update(request, *boundary);
    if (std::string_view(*content_type).starts_with("multipart/")) {
      return UpdateResult::fail(refuse(400, Message::multipart_invalid, request));
    }
  }
  return read_json_update(request);
}

http::Response update_character(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  {
    // Whose character it is comes first: nobody makes us decode an upload
    // (hundreds of megabytes for some small files) for someone else's.
    auto db = context.store.acquire();
    auto row = owned_character(*db, request, *user, Access::write);
    if (!row) return row.error();
    if (row->provider != request.params.at("provider")) return not_found(request);
  }
  auto update = read_update(request);
  if (!update) return update.error();
  std::optional<media::SquareImage> avatar_file;
  if (update->avatar_upload) {
    auto image = media::square_avatar(*update->avatar_upload);
    if (!image) {
      unsigned status = avatar_refusal_status(image.error());
      return refuse(status, avatar_refusal(image.error()), request);
    }
    avatar_file = std::move(*image);
  }
  if (update->avatar_url && !update->avatar_url->empty() && !valid_avatar_url(*update->avatar_url)) {
    return refuse(422, Message::avatar_url_invalid, request);
  }
  if (auto name = update->character.find("name"); name != update->character.end()) {
    bool ok = name->is_string() && text::is_acceptable_name(text::trim_ascii(name->get_ref<const std::string&>()), 100);
    if (!ok) return refuse(422, Message::character_name_invalid, request);
  }
  if (auto refusal = check_sheet_fields(update->character, request)) return *refusal;
  for (const char* member : k_service_members) update->character.erase(member);

  auto db = context.store.acquire();
  // Read, merge and write under one write lock: two updates of different
  // members of one character must both survive.
  store::Transaction tx(*db);
  auto row = owned_character(*db, request, *user, Access::write);
  if (!row) return row.error();
  if (row->provider != request.params.at("provider")) return not_found(request);
  const systems::GameSystem* system = systems::find_system(row->provider);

  json record = json::parse(row->record, nullptr, false);
  if (!record.is_object()) record = json::object();
  if (system) {
    if (auto refusal = system->check_update(record, update->character)) {
      return http::errors_reply(422, {i18n::message_text(refusal->message, request.locale, refusal->name)});
    }
  }
  for (auto& [key, value] : update->character.items()) record[key] = std::move(value);
  if (avatar_file) {
    std::int64_t version = store::put_avatar(*db, row->id, avatar_file->media_type, avatar_file->bytes);
    record["avatar"] = avatar_path(row->id, version);
  } else if (update->avatar_url && !update->avatar_url->empty()) {
    record["avatar"] = *update->avatar_url;
  }
  // Head-only saves recompute too: the client reloads the record after some
  // of them (class levels) and must find the derived values that follow.
  attach_sheet_inputs(*db, row->id, record);
  if (system) system->recompute(record);

  row->record = record.dump(-1, ' ', false, json::error_handler_t::replace);
  if (row->record.size() > k_max_record_bytes) return refuse(422, Message::character_too_large, request);
  store::update_character_record(*db, row->id, user->id, row->record);
  tx.commit();
  if (update->only_head) return http::json_reply(200, json::object());
  return http::json_reply(200, {{"character", character_json(*row, request)}});
}

}  // namespace

void register_character_update_route(http::Router& router, Context& context) {
  router.add("PATCH", "/frontend/{provider}/characters/{id}.json",
             [&context](http::Request& request) { return update_character(context, request); });
}

}  // namespace tomewright::api
