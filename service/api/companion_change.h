#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "http/message.h"
#include "media/avatar_image.h"
#include "result.h"

namespace tomewright::api {

// A change to a companion: its text members, and a picture when one came.
struct CompanionChange {
  nlohmann::json data = nlohmann::json::object();
  std::optional<media::SquareImage> avatar;
};

using CompanionChangeResult = Result<CompanionChange, http::Response>;

// Reads a companion change from a multipart form (the text parts named in
// `fields` and a `file`), or from a JSON body through `read_json`; a picture
// is decoded and checked here, so callers get it ready to store.
CompanionChangeResult read_companion_change(const http::Request& request, std::initializer_list<std::string_view> fields,
                                            const std::function<CompanionChangeResult(const http::Request&)>& read_json);

}  // namespace tomewright::api
