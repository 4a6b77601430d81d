#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "api/context.h"
#include "store/database.h"
#include "store/users.h"

namespace tomewright::api {

// What the client keeps about the signed-in user: name, locale, scheme,
// translation variants, linked identities and where further ones are linked.
// Sign-in, sign-up, the Telegram exchange and the user info all answer it.
nlohmann::json user_facts(const Context& context, store::Database& db, const store::User& user);

// The facts with the new session's token.
nlohmann::json session_facts(const Context& context, store::Database& db, const store::User& user,
                             const std::string& token);

}  // namespace tomewright::api
