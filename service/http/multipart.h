#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace tomewright::http {

struct FormPart {
  std::string name;
  std::optional<std::string> filename;  // present for file fields
  std::string content_type;             // as sent, empty when absent
  std::string body;
};

// The boundary of "multipart/form-data; boundary=...", or nothing when the
// content type is another one or the boundary is missing or malformed.
std::optional<std::string> multipart_boundary(std::string_view content_type);

// Parses a multipart/form-data body. Any framing fault (a missing closing
// delimiter, a part without a name, too many parts) fails the whole body:
// half a form must not be stored as if it were the whole one.
Result<std::vector<FormPart>, std::string> parse_multipart(std::string_view body, std::string_view boundary);

}  // namespace tomewright::http
