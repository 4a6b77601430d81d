#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "bot/plan.h"
#include "bot/random_source.h"
#include "bot/resolver.h"
#include "i18n/locale.h"
#include "result.h"

namespace tomewright::bot {

struct PreparedCommand {
  std::string text;
  Plan plan;
};

// Parses and resolves every command of one request. Any refusal refuses the
// whole request (one message per bad command, naming it), so nothing is
// rolled for a request that is partly wrong.
Result<std::vector<PreparedCommand>, std::vector<std::string>> prepare_commands(
    const std::vector<std::string>& values, const CharacterContext& character, i18n::Locale locale);

// One `{"result": {...}}` per command, in order.
nlohmann::json roll_commands(const std::vector<PreparedCommand>& commands, RandomSource& source);

}  // namespace tomewright::bot
