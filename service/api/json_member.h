#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace tomewright::api {

// A member of a JSON object, or null when it is absent or the value is no
// object: operator[] on a const json must never see a missing key.
inline const nlohmann::json& member_or_null(const nlohmann::json& object, std::string_view name) {
  static const nlohmann::json null_value;
  if (!object.is_object()) return null_value;
  auto it = object.find(name);
  return it == object.end() ? null_value : *it;
}

}  // namespace tomewright::api
