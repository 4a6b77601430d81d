#pragma once

#include <string_view>

#include "api/context.h"
#include "http/router.h"

namespace tomewright::api {

using ProviderHandler = http::Response (*)(Context&, http::Request&);

// Adds "/frontend/<provider><tail>" with the provider in the request's
// "provider" parameter, so one handler serves every system (or edition) that
// shares the endpoint and reads which one it was asked for.
void add_provider_route(http::Router& router, Context& context, std::string_view method, std::string_view provider,
                        std::string_view tail, ProviderHandler handler);

}  // namespace tomewright::api
