#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tomewright::testing {

struct HttpReply {
  unsigned status = 0;
  std::map<std::string, std::string> headers;  // names lower-case
  std::string body;

  std::optional<std::string> header(const std::string& lower_case_name) const;
  nlohmann::json json() const;  // discarded value when the body is not JSON
  // errors_list as strings; empty when absent or not a list.
  std::vector<std::string> errors() const;
};

struct HttpCall {
  std::string method = "GET";
  std::string target = "/";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// One request on a fresh connection to 127.0.0.1:port.
HttpReply send(std::uint16_t port, const HttpCall& call);

// Several requests on one kept-alive connection.
std::vector<HttpReply> send_on_one_connection(std::uint16_t port, const std::vector<HttpCall>& calls);

// Writes raw bytes and returns everything read until the server closes the
// connection or `wait` passes. For requests a client library would not send.
std::string send_raw(std::uint16_t port, const std::string& bytes,
                     std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

// Status code of the first reply in raw response text, 0 if none.
unsigned raw_status(const std::string& response_text);

}  // namespace tomewright::testing
