#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/locale.h"

namespace tomewright::http {

// Header names compare case-insensitively; order is kept.
class Headers {
public:
  void add(std::string name, std::string value);
  // Replaces every field of that name.
  void set(std::string name, std::string value);
  std::optional<std::string_view> find(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }

private:
  std::vector<std::pair<std::string, std::string>> m_fields;
};

bool iequals(std::string_view a, std::string_view b);

// Deliberately free of the transport library, so routing, the endpoints and
// their tests do not depend on it.
struct Request {
  std::string method;  // as sent: "GET", "POST" ...
  std::string target;  // path and query as sent
  std::string path;    // the path part, still percent-encoded
  std::vector<std::pair<std::string, std::string>> query;
  Headers headers;
  std::string body;
  // Filled by the router from "{name}" segments, percent-decoded.
  std::map<std::string, std::string, std::less<>> params;
  // For texts shown before we know who is asking: from Accept-Language.
  i18n::Locale locale = i18n::Locale::en;
  // The peer is on this machine (127.0.0.0/8 or ::1).
  bool from_loopback = false;
  // The peer's address as text (an IPv4-mapped one as IPv4); empty when unknown.
  std::string peer_address;
};

// A query parameter's first value, or nothing when absent.
inline std::optional<std::string_view> query_value(const Request& request, std::string_view name) {
  for (const auto& [key, value] : request.query) {
    if (key == name) return value;
  }
  return std::nullopt;
}

struct Response {
  unsigned status = 200;
  Headers headers;
  std::string body;
  // Close the connection without any reply (fault injection only).
  bool drop_connection = false;
};

}  // namespace tomewright::http
