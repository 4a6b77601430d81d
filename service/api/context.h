#pragma once

#include "api/account_settings.h"

namespace tomewright::store {
class ConnectionPool;
}

namespace tomewright::api {

// What the endpoint handlers share. Grows with the areas (catalogues, the
// campaign channel...).
struct Context {
  store::ConnectionPool& store;
  AccountSettings accounts = {};
};

}  // namespace tomewright::api
