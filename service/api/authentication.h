#pragma once

#include "api/context.h"
#include "http/message.h"
#include "result.h"
#include "store/users.h"

namespace tomewright::api {

// The user behind "Authorization: Bearer <token>", or the 401 reply to send.
// On success the request's locale becomes the user's.
Result<store::User, http::Response> authenticate(Context& context, http::Request& request);

}  // namespace tomewright::api
