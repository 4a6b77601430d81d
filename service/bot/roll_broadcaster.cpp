#include "bot/roll_broadcaster.h"

#include <algorithm>

namespace tomewright::bot {

RollBroadcaster::Subscription RollBroadcaster::subscribe(RollListener listener) {
  std::lock_guard lock(m_mutex);
  Subscription id = m_next++;
  m_listeners.push_back({id, std::make_shared<const RollListener>(std::move(listener))});
  return id;
}

void RollBroadcaster::unsubscribe(Subscription subscription) {
  std::lock_guard lock(m_mutex);
  std::erase_if(m_listeners, [&](const Entry& e) { return e.id == subscription; });
}

void RollBroadcaster::publish(const RollEvent& event) const {
  // Listeners run outside the lock: one may subscribe or unsubscribe itself.
  std::vector<std::shared_ptr<const RollListener>> listeners;
  {
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_listeners) listeners.push_back(e.listener);
  }
  for (const auto& listener : listeners) {
    try {
      (*listener)(event);
    } catch (...) {
      // The roll has been made and answered; a failing listener must not undo that.
    }
  }
}

}  // namespace tomewright::bot
