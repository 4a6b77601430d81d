// Arbitrary bytes as a multipart request: the first line is the Content-Type
// header value, the rest the body. Reading the boundary and the parts must
// never crash, hang or read outside the body.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "http/multipart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tomewright::http;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto newline = input.find('\n');
  std::string_view content_type = input.substr(0, newline);
  std::string_view body = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  auto boundary = multipart_boundary(content_type);
  auto parts = parse_multipart(body, boundary ? std::string_view(*boundary) : std::string_view("B"));
  if (parts) {
    std::size_t total = 0;
    for (const auto& part : *parts) total += part.body.size() + part.name.size();
    // Every part is a slice of the body.
    if (total > body.size()) __builtin_trap();
  }
  return 0;
}
