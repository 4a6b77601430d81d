#include "api/daggerheart/daggerheart_routes.h"

namespace tomewright::api {

void register_daggerheart_companion_routes(http::Router& /*router*/, Context& /*context*/) {}

}  // namespace tomewright::api
