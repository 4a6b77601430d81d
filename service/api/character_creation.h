#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "api/context.h"
#include "http/message.h"
#include "http/router.h"
#include "store/database.h"
#include "store/users.h"
#include "systems/system.h"

namespace tomewright::api {

// The user's homebrew as the homebrews reply has it (empty collections when none).
nlohmann::json user_homebrew(store::Database& db, std::int64_t user_id);

// The answer to a form the system refused (FormRefused, or a bad name).
http::Response creation_refused(const std::invalid_argument& refusal, const http::Request& request);

// Stores a freshly built record as the user's new character and answers 201
// with it (422 when it is too large to keep).
http::Response store_new_character(Context& context, const http::Request& request, const store::User& user,
                                   const systems::GameSystem& system, const nlohmann::json& record);

void register_character_import_route(http::Router& router, Context& context);
void register_dc20_ancestry_routes(http::Router& router, Context& context);

}  // namespace tomewright::api
