#pragma once

#include <nlohmann/json.hpp>

#include "http/message.h"
#include "store/characters.h"

namespace tomewright::api {

// The Character record a client reads: the stored record with `id` and
// `provider`, and an uploaded avatar's address made absolute for the host the
// client reached us under (the desktop shell's pages have another origin).
nlohmann::json character_json(const store::CharacterRow& row, const http::Request& request);

// The list entry: the system's summary members, with id, provider and avatar.
nlohmann::json character_summary_json(const store::CharacterRow& row, const http::Request& request);

// Where an uploaded avatar is served; the version makes a new upload a new address.
std::string avatar_path(std::string_view character_id, std::int64_t version);
std::string companion_avatar_path(std::string_view character_id, std::string_view slot, std::int64_t version);

// A path of ours ("/avatars/...") as an address on the host the client reached.
std::string absolute_address(const std::string& path, const http::Request& request);

}  // namespace tomewright::api
