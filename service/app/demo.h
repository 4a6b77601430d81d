#pragma once

#include <string>

#include "result.h"

namespace tomewright::store {
class ConnectionPool;
}

namespace tomewright::app {

struct DemoAccount {
  std::string username;
  std::string password;
};

// Creates the account "demo" if missing, gives it a fresh random password
// (there is no built-in one) and one character of every system the first
// time. Safe to run at every start.
Result<DemoAccount, std::string> ensure_demo_account(store::ConnectionPool& pool);

}  // namespace tomewright::app
