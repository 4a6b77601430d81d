#pragma once

#include <string_view>

#include "http/message.h"

namespace tomewright::http {

// The desktop shell serves the client from its private scheme; that origin is
// the only cross-origin caller we answer. In web mode the client is served by
// this service, so its requests are same-origin and need nothing.
inline constexpr std::string_view k_shell_origin = "tomewright://app";

// OPTIONS is answered here for every path (a preflight needs no route).
Response options_reply(const Request& request);

// Adds the CORS fields when the request comes from the shell's origin.
void apply_cors(const Request& request, Response& response);

}  // namespace tomewright::http
