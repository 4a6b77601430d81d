/*
 * Reads typed values out of loosely shaped JSON records without throwing: a missing member, or one
 * of another type, gives a fallback or an empty value. Every reader looks members up through
 * find_member, and numbers go through int_value, which rounds and clamps them. optional_key is the
 * one strict reader: it throws FormRefused for a non-string value. bonus_points rounds a
 * bonus_total the same way, and current_timestamp stamps records with the current UTC time in
 * milliseconds.
 */
#include "systems/record_reading.h"

#include <algorithm>
#include <cmath>

#include "systems/form_refusal.h"

namespace tomewright::systems {

using nlohmann::json;

namespace {
constexpr double k_limit = 1'000'000;
}

// A non-object value such as an array or null gives nullptr, so callers may pass any json. The
// returned pointer aims into `object` and lasts only while `object` is not changed.
const json* find_member(const json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

int int_value(const json& value, int fallback) {
  if (!value.is_number()) return fallback;
  double d = value.get<double>();
  // clamp cannot order NaN, and lround of NaN or infinity has no defined result, so such values
  // give the fallback.
  if (!std::isfinite(d)) return fallback;
  // lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. 3e9 is first clamped to
  // 1000000.
  return static_cast<int>(std::lround(std::clamp(d, -k_limit, k_limit)));
}

int int_member(const json& object, std::string_view name, int fallback) {
  const json* value = find_member(object, name);
  return value ? int_value(*value, fallback) : fallback;
}

std::string string_member(const json& object, std::string_view name) {
  const json* value = find_member(object, name);
  // A number member gives an empty string, not the number's text.
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

json object_member(const json& object, std::string_view name) {
  const json* value = find_member(object, name);
  return value && value->is_object() ? *value : json::object();
}

json array_member(const json& object, std::string_view name) {
  const json* value = find_member(object, name);
  return value && value->is_array() ? *value : json::array();
}

std::string optional_key(const json& form, std::string_view name) {
  const json* value = find_member(form, name);
  // Null counts as absent, so a cleared field reads as no key.
  if (!value || value->is_null()) return {};
  if (!value->is_string()) throw FormRefused(i18n::Message::character_unknown_key, std::string(name));
  return value->get<std::string>();
}

}  // namespace tomewright::systems

#include <chrono>
#include <cstdio>
#include <ctime>

#include "systems/bonus_values.h"

namespace tomewright::systems {

int bonus_points(const json& record, std::string_view target) {
  auto total = bonus_total(record, target);
  // No enabled bonus (nullopt) or a non-finite sum gives 0.
  if (!total || !std::isfinite(*total)) return 0;
  return static_cast<int>(std::lround(std::clamp(*total, -k_limit, k_limit)));
}

std::string current_timestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Takes the sub-second part from the epoch count: 1234 ms gives 234.
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  // strftime writes 19 characters, and this appends ".mmmZ", so the text fills 24 of the 32 bytes.
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
  return text;
}

}  // namespace tomewright::systems
