/*
 * Checks the shared blocks' stored fields in a character update before it is saved, returning a
 * 422 reply for the first problem found, or nothing when every field passes.
 */
#include "api/sheet_fields.h"

#include "http/reply.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

constexpr std::int64_t k_max_money = 100'000'000;
constexpr std::size_t k_max_entries = 200;
constexpr std::size_t k_max_entry = 100;

bool short_texts(const json& list) {
  if (list.size() > k_max_entries) return false;
  for (const json& entry : list) {
    // The limit is counted in bytes: 100 × 4 = 400, so 100 characters of up to four UTF-8 bytes
    // each still fit.
    if (!entry.is_string() || entry.get_ref<const std::string&>().size() > k_max_entry * 4) return false;
  }
  return true;
}

}  // namespace

std::optional<http::Response> check_sheet_fields(const json& character, const http::Request& request) {
  if (auto money = character.find("money"); money != character.end()) {
    // A fraction such as 12.5, a negative amount or anything above 100,000,000 fails; an update
    // without money passes.
    bool ok = money->is_number_integer() && money->get<std::int64_t>() >= 0 && money->get<std::int64_t>() <= k_max_money;
    if (!ok) return http::errors_reply(422, i18n::Message::money_invalid, request.locale);
  }
  for (const char* name : {"conditions", "languages"}) {
    auto list = character.find(name);
    // A member that is present but not an array is not checked here; only arrays are.
    if (list != character.end() && list->is_array() && !short_texts(*list)) {
      return http::errors_reply(422, {i18n::message_text(i18n::Message::texts_list_invalid, request.locale, name)});
    }
  }
  return std::nullopt;
}

}  // namespace tomewright::api
