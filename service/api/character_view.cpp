/*
 * Turns a stored character row into the JSON a client reads: either the full record for one
 * character or a system's summary for a list entry. Both paths parse the row's stored text and
 * then pass through finish, which sets id and provider from the row and prefixes our own avatar
 * path with the request's host. The full view also localizes features for the request's locale.
 * The path builders make the relative avatar paths that finish later turns into full addresses.
 */
#include "api/character_view.h"

#include <algorithm>

#include "api/feature_texts.h"
#include "i18n/locale.h"
#include "systems/system.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

bool is_host_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == ':' || c == '[' || c == ']';
}

json parsed_record(const store::CharacterRow& row) {
  // Parsing with exceptions off gives a discarded value for malformed text, which is not an
  // object, so a broken or non-object record becomes an empty object and the request does not
  // fail.
  json record = json::parse(row.record, nullptr, false);
  return record.is_object() ? record : json::object();
}

void finish(json& out, const store::CharacterRow& row, const http::Request& request) {
  out["id"] = row.id;
  out["provider"] = row.provider;
  // The row's id and provider overwrite any stored in the record. Only avatars starting with
  // /avatars/ get a host; any other avatar string, or a non-string value, is left as it was.
  if (auto it = out.find("avatar"); it != out.end() && it->is_string()) {
    const std::string& avatar = it->get_ref<const std::string&>();
    if (avatar.starts_with("/avatars/")) *it = absolute_address(avatar, request);
  }
}

}  // namespace

json character_json(const store::CharacterRow& row, const http::Request& request) {
  json record = parsed_record(row);
  finish(record, row, request);
  localize_features(record, i18n::locale_code(request.locale));
  return record;
}

json character_summary_json(const store::CharacterRow& row, const http::Request& request) {
  json record = parsed_record(row);
  const systems::GameSystem* system = systems::find_system(row.provider);
  // An unknown provider gives an empty object, so the entry carries only id and provider.
  json out = system ? system->summary(record) : json::object();
  finish(out, row, request);
  return out;
}

std::string avatar_path(std::string_view character_id, std::int64_t version) {
  return "/avatars/" + std::string(character_id) + "?v=" + std::to_string(version);
}

std::string companion_avatar_path(std::string_view character_id, std::string_view slot, std::int64_t version) {
  return "/avatars/" + std::string(character_id) + "/" + std::string(slot) + "?v=" + std::to_string(version);
}

// Only a plain host[:port] is echoed into an address; anything else leaves
// the address relative, which still works for same-origin pages.
std::string absolute_address(const std::string& path, const http::Request& request) {
  auto host = request.headers.find("Host");
  if (!host || host->empty() || host->size() > 255 || !std::all_of(host->begin(), host->end(), is_host_character)) {
    return path;
  }
  return "http://" + std::string(*host) + path;
}

}  // namespace tomewright::api
