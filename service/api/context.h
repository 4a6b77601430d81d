#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "api/account_settings.h"
#include "api/attempt_limits.h"

namespace tomewright::store {
class ConnectionPool;
}

namespace tomewright::api {

// What the endpoint handlers share. Grows with the areas (catalogues, the
// campaign channel...).
struct Context {
  store::ConnectionPool& store;
  AccountSettings accounts = {};
  std::shared_ptr<AttemptLimits> attempts = std::make_shared<AttemptLimits>();
  // Called after some of a user's tokens stopped working (sign-out, a new
  // password, the account deleted), so that live connections opened with
  // them are closed too.
  std::function<void(std::int64_t user_id)> tokens_revoked = [](std::int64_t) {};
};

}  // namespace tomewright::api
