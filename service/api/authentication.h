#pragma once

#include "api/context.h"
#include "http/message.h"
#include "result.h"
#include "store/users.h"

namespace tomewright::api {

// The user behind "Authorization: Bearer <token>", or the 401 reply to send.
// On success the request's locale becomes the user's.
Result<store::User, http::Response> authenticate(Context& context, http::Request& request);

// The token text of "Authorization: Bearer <token>" when it has a token's
// shape; sign-out and password changes need to know which token is in use.
std::optional<std::string_view> bearer_token(const http::Request& request);

}  // namespace tomewright::api
