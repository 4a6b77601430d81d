#pragma once

#include <string>
#include <vector>

#include "api/context.h"
#include "http/message.h"
#include "http/router.h"
#include "result.h"

namespace tomewright::bot {
class RollBroadcaster;
}

namespace tomewright::api {

// POST /frontend/bots/characters/{id}.json: rolls the commands in `values`
// for one of the user's characters and offers each roll to `rolls`.
void register_bot_routes(http::Router& router, Context& context, bot::RollBroadcaster& rolls);

// The body's `values`: a list of command texts. A 400 reply for any other shape.
Result<std::vector<std::string>, http::Response> read_bot_values(const http::Request& request);

}  // namespace tomewright::api
