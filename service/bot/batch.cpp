/*
 * Turns one request's command texts into rolls in two passes. prepare_commands parses and resolves
 * every text against the character, refusing the whole request or single commands before any die
 * is cast. roll_commands then turns the ok value of prepare_commands into a JSON array with one
 * entry per command, in request order.
 */
#include "bot/batch.h"

#include "bot/families.h"
#include "bot/limits.h"
#include "bot/parser.h"
#include "text/utf8.h"

namespace tomewright::bot {
namespace {

// The longest part of a command quoted in an error message, counted in code points rather than
// bytes.
constexpr std::size_t k_quoted_command_characters = 60;

// The command as an error message shows it: cut short on a character boundary.
std::string shown(std::string_view command) {
  // Each successful decode moves pos past one code point, so pos stays on a character boundary,
  // and a decode failure stops the walk there. For example, a 70-letter ASCII command shows its
  // first 60 letters followed by an ellipsis.
  std::size_t pos = 0;
  std::size_t count = 0;
  while (pos < command.size() && count < k_quoted_command_characters) {
    if (!text::decode_utf8(command, pos)) break;
    ++count;
  }
  std::string out(command.substr(0, pos));
  if (pos < command.size()) out += "…";
  return out;
}

}  // namespace

Result<std::vector<PreparedCommand>, std::vector<std::string>> prepare_commands(
    const std::vector<std::string>& values, const CharacterContext& character, i18n::Locale locale) {
  using R = Result<std::vector<PreparedCommand>, std::vector<std::string>>;
  if (values.empty()) return R::fail({describe({i18n::Message::bot_values_empty}, locale)});
  if (values.size() > k_max_values) {
    return R::fail({describe({i18n::Message::bot_too_many_values, {}, 0, static_cast<long>(k_max_values)}, locale)});
  }
  std::vector<PreparedCommand> prepared;
  // Every refusal in request order; the request itself fails when one of them
  // is not the record's, or when nothing is left to roll.
  std::vector<std::string> errors;
  bool request_wrong = false;
  // Only commands that resolved add to this count; the request-wide dice ceiling is checked once,
  // after the loop.
  int dice = 0;
  for (const std::string& value : values) {
    auto command = parse_command(value);
    auto plan = command ? resolve(*command, character) : Result<Plan, BotError>::fail(command.error());
    if (!plan) {
      std::string message = shown(value) + ": " + describe(plan.error(), locale);
      errors.push_back(message);
      // A missing key keeps an entry that carries its message in place of a roll, so the later
      // output stays aligned with the request's values.
      if (plan.error().message == i18n::Message::bot_unknown_key) {
        prepared.push_back({value, Plan{}, std::move(message)});
      } else {
        request_wrong = true;
      }
      continue;
    }
    dice += dice_count(*plan);
    prepared.push_back({value, std::move(*plan)});
  }
  // Skipped when the request already fails, so the dice-count message never joins other
  // request-level refusals.
  if (!request_wrong && dice > k_max_dice_per_request) {
    errors.push_back(describe({i18n::Message::bot_too_many_dice, {}, 0, k_max_dice_per_request}, locale));
    request_wrong = true;
  }
  // Without a request error, errors holds only missing-key refusals. Three commands with one
  // lacking its key succeed, and that refusal travels in its own entry.
  if (request_wrong || errors.size() == values.size()) return R::fail(std::move(errors));
  return R::ok(std::move(prepared));
}

nlohmann::json roll_commands(const std::vector<PreparedCommand>& commands, RandomSource& source) {
  nlohmann::json results = nlohmann::json::array();
  for (const PreparedCommand& command : commands) {
    if (command.refusal) {
      results.push_back({{"errors_list", nlohmann::json::array({*command.refusal})}});
    } else {
      results.push_back({{"result", roll(command.plan, source)}});
    }
  }
  return results;
}

}  // namespace tomewright::bot
