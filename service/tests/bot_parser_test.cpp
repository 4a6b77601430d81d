/*
 * Checks parse_command against tables of texts and expected outcomes. Every form a sheet builds or
 * a user types must parse to a given flat string. Each malformed text must fail with a specific
 * Message and, where a case gives one, the offending name. render flattens the Command variant
 * using subject_name, so both tables compare plain strings. Further tests pin the length and
 * word-count limits and how describe fills a BotError's values into each locale's wording.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bot/overloaded.h"
#include "bot/parser.h"

namespace tomewright::bot {
namespace {

using i18n::Message;

// The switch has no default, so a CheckSubject added without a case here is left for compiler
// warnings to catch. The "?" return is reached only by a value that matches no enumerator.
const char* subject_name(CheckSubject subject) {
  switch (subject) {
    case CheckSubject::attribute: return "attr";
    case CheckSubject::save: return "save";
    case CheckSubject::skill: return "skill";
    case CheckSubject::attack: return "attack";
    case CheckSubject::spell_attack: return "spell_attack";
    case CheckSubject::initiative: return "initiative";
    case CheckSubject::language: return "language";
    case CheckSubject::stunt: return "stunt";
    case CheckSubject::damage: return "damage";
  }
  return "?";
}

// A flat rendering of a parsed command, so one table can hold every form.
std::string render(const Command& command) {
  std::ostringstream out;
  // Options are printed only when set, and in this fixed order whatever order the command used:
  // "--expertise 1 --penalty 1 --target 9" renders as penalty=1 expertise=1 target=9.
  std::visit(Overloaded{
                 [&](const CheckCommand& c) {
                   out << "check " << subject_name(c.subject) << " [" << c.key << "]";
                   const CheckOptions& o = c.options;
                   auto put = [&](const char* name, const std::optional<int>& v) {
                     if (v) out << " " << name << "=" << *v;
                   };
                   put("adv", o.adv);
                   put("dis", o.dis);
                   put("bonus", o.bonus);
                   put("penalty", o.penalty);
                   put("advDice", o.adv_dice);
                   put("hopeDice", o.hope_dice);
                   put("fearDice", o.fear_dice);
                   put("dc", o.dc);
                   put("expertise", o.expertise);
                   put("target", o.target);
                   // The id is bracketed like the key, so a spaced id such as "a b" stays visibly
                   // one value.
                   if (o.id) out << " id=[" << *o.id << "]";
                 },
                 [&](const DiceRollCommand& c) {
                   out << "roll";
                   // Each die prints once per die, so 2d6 renders as d6 d6.
                   for (int f : c.faces) out << " d" << f;
                   out << " bonus=" << c.bonus;
                 },
                 [&](const FateRollCommand& c) { out << "fateRoll " << c.modifier; },
                 [&](const PlotRollCommand& c) { out << "plotRoll " << c.count; },
             },
             command);
  return out.str();
}

struct FormCase {
  std::string text;
  std::string parsed;
};

TEST(BotParser, ReadsEveryCommandFormTheSheetsBuild) {
  // The table fixes several rules. An unquoted spell after attack becomes spell_attack, while a
  // quoted one stays attack. Unquoted words join into one key. EMPTY lowercases to empty. A die
  // option such as d6 becomes 6, and 2d6 expands to two dice. Leading zeros drop, and /fateRoll
  // alone means 0.
  const std::vector<FormCase> cases = {
      // Free rolls of the dice roller and the D&D, Pathfinder, DC20 and Cosmere dice.
      {"/check attr empty", "check attr [empty]"},
      {"/check attr empty --adv 1", "check attr [empty] adv=1"},
      {"/check attr str --dis 1 --bonus 3", "check attr [str] dis=1 bonus=3"},
      {"/check save dex --penalty 2", "check save [dex] penalty=2"},
      {"/check save fortitude --bonus 12", "check save [fortitude] bonus=12"},
      {"/check skill \"acrobatics\" --bonus 5", "check skill [acrobatics] bonus=5"},
      {"/check skill \"sleight of hand\" --adv 1", "check skill [sleight of hand] adv=1"},
      {"/check attack \"Long sword +1\" --adv 1 --bonus 7", "check attack [Long sword +1] adv=1 bonus=7"},
      {"/check attack spell --bonus 5", "check spell_attack [spell] bonus=5"},
      {"/check attack \"spell\"", "check attack [spell]"},
      {"/check initiative empty --bonus 2", "check initiative [empty] bonus=2"},
      {"/check initiative self --adv 3", "check initiative [self] adv=3"},
      {"/check attack self --adv 10 --penalty 1", "check attack [self] adv=10 penalty=1"},
      {"/check language \"Common\" --adv 2", "check language [Common] adv=2"},
      {"/check skill \"trade-alchemy\"", "check skill [trade-alchemy]"},
      // Daggerheart.
      {"/check attr agility --adv 1 --bonus 2 --advDice d6 --hopeDice d20",
       "check attr [agility] adv=1 bonus=2 advDice=6 hopeDice=20"},
      {"/check attack finesse --dis 1 --fearDice d10", "check attack [finesse] dis=1 fearDice=10"},
      // Call of Cthulhu.
      {"/check attr sanity --dc 45", "check attr [sanity] dc=45"},
      {"/check attr luck --adv 2 --dc 60", "check attr [luck] adv=2 dc=60"},
      {"/check skill \"spot-hidden\" --dis 1 --dc 60", "check skill [spot-hidden] dis=1 dc=60"},
      // Fate.
      {"/check skill \"athletics\" --penalty 1", "check skill [athletics] penalty=1"},
      {"/check stunt \"Master of Disguise\" --bonus 4", "check stunt [Master of Disguise] bonus=4"},
      {"/fateRoll -2", "fateRoll -2"},
      {"/fateRoll 0", "fateRoll 0"},
      {"/fateRoll", "fateRoll 0"},
      // Fallout.
      {"/check skill \"Small Guns\" --expertise 1 --penalty 1 --target 9",
       "check skill [Small Guns] penalty=1 expertise=1 target=9"},
      {"/check skill \"Стрелковое оружие\" --expertise 3 --bonus 2 --target 12",
       "check skill [Стрелковое оружие] bonus=2 expertise=3 target=12"},
      {"/check damage Hunting Rifle --target 3 --id \"17\"", "check damage [Hunting Rifle] target=3 id=[17]"},
      {"/check damage Laser --target 0 --id \"a b\"", "check damage [Laser] target=0 id=[a b]"},
      // Damage dice and re-rolls.
      {"/roll d20", "roll d20 bonus=0"},
      {"/roll d12", "roll d12 bonus=0"},
      {"/roll d8 d8 -1", "roll d8 d8 bonus=-1"},
      {"/roll d4 d6 d8 d10 d12 d20 d100 3", "roll d4 d6 d8 d10 d12 d20 d100 bonus=3"},
      {"/roll 2d6 D4 +2", "roll d6 d6 d4 bonus=2"},
      // Cosmere plot dice.
      {"/plotRoll 1", "plotRoll 1"},
      {"/plotRoll 2", "plotRoll 2"},
      // Typed by hand: loose spacing and letter case.
      {"  /CHECK   Attr  str   --ADV 1  ", "check attr [str] adv=1"},
      {"/check attr EMPTY", "check attr [empty]"},
      {"/check skill sleight of hand", "check skill [sleight of hand]"},
      {"/check attr str --bonus 007", "check attr [str] bonus=7"},
  };
  for (const auto& c : cases) {
    auto command = parse_command(c.text);
    // The streamed message is built only when the assertion fails, so error() is read only for a
    // text that did not parse.
    ASSERT_TRUE(command.has_value()) << c.text << ": message " << static_cast<int>(command.error().message);
    EXPECT_EQ(render(*command), c.parsed) << c.text;
  }
}

struct MalformedCase {
  std::string text;
  Message message;
  // An empty name means the case does not check the error's name.
  std::string name = {};
};

TEST(BotParser, RefusesMalformedCommandsWithTheReason) {
  // The table fixes more details. --bonus and --penalty take no negative number. --adv 11 and --dc
  // 1001 are out of range, and so are 0 or 101 dice of one kind. Two terms can each be valid yet
  // together exceed the dice allowed. A number after /roll must come last. A quote must wrap a
  // whole word, so a quote inside a word or stuck to one is misplaced. --bonus followed by another
  // option reads that option as a non-number.
  const std::vector<MalformedCase> cases = {
      {"", Message::bot_not_a_command},
      {"   ", Message::bot_not_a_command},
      {"check attr str", Message::bot_not_a_command},
      {"\"/check\" attr str", Message::bot_not_a_command},
      {"/chek attr str", Message::bot_unknown_command, "/chek"},
      {"/", Message::bot_unknown_command, "/"},
      {"/check", Message::bot_check_missing},
      {"/check --adv 1", Message::bot_check_missing},
      {"/check strength", Message::bot_unknown_check, "strength"},
      {"/check \"attr\" str", Message::bot_unknown_check, "attr"},
      {"/check attr", Message::bot_argument_missing, "/check attr"},
      {"/check attr --adv 1", Message::bot_argument_missing, "/check attr"},
      {"/check skill \"\"", Message::bot_argument_missing, "/check skill"},
      {"/check damage --target 2", Message::bot_argument_missing, "/check damage"},
      {"/check skill \"a\" \"b\"", Message::bot_unexpected_argument, "b"},
      {"/check skill \"a\" b", Message::bot_unexpected_argument, "b"},
      {"/check attr str --adv 1 extra", Message::bot_unexpected_argument, "extra"},
      {"/check skill \"acro", Message::bot_unclosed_quote},
      {"/check skill ac\"ro\"", Message::bot_misplaced_quote, "ac\"ro\""},
      {"/check skill \"a\"b", Message::bot_misplaced_quote, "\"a\"b"},
      {"/check attr str --luck 2", Message::bot_unknown_option, "--luck"},
      {"/check attr str --adv", Message::bot_option_needs_value, "--adv"},
      {"/check attr str --adv 1 --ADV 1", Message::bot_option_repeated, "--adv"},
      {"/check damage x --target 1 --id \"a\" --id \"b\"", Message::bot_option_repeated, "--id"},
      {"/check attr str --bonus x", Message::bot_not_a_number, "--bonus"},
      {"/check attr str --bonus 1.5", Message::bot_not_a_number, "--bonus"},
      {"/check attr str --bonus --adv", Message::bot_not_a_number, "--bonus"},
      {"/check attr str --bonus -2", Message::bot_number_out_of_range, "--bonus"},
      {"/check attr str --adv 11", Message::bot_number_out_of_range, "--adv"},
      {"/check attr str --bonus 99999999999999999999999", Message::bot_number_out_of_range, "--bonus"},
      {"/check attr str --dc 1001", Message::bot_number_out_of_range, "--dc"},
      {"/check attr str --hopeDice 12", Message::bot_not_a_die, "--hopeDice 12"},
      {"/check attr str --hopeDice 2d6", Message::bot_not_a_die, "--hopeDice 2d6"},
      {"/check attr str --advDice d1", Message::bot_die_faces, "d1"},
      {"/roll", Message::bot_no_dice},
      {"/roll 5", Message::bot_no_dice},
      {"/roll d6 x", Message::bot_not_a_die, "x"},
      {"/roll d", Message::bot_not_a_die, "d"},
      {"/roll d6d6", Message::bot_not_a_die, "d6d6"},
      {"/roll d0", Message::bot_die_faces, "d0"},
      {"/roll d1001", Message::bot_die_faces, "d1001"},
      {"/roll 0d6", Message::bot_number_out_of_range, "0d6"},
      {"/roll 101d6", Message::bot_number_out_of_range, "101d6"},
      {"/roll 60d6 60d6", Message::bot_too_many_dice},
      {"/roll d6 1 d6", Message::bot_bonus_not_last, "d6"},
      {"/roll d6 1 2", Message::bot_bonus_not_last, "2"},
      {"/roll d6 999999", Message::bot_number_out_of_range, "999999"},
      {"/roll d6 --adv 1", Message::bot_option_not_applicable, "--adv"},
      {"/fateRoll x", Message::bot_not_a_number, "x"},
      {"/fateRoll 1 2", Message::bot_unexpected_argument, "2"},
      {"/fateRoll 1 --bonus 2", Message::bot_option_not_applicable, "--bonus"},
      {"/plotRoll", Message::bot_argument_missing, "/plotRoll"},
      {"/plotRoll 3", Message::bot_number_out_of_range, "/plotRoll"},
      {"/plotRoll 0", Message::bot_number_out_of_range, "/plotRoll"},
      {"/plotRoll 1 2", Message::bot_unexpected_argument, "2"},
  };
  for (const auto& c : cases) {
    auto command = parse_command(c.text);
    // render(*command) runs only when the assertion fails, that is, when the text parsed, so the
    // dereference always has a value.
    ASSERT_FALSE(command.has_value()) << c.text << " parsed as " << render(*command);
    EXPECT_EQ(command.error().message, c.message) << c.text;
    if (!c.name.empty()) {
      EXPECT_EQ(command.error().name, c.name) << c.text;
    }
  }
}

TEST(BotParser, BoundsTheSizeOfACommand) {
  // Characters, not bytes, are counted: a Russian name is as long as an English one.
  std::string cyrillic = "/check skill \"";
  while (cyrillic.size() < 970) cyrillic += "щ";
  cyrillic += "\"";
  ASSERT_GT(cyrillic.size(), 500u);
  EXPECT_TRUE(parse_command(cyrillic).has_value());

  // Eight characters plus 500 spaces make 508. The padding counts toward the limit even though
  // "/roll d6" alone is valid, and the error reports the limit as max.
  auto too_long = parse_command("/roll d6" + std::string(500, ' '));
  ASSERT_FALSE(too_long.has_value());
  EXPECT_EQ(too_long.error().message, Message::bot_command_too_long);
  EXPECT_EQ(too_long.error().max, 500);
  // A one-mebibyte text of a single letter fails on length, like any text over the limit.
  auto huge = parse_command(std::string(1 << 20, 'd'));
  ASSERT_FALSE(huge.has_value());
  EXPECT_EQ(huge.error().message, Message::bot_command_too_long);

  std::string many_words = "/roll";
  // This makes 65 words in 197 characters, well under the length limit, so the refusal is for the
  // word count.
  for (int i = 0; i < 64; ++i) many_words += " d6";
  auto words = parse_command(many_words);
  ASSERT_FALSE(words.has_value());
  EXPECT_EQ(words.error().message, Message::bot_too_many_words);
}

TEST(BotErrors, ReadInEveryLanguageWithTheirValues) {
  BotError range{Message::bot_number_out_of_range, "--adv", 0, 10};
  // The 0 and 10 fill the range bounds in each language's own wording, and the name is placed
  // where that language puts it.
  EXPECT_EQ(describe(range, i18n::Locale::en), "--adv must be from 0 to 10");
  EXPECT_EQ(describe(range, i18n::Locale::ru), "--adv: значение должно быть от 0 до 10");
  EXPECT_EQ(describe(range, i18n::Locale::es), "--adv debe estar entre 0 y 10");
  // A user's text that looks like a placeholder stays as written.
  EXPECT_EQ(describe({Message::bot_unknown_option, "--{{max}}{{name}}"}, i18n::Locale::en),
            "Unknown option: --{{max}}{{name}}");
}

}  // namespace
}  // namespace tomewright::bot
