#pragma once

#include <nlohmann/json.hpp>

#include <optional>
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
  // Set when the character's record has nothing by the command's key: the
  // command is answered with this message instead of a roll.
  std::optional<std::string> refusal = std::nullopt;
};

// Parses and resolves every command of one request. A command that is wrong
// in itself (grammar, options, limits) refuses the whole request, one message
// per bad command naming it, so nothing is rolled. A well-formed command whose
// attribute, save or skill key the record lacks is refused alone: the others
// (the damage sent with a check) still roll. When every command is refused,
// the request is.
Result<std::vector<PreparedCommand>, std::vector<std::string>> prepare_commands(
    const std::vector<std::string>& values, const CharacterContext& character, i18n::Locale locale);

// One `{"result": {...}}` per command, in order; `{"errors_list": [...]}` in
// place of a refused command's.
nlohmann::json roll_commands(const std::vector<PreparedCommand>& commands, RandomSource& source);

}  // namespace tomewright::bot
