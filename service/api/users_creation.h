#pragma once

#include <cstdint>

#include "store/database.h"
#include "store/users.h"

namespace tomewright::api {

// Inserts the account and its welcome notification, in the account's
// language. Run it inside the caller's transaction so neither is left alone.
std::int64_t insert_account(store::Database& db, const store::NewUser& fresh);

}  // namespace tomewright::api
