/*
 * Keeps a list of fault rules under a mutex, lets a loopback client add, list and clear them
 * through a JSON control endpoint, and makes matching requests fail or wait. control parses and
 * stores rules; apply scans them in order for the first match by method and path pattern, counts
 * down limited rules and removes them when used up, then builds the failure or sleeps after
 * releasing the lock. path_matches_pattern compares segment by segment, with {name} placeholders.
 */
#include "http/fault_injection.h"

#include <nlohmann/json.hpp>

#include <thread>

#include "http/reply.h"

namespace tomewright::http {
namespace {

using nlohmann::json;

// Longer delays are cut down to this value rather than refused.
constexpr std::chrono::milliseconds k_max_delay{30'000};
// Bounds the list that apply scans linearly on every request.
constexpr std::size_t k_max_rules = 100;

// Drops one leading slash, then splits on '/', keeping empty segments: "/a//b" gives "a", "", "b",
// and "/a/" gives "a", "", so it does not match "/a".
std::vector<std::string_view> segments(std::string_view path) {
  std::vector<std::string_view> parts;
  if (path.starts_with('/')) path.remove_prefix(1);
  while (true) {
    auto slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

struct ModeName {
  FaultInjector::Mode mode;
  const char* name;
};
// These names are both the accepted values of "mode" in a posted rule and the labels used when
// rules are listed.
constexpr ModeName k_modes[] = {
    {FaultInjector::Mode::unauthorized, "401"},   {FaultInjector::Mode::unprocessable, "422"},
    {FaultInjector::Mode::server_error, "500"},   {FaultInjector::Mode::malformed_json, "malformed_json"},
    {FaultInjector::Mode::drop, "drop"},          {FaultInjector::Mode::delay, "delay"},
};

const char* mode_name(FaultInjector::Mode mode) {
  for (const auto& m : k_modes) {
    if (m.mode == mode) return m.name;
  }
  // Every Mode appears in k_modes, so this fallback shows only for a value outside the enum.
  return "?";
}

Response failure(FaultInjector::Mode mode, const Request& request) {
  switch (mode) {
    case FaultInjector::Mode::unauthorized: return errors_reply(401, i18n::Message::unauthorized, request.locale);
    case FaultInjector::Mode::unprocessable: return errors_reply(422, i18n::Message::fault_injected, request.locale);
    case FaultInjector::Mode::server_error: {
      Response response;
      response.status = 500;
      response.headers.set("Content-Type", "text/html; charset=utf-8");
      // An HTML page instead of the JSON error list, so clients meet a 500 whose body they cannot
      // parse as their usual errors.
      response.body = "<!DOCTYPE html><html><body><h1>Internal Server Error</h1></body></html>";
      return response;
    }
    case FaultInjector::Mode::malformed_json: {
      Response response;
      response.headers.set("Content-Type", k_json_content_type);
      // A truncated JSON object under status 200, so a client's parser fails on a reply that looks
      // successful.
      response.body = R"({"character": {"name": )";
      return response;
    }
    case FaultInjector::Mode::drop: {
      Response response;
      response.drop_connection = true;
      return response;
    }
    // Delay rules are handled in apply, which sleeps and lets the request through; reaching here
    // would give a default empty 200.
    case FaultInjector::Mode::delay: break;
  }
  return {};
}

}  // namespace

bool path_matches_pattern(std::string_view pattern, std::string_view path) {
  auto want = segments(pattern);
  auto have = segments(path);
  if (want.size() != have.size()) return false;
  for (std::size_t i = 0; i < want.size(); ++i) {
    std::string_view w = want[i];
    // A placeholder segment: the text after '}' is a required literal suffix and at least one
    // character must precede it. "{id}.json" matches "abc.json" but neither ".json" nor "abc.xml".
    if (w.starts_with('{')) {
      auto close = w.find('}');
      // A placeholder without a closing brace makes the whole pattern match nothing.
      if (close == std::string_view::npos) return false;
      std::string_view suffix = w.substr(close + 1);
      if (!have[i].ends_with(suffix) || have[i].size() == suffix.size()) return false;
    } else if (w != have[i]) {
      return false;
    }
  }
  return true;
}

Result<FaultInjector::Rule, std::string> FaultInjector::parse_rule(const Request& request) const {
  using R = Result<Rule, std::string>;
  // Parses without exceptions; invalid JSON gives a discarded value, which is not an object and is
  // refused on the next line.
  json body = json::parse(request.body, nullptr, false);
  if (!body.is_object()) return R::fail("the body must be a JSON object");
  Rule rule;
  auto path = body.find("path");
  if (path == body.end() || !path->is_string() || !path->get_ref<const std::string&>().starts_with('/')) {
    return R::fail("path must be a pattern starting with /");
  }
  rule.path = path->get<std::string>();
  if (auto method = body.find("method"); method != body.end() && !method->is_null()) {
    if (!method->is_string()) return R::fail("method must be a string");
    rule.method = method->get<std::string>();
  }
  auto mode = body.find("mode");
  if (mode == body.end() || !mode->is_string()) return R::fail("mode is missing");
  bool known = false;
  // The names are distinct, so at most one entry matches even though the loop does not stop early.
  for (const auto& m : k_modes) {
    if (mode->get_ref<const std::string&>() == m.name) {
      rule.mode = m.mode;
      known = true;
    }
  }
  if (!known) return R::fail("mode must be one of 401, 422, 500, malformed_json, drop, delay");
  // Accepted with any mode but used only by delay rules; negative or fractional values fail the
  // unsigned check.
  if (auto delay = body.find("delay_ms"); delay != body.end()) {
    if (!delay->is_number_unsigned()) return R::fail("delay_ms must be a whole number of milliseconds");
    // Example: 45000 becomes 30000.
    auto ms = std::min<std::uint64_t>(delay->get<std::uint64_t>(), static_cast<std::uint64_t>(k_max_delay.count()));
    rule.delay = std::chrono::milliseconds(static_cast<std::int64_t>(ms));
  }
  if (auto times = body.find("times"); times != body.end() && !times->is_null()) {
    // The upper bound keeps the count inside int before the get<int> below.
    if (!times->is_number_unsigned() || times->get<std::uint64_t>() == 0 || times->get<std::uint64_t>() > 1'000'000) {
      return R::fail("times must be a positive whole number");
    }
    rule.times = times->get<int>();
  }
  return R::ok(std::move(rule));
}

std::optional<Response> FaultInjector::control(const Request& request) {
  if (request.path != k_fault_control_path) return std::nullopt;
  // With injection off, the endpoint answers like any unknown path.
  if (!m_enabled) return errors_reply(404, i18n::Message::not_found, request.locale);
  // The switch changes what every client sees: only this machine may use it.
  if (!request.from_loopback) return errors_reply(403, i18n::Message::not_found, request.locale);

  // One lock covers the whole command, so apply never sees the list half changed.
  std::lock_guard lock(m_mutex);
  if (request.method == "DELETE") {
    m_rules.clear();
    return json_reply(200, json::object());
  }
  if (request.method == "GET") {
    json rules = json::array();
    for (const Rule& rule : m_rules) {
      json entry = {{"method", rule.method}, {"path", rule.path}, {"mode", mode_name(rule.mode)},
                    {"delay_ms", rule.delay.count()}};
      // Unlimited rules list times as null; limited ones show the uses left.
      entry["times"] = rule.times ? json(*rule.times) : json(nullptr);
      rules.push_back(std::move(entry));
    }
    return json_reply(200, {{"rules", std::move(rules)}});
  }
  if (request.method == "POST") {
    auto rule = parse_rule(request);
    // The parse message is returned as a 422 error list.
    if (!rule) return errors_reply(422, {rule.error()});
    if (m_rules.size() >= k_max_rules) return errors_reply(422, {"too many rules"});
    m_rules.push_back(std::move(*rule));
    return json_reply(201, json::object());
  }
  Response response = errors_reply(405, i18n::Message::method_not_allowed, request.locale);
  response.headers.set("Allow", "GET, POST, DELETE");
  return response;
}

std::optional<Response> FaultInjector::apply(const Request& request) {
  if (!m_enabled) return std::nullopt;
  std::optional<Mode> mode;
  std::chrono::milliseconds delay{0};
  {
    std::lock_guard lock(m_mutex);
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it) {
      // An empty method matches any method.
      if (!it->method.empty() && it->method != request.method) continue;
      if (!path_matches_pattern(it->path, request.path)) continue;
      mode = it->mode;
      delay = it->delay;
      // Erasing invalidates the iterator, but the break right after means it is never used again;
      // a rule with times 1 fires once and disappears, while rules without times stay until
      // DELETE.
      if (it->times && --*it->times == 0) m_rules.erase(it);
      break;
    }
  }
  if (!mode) return std::nullopt;
  if (*mode == Mode::delay) {
    // On a worker thread: a delayed request holds one worker, which is what
    // a slow service does too.
    std::this_thread::sleep_for(delay);
    return std::nullopt;
  }
  return failure(*mode, request);
}

}  // namespace tomewright::http
