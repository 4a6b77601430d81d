#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "http/message.h"

namespace tomewright::api {

// The shared blocks' stored fields of an update: `money` a whole number from
// 0 to 100,000,000; `conditions` and `languages`, when sent as lists, lists of
// short texts. The refusal to send, or nothing when they are fine.
std::optional<http::Response> check_sheet_fields(const nlohmann::json& character, const http::Request& request);

}  // namespace tomewright::api
