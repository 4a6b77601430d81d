#pragma once

#include "bot/roll_broadcaster.h"

namespace tomewright::store {
class ConnectionPool;
}

namespace tomewright::cable {

class CableServer;

// Passes every bot roll of a character to the campaigns it plays in, as one
// message in the roller's language.
class RollRelay {
public:
  RollRelay(bot::RollBroadcaster& rolls, store::ConnectionPool& store, CableServer& cable);
  ~RollRelay();
  RollRelay(const RollRelay&) = delete;
  RollRelay& operator=(const RollRelay&) = delete;

private:
  void relay(const bot::RollEvent& roll);

  bot::RollBroadcaster& m_rolls;
  store::ConnectionPool& m_store;
  CableServer& m_cable;
  bot::RollBroadcaster::Subscription m_subscription;
};

}  // namespace tomewright::cable
