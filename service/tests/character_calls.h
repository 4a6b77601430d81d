#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "test_client.h"

namespace tomewright::testing {

inline const std::string k_query = "?platform=web&version=0.4.36";

// One authenticated request; an empty token sends no Authorization at all.
inline HttpReply call_as(std::uint16_t port, const std::string& token, const std::string& method,
                         const std::string& path, const std::string& body = {},
                         const std::string& content_type = "application/json") {
  HttpCall call{.method = method, .target = path + k_query, .body = body};
  if (!token.empty()) call.headers.emplace_back("Authorization", "Bearer " + token);
  if (!body.empty()) call.headers.emplace_back("Content-Type", content_type);
  return send(port, call);
}

// Creates a character and returns the reply's `character` (null on failure,
// which the caller's assertions then show).
inline nlohmann::json create_character(std::uint16_t port, const std::string& token, const std::string& provider,
                                       nlohmann::json form) {
  HttpReply reply = call_as(port, token, "POST", "/frontend/" + provider + "/characters.json",
                            nlohmann::json{{"character", std::move(form)}}.dump());
  auto body = reply.json();
  if (reply.status != 201 || !body.is_object() || !body.contains("character")) return nullptr;
  return body["character"];
}

// A multipart/form-data body from (name, filename or empty, content) triples.
struct FormField {
  std::string name;
  std::string filename;  // empty: a plain field
  std::string content;
  std::string content_type = "application/octet-stream";
};
inline constexpr const char* k_boundary = "----tomewright-test-boundary-7MA4YWxk";
inline std::string multipart_body(const std::vector<FormField>& fields) {
  std::string body;
  for (const auto& f : fields) {
    body += std::string("--") + k_boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + f.name + "\"";
    if (!f.filename.empty()) body += "; filename=\"" + f.filename + "\"\r\nContent-Type: " + f.content_type;
    body += "\r\n\r\n" + f.content + "\r\n";
  }
  body += std::string("--") + k_boundary + "--\r\n";
  return body;
}
inline std::string multipart_type() { return std::string("multipart/form-data; boundary=") + k_boundary; }

}  // namespace tomewright::testing
