#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tomewright::bot {

// One roll a character made, as its campaign would show it.
struct RollEvent {
  std::string character_id;
  std::string character_name;
  std::string command;
  nlohmann::json result;  // the command's `result` object
};

using RollListener = std::function<void(const RollEvent&)>;

// Where finished rolls are offered to whoever wants to pass them on (the
// campaign channel). Listeners may be added and removed while requests run;
// a listener that throws is skipped, never failing the roll it was told of.
class RollBroadcaster {
public:
  using Subscription = std::uint64_t;

  Subscription subscribe(RollListener listener);
  void unsubscribe(Subscription subscription);
  void publish(const RollEvent& event) const;

private:
  struct Entry {
    Subscription id;
    std::shared_ptr<const RollListener> listener;
  };
  mutable std::mutex m_mutex;
  std::vector<Entry> m_listeners;
  Subscription m_next = 1;
};

}  // namespace tomewright::bot
