/*
 * Turns a command text into a Command or the first BotError found. parse_command bounds the
 * length, tokenizes, and passes the tokens by command word to parse_check, parse_roll,
 * parse_fate_roll or parse_plot_roll. These share whole_number, number_in_range and dice_group for
 * every numeric check. /check reads its trailing options through read_options, which fills
 * CheckOptions slots through a table of member pointers.
 */
#include "bot/parser.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bot/limits.h"
#include "bot/tokenizer.h"
#include "http/message.h"
#include "text/utf8.h"

namespace tomewright::bot {
namespace {

using i18n::Message;
using ParseResult = Result<Command, BotError>;

// Quoted text, a bare "--" and negative numbers such as "-5" are arguments, not options.
bool is_option(const Token& token) { return !token.quoted && token.text.size() > 2 && token.text.starts_with("--"); }

// A whole number with an optional sign; nullopt when it is not one. Long
// digit runs are reported as out of range rather than overflowing.
std::optional<long> whole_number(std::string_view text) {
  // "+007" reads as 7, while "-", an empty text and "1e3" are not numbers.
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Twelve digits always fit std::int64_t. Longer runs clamp to plus or minus 10^12, outside every
  // range callers check, so they report as out of range.
  if (digits.size() > 12) return negative ? -1'000'000'000'000L : 1'000'000'000'000L;
  std::int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

// name is what the error quotes. Every caller passes bounds within int, so the narrowing cast
// keeps the value.
Result<int, BotError> number_in_range(std::string_view name, std::string_view text, long min, long max) {
  using R = Result<int, BotError>;
  auto value = whole_number(text);
  if (!value) return R::fail({Message::bot_not_a_number, std::string(name)});
  if (*value < min || *value > max) return R::fail({Message::bot_number_out_of_range, std::string(name), min, max});
  return R::ok(static_cast<int>(*value));
}

// count stays 1 when the text gives none, as in "d6".
struct DiceGroup {
  int count = 1;
  int faces = 0;
};

// "d6", "D20", "3d6"; nullopt when the text is not dice notation at all.
std::optional<Result<DiceGroup, BotError>> dice_group(std::string_view text) {
  using R = Result<DiceGroup, BotError>;
  // Text with no d, or ending in d, is not dice: "6" and "2d" give nullopt, and callers try them
  // as something else.
  auto d = text.find_first_of("dD");
  if (d == std::string_view::npos || d + 1 == text.size()) return std::nullopt;
  std::string_view count = text.substr(0, d);
  std::string_view faces = text.substr(d + 1);
  // Both sides must be bare digits, so "dd6" and "d-4" are not dice either. A well-formed group
  // that breaks a limit is an error instead.
  for (std::string_view part : {count, faces}) {
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
    }
  }
  DiceGroup group;
  if (!count.empty()) {
    // The count must be 1 to 100, and the error names the whole group, as in "0d6".
    auto n = number_in_range(text, count, 1, k_max_dice_per_command);
    if (!n) return R::fail(n.error());
    group.count = *n;
  }
  auto f = whole_number(faces);
  // Faces outside 2 to 1000 refuse the group; "d1" and "d5000" both fail with the allowed range.
  if (!f || *f < k_min_faces || *f > k_max_faces) {
    return R::fail({Message::bot_die_faces, std::string(text), k_min_faces, k_max_faces});
  }
  group.faces = static_cast<int>(*f);
  return R::ok(group);
}

// A single die such as the value of --hopeDice: "d" and the faces, no count.
Result<int, BotError> single_die(std::string_view option, std::string_view text) {
  using R = Result<int, BotError>;
  // Only text beginning with d is tried, so "3d6" is not a single die. The result is the number of
  // faces.
  auto group = text.starts_with('d') || text.starts_with('D') ? dice_group(text) : std::nullopt;
  if (!group) return R::fail({Message::bot_not_a_die, std::string(option) + " " + std::string(text)});
  // Dice notation that broke a limit keeps its own message instead of "not a die".
  if (!*group) return R::fail(group->error());
  return R::ok((*group)->faces);
}

// Lowers ASCII letters only; other bytes, including UTF-8 sequences, stay as they are.
std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// How an option's value is read; number and text both fall to the 0 to 1000 range in read_options.
enum class OptionKind { count, flat, number, die, text };

struct OptionSpec {
  std::string_view name;
  OptionKind kind;
  // The CheckOptions slot that receives the option's value.
  std::optional<int> CheckOptions::*number = nullptr;
};

// Names are matched case-insensitively. --id is handled separately because its value is text.
const std::array<OptionSpec, 10> k_number_options{{
    {"--adv", OptionKind::count, &CheckOptions::adv},
    {"--dis", OptionKind::count, &CheckOptions::dis},
    {"--bonus", OptionKind::flat, &CheckOptions::bonus},
    {"--penalty", OptionKind::flat, &CheckOptions::penalty},
    {"--advDice", OptionKind::die, &CheckOptions::adv_dice},
    {"--hopeDice", OptionKind::die, &CheckOptions::hope_dice},
    {"--fearDice", OptionKind::die, &CheckOptions::fear_dice},
    {"--dc", OptionKind::number, &CheckOptions::dc},
    {"--expertise", OptionKind::number, &CheckOptions::expertise},
    {"--target", OptionKind::number, &CheckOptions::target},
}};

// Reads "--name value" pairs from `tokens`; anything else there is refused.
Result<CheckOptions, BotError> read_options(const std::vector<Token>& tokens, std::size_t from) {
  using R = Result<CheckOptions, BotError>;
  CheckOptions options;
  // Options come in name-value pairs, so i steps by two from the first option.
  for (std::size_t i = from; i < tokens.size(); i += 2) {
    const Token& token = tokens[i];
    if (!is_option(token)) return R::fail({Message::bot_unexpected_argument, token.text});
    // An option with nothing after it, as in "/check skill stealth --adv", is refused.
    if (i + 1 == tokens.size()) return R::fail({Message::bot_option_needs_value, token.text});
    const Token& value = tokens[i + 1];
    // The --id value is taken as written, in whatever form it has.
    if (http::iequals(token.text, "--id")) {
      if (options.id) return R::fail({Message::bot_option_repeated, "--id"});
      options.id = value.text;
      continue;
    }
    const OptionSpec* spec = nullptr;
    // The names are distinct, so at most one spec matches.
    for (const OptionSpec& s : k_number_options) {
      if (http::iequals(token.text, s.name)) spec = &s;
    }
    if (!spec) return R::fail({Message::bot_unknown_option, token.text});
    std::optional<int>& slot = options.*(spec->number);
    // A repeated option fails, and the error uses the table's spelling even when the option was
    // written "--ADV".
    if (slot) return R::fail({Message::bot_option_repeated, std::string(spec->name)});
    Result<int, BotError> parsed = [&] {
      switch (spec->kind) {
        // Every family gets the d20 advantage ceiling here. Penalty, like bonus, is written as a
        // non-negative amount.
        case OptionKind::count: return number_in_range(spec->name, value.text, 0, k_max_d20_advantage);
        case OptionKind::flat: return number_in_range(spec->name, value.text, 0, k_max_flat_bonus);
        case OptionKind::die: return single_die(spec->name, value.text);
        case OptionKind::number:
        case OptionKind::text: break;
      }
      // The number and text kinds land here, with a range of 0 to 1000.
      return number_in_range(spec->name, value.text, 0, k_max_option_number);
    }();
    if (!parsed) return R::fail(parsed.error());
    slot = *parsed;
  }
  return R::ok(std::move(options));
}

// Starts at 1 so the command word never counts. With no option it returns tokens.size(), which
// marks the end of the arguments.
std::size_t first_option(const std::vector<Token>& tokens) {
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    if (is_option(tokens[i])) return i;
  }
  return tokens.size();
}

// The key after "/check <subject>": one argument, quoted or not, or several
// plain words that were meant as one name.
Result<std::string, BotError> key_of(const std::vector<Token>& tokens, std::size_t from, std::size_t to,
                                     std::string_view command) {
  using R = Result<std::string, BotError>;
  // Nothing between the subject and the options, or one quoted empty argument, means the key is
  // missing.
  if (from >= to) return R::fail({Message::bot_argument_missing, std::string(command)});
  if (to - from == 1) {
    if (tokens[from].text.empty()) return R::fail({Message::bot_argument_missing, std::string(command)});
    return R::ok(tokens[from].text);
  }
  std::string key;
  // Plain words are joined with single spaces, so three tokens give "sleight of hand".
  for (std::size_t i = from; i < to; ++i) {
    // A quoted argument is the whole name: nothing may stand beside it.
    if (tokens[i].quoted) return R::fail({Message::bot_unexpected_argument, tokens[from + 1].text});
    if (!key.empty()) key += ' ';
    key += tokens[i].text;
  }
  return R::ok(std::move(key));
}

ParseResult parse_check(const std::vector<Token>& tokens) {
  std::size_t options_at = first_option(tokens);
  // /check needs a subject before any option; options_at below 2 means there is none.
  if (options_at < 2) return ParseResult::fail({Message::bot_check_missing});
  const Token& subject_token = tokens[1];
  std::string subject = lower_ascii(subject_token.text);
  struct SubjectName {
    std::string_view word;
    CheckSubject subject;
  };
  constexpr std::array<SubjectName, 8> k_subjects{{
      {"attr", CheckSubject::attribute},
      {"save", CheckSubject::save},
      {"skill", CheckSubject::skill},
      {"attack", CheckSubject::attack},
      {"initiative", CheckSubject::initiative},
      {"language", CheckSubject::language},
      {"stunt", CheckSubject::stunt},
      {"damage", CheckSubject::damage},
  }};
  const SubjectName* found = nullptr;
  for (const SubjectName& s : k_subjects) {
    // A quoted subject never matches, so a quoted "skill" is an unknown check.
    if (!subject_token.quoted && subject == s.word) found = &s;
  }
  if (!found) return ParseResult::fail({Message::bot_unknown_check, subject_token.text});

  CheckCommand check;
  check.subject = found->subject;
  // The error names the command with its lowercased subject, such as "/check skill".
  auto key = key_of(tokens, 2, options_at, "/check " + subject);
  if (!key) return ParseResult::fail(key.error());
  check.key = std::move(*key);
  // Only an attack whose key is one unquoted token reading "spell", in any case, becomes a spell
  // attack. A quoted "spell" stays an ordinary attack key.
  if (check.subject == CheckSubject::attack && options_at == 3 && !tokens[2].quoted && lower_ascii(check.key) == "spell") {
    check.subject = CheckSubject::spell_attack;
    check.key = "spell";
  } else if (check.subject != CheckSubject::damage && http::iequals(check.key, "empty") && !tokens[2].quoted) {
    check.key = "empty";
  }
  // Every token from the first option on must form option pairs, so a stray word there is refused.
  auto options = read_options(tokens, options_at);
  if (!options) return ParseResult::fail(options.error());
  check.options = std::move(*options);
  return ParseResult::ok(std::move(check));
}

// Commands other than /check take no options.
std::optional<BotError> refuse_options(const std::vector<Token>& tokens) {
  // Checks every token after the command word.
  std::size_t at = first_option(tokens);
  if (at == tokens.size()) return std::nullopt;
  return BotError{Message::bot_option_not_applicable, tokens[at].text};
}

ParseResult parse_roll(const std::vector<Token>& tokens) {
  if (auto refused = refuse_options(tokens)) return ParseResult::fail(*refused);
  DiceRollCommand roll;
  bool have_bonus = false;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const std::string& text = tokens[i].text;
    // A bonus must be the last token, so "/roll 2 d6" fails at d6.
    if (have_bonus) return ParseResult::fail({Message::bot_bonus_not_last, text});
    if (auto group = dice_group(text)) {
      if (!*group) return ParseResult::fail(group->error());
      // The ceiling counts dice across all groups; "60d6 50d6" makes 110, which is over 100.
      if (roll.faces.size() + static_cast<std::size_t>((*group)->count) > k_max_dice_per_command) {
        return ParseResult::fail({Message::bot_too_many_dice, {}, 0, k_max_dice_per_command});
      }
      // A group expands to one faces entry per die, so "3d6" adds 6, 6, 6.
      roll.faces.insert(roll.faces.end(), static_cast<std::size_t>((*group)->count), (*group)->faces);
      continue;
    }
    // A token that is neither dice nor a whole number is reported as not a die.
    if (!whole_number(text)) return ParseResult::fail({Message::bot_not_a_die, text});
    auto bonus = number_in_range(text, text, -k_max_flat_bonus, k_max_flat_bonus);
    if (!bonus) return ParseResult::fail(bonus.error());
    roll.bonus = *bonus;
    have_bonus = true;
  }
  // A bonus with no dice, as in "/roll 5", is refused.
  if (roll.faces.empty()) return ParseResult::fail({Message::bot_no_dice});
  return ParseResult::ok(std::move(roll));
}

ParseResult parse_fate_roll(const std::vector<Token>& tokens) {
  if (auto refused = refuse_options(tokens)) return ParseResult::fail(*refused);
  // /fateRoll takes at most one argument, the modifier, which defaults to 0.
  if (tokens.size() > 2) return ParseResult::fail({Message::bot_unexpected_argument, tokens[2].text});
  FateRollCommand fate;
  if (tokens.size() == 2) {
    auto modifier = number_in_range(tokens[1].text, tokens[1].text, -k_max_flat_bonus, k_max_flat_bonus);
    if (!modifier) return ParseResult::fail(modifier.error());
    fate.modifier = *modifier;
  }
  return ParseResult::ok(fate);
}

ParseResult parse_plot_roll(const std::vector<Token>& tokens) {
  if (auto refused = refuse_options(tokens)) return ParseResult::fail(*refused);
  if (tokens.size() < 2) return ParseResult::fail({Message::bot_argument_missing, "/plotRoll"});
  if (tokens.size() > 2) return ParseResult::fail({Message::bot_unexpected_argument, tokens[2].text});
  // /plotRoll takes exactly one count, either 1 or 2.
  auto count = number_in_range("/plotRoll", tokens[1].text, 1, 2);
  if (!count) return ParseResult::fail(count.error());
  return ParseResult::ok(PlotRollCommand{*count});
}

}  // namespace

ParseResult parse_command(std::string_view text) {
  // Bytes first, so a huge text is refused without walking it.
  std::size_t length = text.size();
  // A code point takes at most four bytes, so more than 2000 bytes means more than 500 code
  // points. When counting yields nothing, the byte length stands. For example, 600 bytes of
  // three-byte characters count as 200 and pass.
  if (length <= 4 * k_max_command_characters) {
    if (auto characters = text::code_point_count(text)) length = *characters;
  }
  if (length > k_max_command_characters) {
    return ParseResult::fail({Message::bot_command_too_long, {}, 0, static_cast<long>(k_max_command_characters)});
  }
  auto tokens = tokenize(text);
  if (!tokens) return ParseResult::fail(tokens.error());
  // The command word must be unquoted and start with "/". An empty text has no tokens and is
  // refused here.
  if (tokens->empty() || (*tokens)[0].quoted || !(*tokens)[0].text.starts_with("/")) {
    return ParseResult::fail({Message::bot_not_a_command});
  }
  const std::string& word = (*tokens)[0].text;
  // Command words match case-insensitively, so "/ROLL" and "/fateroll" both work. An unknown word
  // is named in the error.
  if (http::iequals(word, "/check")) return parse_check(*tokens);
  if (http::iequals(word, "/roll")) return parse_roll(*tokens);
  if (http::iequals(word, "/fateRoll")) return parse_fate_roll(*tokens);
  if (http::iequals(word, "/plotRoll")) return parse_plot_roll(*tokens);
  return ParseResult::fail({Message::bot_unknown_command, word});
}

}  // namespace tomewright::bot
