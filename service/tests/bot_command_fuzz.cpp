// Feeds arbitrary bytes to the bot as one or more commands (split at NUL):
// parsing, resolving without a character, describing refusals in every
// language and rolling what passes must never crash, hang or exceed limits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bot/batch.h"
#include "bot/bot_error.h"
#include "bot/parser.h"
#include "bot/random_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tomewright;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> values;
  for (std::size_t start = 0;;) {
    std::size_t end = input.find('\0', start);
    values.emplace_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  for (const std::string& value : values) {
    auto command = bot::parse_command(value);
    if (!command) {
      for (auto locale : {i18n::Locale::en, i18n::Locale::ru, i18n::Locale::es}) {
        (void)bot::describe(command.error(), locale);
      }
    }
  }

  const bot::CharacterContext nobody;
  auto prepared = bot::prepare_commands(values, nobody, i18n::Locale::en);
  if (prepared) {
    bot::SeededRandomSource source(size);
    auto results = bot::roll_commands(*prepared, source);
    if (results.size() != prepared->size()) __builtin_trap();
  }
  return 0;
}
