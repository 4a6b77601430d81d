#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "bot/bot_error.h"
#include "bot/command.h"
#include "bot/plan.h"
#include "result.h"

namespace tomewright::systems {
class GameSystem;
}

namespace tomewright::bot {

// Whose dice these are. Without a record (a command typed outside any sheet)
// every key has no modifier and the family follows from the options.
struct CharacterContext {
  std::string_view provider;
  const nlohmann::json* record = nullptr;
  const systems::GameSystem* system = nullptr;
};

// Picks the dice family from the character's system and the options, checks
// the options that family allows and their limits, and looks the key up in
// the record. Rolls nothing.
Result<Plan, BotError> resolve(const Command& command, const CharacterContext& character);

}  // namespace tomewright::bot
