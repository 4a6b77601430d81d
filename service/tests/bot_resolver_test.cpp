/*
 * Tests how resolve turns a parsed command into a Plan for a character's system, and how
 * prepare_commands and roll_commands handle a batch of commands. TableSystem gives resolve a
 * GameSystem with a chosen provider, and Character pairs it with the shared k_record to build a
 * CharacterContext. resolve_text chains parse_command and resolve, so each case is a single text.
 * The tests check which plan type each provider gets, which options each family refuses or bounds,
 * and that a batch is refused as a whole with one message per bad command.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bot/batch.h"
#include "bot/parser.h"
#include "bot/resolver.h"
#include "bot_scripted_source.h"
#include "systems/system.h"

namespace tomewright::bot {
namespace {

using i18n::Message;
using nlohmann::json;

// Answers modifiers from record[kind][key], like a system whose record keeps
// them in plain tables; nothing else is asked of it here.
class TableSystem final : public systems::GameSystem {
public:
  explicit TableSystem(std::string provider) : m_provider(std::move(provider)) {}
  // The provider alone differs between the characters below, yet dnd5, dc20, daggerheart,
  // cthulhu7, fate and fallout each resolve to a different plan type.
  std::string_view provider() const override { return m_provider; }
  json create(const json&, std::string_view) const override { return json::object(); }
  void recompute(json&) const override {}
  json summary(const json&) const override { return json::object(); }
  void reset(json&) const override {}
  std::optional<int> modifier(const json& record, systems::CheckKind kind, std::string_view key) const override {
    // names is indexed by CheckKind's underlying value, so these eight entries must stay in the
    // enum's order.
    const char* names[] = {"attribute", "save", "skill", "attack", "spell_attack", "initiative", "language", "stunt"};
    // A missing table reads as an empty object, so a kind the record lacks gives nullopt instead
    // of throwing.
    const json& table = record.value(names[static_cast<int>(kind)], json::object());
    auto it = table.find(std::string(key));
    // A missing key and a non-integer value both give nullopt, which the plans report as having no
    // modifier.
    if (it == table.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
  }

private:
  std::string m_provider;
};

// These values come back as plan modifiers below, for example acrobatics 5, spell 6 and Master of
// Disguise 4.
const json k_record = R"({
  "attribute": {"str": 3, "agility": 2, "sanity": 55},
  "save": {"dex": 4},
  "skill": {"acrobatics": 5, "Small Guns": 2, "athletics": 2},
  "attack": {"Long sword": 7, "self": 6},
  "spell_attack": {"spell": 6},
  "initiative": {"self": 1},
  "language": {"Common": 0},
  "stunt": {"Master of Disguise": 4}
})"_json;

struct Character {
  TableSystem system;
  // The context holds a view of the system's provider and pointers to k_record and system, so the
  // Character must outlive any context taken from it. Every test keeps its Character in scope
  // while it uses the plan.
  CharacterContext context() const { return {system.provider(), &k_record, &system}; }
};

Result<Plan, BotError> resolve_text(const std::string& text, const CharacterContext& character) {
  auto command = parse_command(text);
  // A parse error passes through unchanged, so one refusal table can mix parser and resolver
  // messages.
  if (!command) return Result<Plan, BotError>::fail(command.error());
  return resolve(*command, character);
}

TEST(BotResolver, PicksTheFamilyOfTheCharactersSystem) {
  {
    Character dnd{TableSystem("dnd5")};
    // The modifier comes from the record (acrobatics 5), while bonus is the option's 5. --adv 1 is
    // advantage 1.
    auto plan = resolve_text("/check skill \"acrobatics\" --adv 1 --bonus 5", dnd.context());
    ASSERT_TRUE(plan.has_value());
    auto* test = std::get_if<D20Test>(&*plan);
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->advantage, 1);
    EXPECT_EQ(test->bonus, 5);
    EXPECT_EQ(test->modifier, 5);
    // An unquoted spell after attack reads the spell_attack table (6). --dis 2 becomes advantage
    // -2 and --penalty 1 becomes bonus -1.
    auto spell = resolve_text("/check attack spell --dis 2 --penalty 1", dnd.context());
    ASSERT_TRUE(spell.has_value());
    EXPECT_EQ(std::get<D20Test>(*spell).advantage, -2);
    EXPECT_EQ(std::get<D20Test>(*spell).bonus, -1);
    EXPECT_EQ(std::get<D20Test>(*spell).modifier, 6);
  }
  {
    Character dc20{TableSystem("dc20")};
    // dc20 accepts --adv 10, while daggerheart and cthulhu7 refuse --adv 2 and --adv 3 in the
    // refusal table.
    auto plan = resolve_text("/check initiative self --adv 10", dc20.context());
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(std::get<D20Test>(*plan).advantage, 10);
    EXPECT_EQ(std::get<D20Test>(*plan).modifier, 1);
  }
  {
    Character daggerheart{TableSystem("daggerheart")};
    auto plan = resolve_text("/check attr agility --adv 1 --bonus 2 --advDice d8 --hopeDice d20", daggerheart.context());
    ASSERT_TRUE(plan.has_value());
    const auto& test = std::get<DualityTest>(*plan);
    EXPECT_EQ(test.hope_faces, 20);
    // fear_faces stays 12 when no --fearDice is given.
    EXPECT_EQ(test.fear_faces, 12);
    EXPECT_EQ(test.advantage, 1);
    EXPECT_EQ(test.advantage_faces, 8);
    EXPECT_EQ(test.bonus, 2);
  }
  {
    Character cthulhu{TableSystem("cthulhu7")};
    auto plan = resolve_text("/check attr sanity --adv 2 --dc 55", cthulhu.context());
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(std::get<PercentileTest>(*plan).advantage, 2);
    EXPECT_EQ(std::get<PercentileTest>(*plan).dc, 55);
    // --dc 0 resolves to no dc at all, which is the free percentile roll.
    auto free_roll = resolve_text("/check attr empty --dc 0", cthulhu.context());
    ASSERT_TRUE(free_roll.has_value());
    EXPECT_EQ(std::get<PercentileTest>(*free_roll).dc, std::nullopt);
  }
  {
    Character fate{TableSystem("fate")};
    auto plan = resolve_text("/check stunt \"Master of Disguise\" --penalty 1", fate.context());
    ASSERT_TRUE(plan.has_value());
    // --penalty 1 becomes bonus -1. The 4 is the stunt's value in the record.
    EXPECT_EQ(std::get<FateRoll>(*plan).bonus, -1);
    EXPECT_EQ(std::get<FateRoll>(*plan).modifier, 4);
  }
  {
    Character fallout{TableSystem("fallout")};
    auto plan = resolve_text("/check skill \"Small Guns\" --expertise 1 --penalty 1 --target 9", fallout.context());
    ASSERT_TRUE(plan.has_value());
    const auto& check = std::get<TwoD20Check>(*plan);
    // Both cases fit a base of 2 dice moved by the options: 2 - 1 = 1 here and 2 + 3 = 5 below.
    EXPECT_EQ(check.dice, 1);
    EXPECT_EQ(check.expertise, 1);
    EXPECT_EQ(check.target, 9);
    auto more = resolve_text("/check skill \"Small Guns\" --bonus 3", fallout.context());
    ASSERT_TRUE(more.has_value());
    EXPECT_EQ(std::get<TwoD20Check>(*more).dice, 5);
    EXPECT_EQ(std::get<TwoD20Check>(*more).expertise, 1);
    auto damage = resolve_text("/check damage Hunting Rifle --target 4 --id \"17\"", fallout.context());
    ASSERT_TRUE(damage.has_value());
    // For damage, --target becomes the dice count, while the weapon name and id pass through as
    // written.
    EXPECT_EQ(std::get<CombatDamage>(*damage).dice, 4);
    EXPECT_EQ(std::get<CombatDamage>(*damage).weapon, "Hunting Rifle");
    EXPECT_EQ(std::get<CombatDamage>(*damage).id, "17");
  }
}

TEST(BotResolver, WithoutACharacterTheOptionsTellTheFamily) {
  // A default CharacterContext has no system, so the options alone choose the family: --dc gives
  // percentile, --expertise gives 2d20, --fearDice gives duality, and anything else gives a d20
  // test with no modifier.
  const CharacterContext nobody;
  auto percentile = resolve_text("/check skill \"spot\" --dc 40", nobody);
  ASSERT_TRUE(percentile.has_value());
  EXPECT_TRUE(std::holds_alternative<PercentileTest>(*percentile));
  auto two_d20 = resolve_text("/check skill \"x\" --expertise 2", nobody);
  ASSERT_TRUE(two_d20.has_value());
  EXPECT_TRUE(std::holds_alternative<TwoD20Check>(*two_d20));
  auto duality = resolve_text("/check attr x --fearDice d20", nobody);
  ASSERT_TRUE(duality.has_value());
  EXPECT_TRUE(std::holds_alternative<DualityTest>(*duality));
  auto d20 = resolve_text("/check attr anything --adv 1", nobody);
  ASSERT_TRUE(d20.has_value());
  EXPECT_EQ(std::get<D20Test>(*d20).modifier, std::nullopt);
}

struct RefusalCase {
  const char* provider;
  const char* text;
  Message message;
  // An empty name leaves the error's name unchecked.
  std::string name = {};
};

TEST(BotResolver, RefusesWhatTheFamilyOrTheRecordDoesNotHave) {
  // A conflict error names both options, joined by a comma. Ranges differ by family: daggerheart
  // refuses --adv 2, cthulhu7 refuses --adv 3, fallout refuses --bonus 4, --penalty 2 and --target
  // 21, and its damage refuses --target 101. Damage also needs --target even when --id is given.
  const std::vector<RefusalCase> cases = {
      {"dnd5", "/check skill \"flying\"", Message::bot_unknown_key, "flying"},
      {"dnd5", "/check attr str --dc 10", Message::bot_option_not_applicable, "--dc"},
      {"dnd5", "/check attr str --hopeDice d20", Message::bot_option_not_applicable, "--hopeDice"},
      {"dnd5", "/check attr str --adv 1 --dis 1", Message::bot_options_conflict, "--adv, --dis"},
      {"daggerheart", "/check attr agility --adv 2", Message::bot_number_out_of_range, "--adv"},
      {"daggerheart", "/check attr agility --dis 1 --advDice d8", Message::bot_option_not_applicable, "--advDice"},
      {"daggerheart", "/check attr agility --dc 10", Message::bot_option_not_applicable, "--dc"},
      {"cthulhu7", "/check attr sanity --adv 3 --dc 50", Message::bot_number_out_of_range, "--adv"},
      {"cthulhu7", "/check attr sanity --bonus 3", Message::bot_option_not_applicable, "--bonus"},
      {"fate", "/check skill \"athletics\" --adv 1", Message::bot_option_not_applicable, "--adv"},
      {"fallout", "/check skill \"Small Guns\" --bonus 4", Message::bot_number_out_of_range, "--bonus"},
      {"fallout", "/check skill \"Small Guns\" --penalty 2", Message::bot_number_out_of_range, "--penalty"},
      {"fallout", "/check skill \"Small Guns\" --bonus 1 --penalty 1", Message::bot_options_conflict, "--bonus, --penalty"},
      {"fallout", "/check skill \"Small Guns\" --target 21", Message::bot_number_out_of_range, "--target"},
      {"fallout", "/check skill \"Small Guns\" --adv 1", Message::bot_option_not_applicable, "--adv"},
      {"dnd5", "/check save wis", Message::bot_unknown_key, "wis"},
      {"fallout", "/check damage Rifle --id \"1\"", Message::bot_option_required, "--target"},
      {"fallout", "/check damage Rifle --target 101", Message::bot_number_out_of_range, "--target"},
      {"fallout", "/check damage Rifle --target 2 --bonus 1", Message::bot_option_not_applicable, "--bonus"},
  };
  for (const auto& c : cases) {
    // A new Character for each case keeps its context's pointers valid while the plan is checked.
    Character character{TableSystem(c.provider)};
    auto plan = resolve_text(c.text, character.context());
    ASSERT_FALSE(plan.has_value()) << c.provider << " " << c.text;
    EXPECT_EQ(plan.error().message, c.message) << c.provider << " " << c.text;
    if (!c.name.empty()) {
      EXPECT_EQ(plan.error().name, c.name) << c.text;
    }
  }
  // Names the player wrote (attacks, languages, stunts, 2d20 skills and
  // weapons) roll without a modifier when the record has none for them.
  for (const auto& [provider, text] : std::vector<std::pair<const char*, const char*>>{
           {"dnd5", "/check attack \"Rusty dagger\" --bonus 2"},
           {"dc20", "/check language \"Elvish\""},
           {"fate", "/check stunt \"Lucky\" --bonus 2"},
           {"fallout", "/check skill \"Laser Pistol\" --expertise 2 --target 11"},
       }) {
    Character character{TableSystem(provider)};
    auto plan = resolve_text(text, character.context());
    ASSERT_TRUE(plan.has_value()) << text;
    std::visit([&](const auto& p) {
      // The requires-expression is false for plan types without a modifier member, so the check is
      // compiled only for the others.
      if constexpr (requires { p.modifier; }) {
        EXPECT_EQ(p.modifier, std::nullopt) << text;
      }
    }, *plan);
  }
  // "empty" is never looked up, and a record without the system is refused.
  Character dnd{TableSystem("dnd5")};
  // empty resolves for attr and initiative even though k_record has no such key.
  EXPECT_TRUE(resolve_text("/check attr empty", dnd.context()).has_value());
  EXPECT_TRUE(resolve_text("/check initiative empty", dnd.context()).has_value());
  // There is a record but no system to read it through, so even str, which k_record does hold, is
  // an unknown key.
  const CharacterContext orphan{"unknown", &k_record, nullptr};
  auto refused = resolve_text("/check attr str", orphan);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().message, Message::bot_unknown_key);
}

TEST(BotBatch, RefusesTheWholeRequestNamingEachBadCommand) {
  Character dnd{TableSystem("dnd5")};
  // Two of the four commands are bad. The error lists only those, in input order, each prefixed by
  // its text, and the good ones produce no plan.
  auto prepared = prepare_commands({"/check attr str", "/check attr foo", "/roll d6", "/roll x"}, dnd.context(),
                                   i18n::Locale::en);
  ASSERT_FALSE(prepared.has_value());
  EXPECT_EQ(prepared.error(), (std::vector<std::string>{
                                  "/check attr foo: This character has nothing called foo to roll",
                                  "/roll x: x is not a die: write d and the number of faces, such as d6",
                              }));
  // Messages follow the locale passed in, not the language of the command.
  auto spanish = prepare_commands({"/roll d6 --adv 1"}, dnd.context(), i18n::Locale::es);
  ASSERT_FALSE(spanish.has_value());
  EXPECT_EQ(spanish.error(), std::vector<std::string>{"/roll d6 --adv 1: La opción --adv no se aplica a esta tirada"});

  // Long commands are cut when quoted, on a character boundary.
  auto long_name = prepare_commands({"/check skill \"" + std::string(20, 'a') + std::string(60, 'x').replace(0, 2, "щ") + "\""},
                                    dnd.context(), i18n::Locale::en);
  ASSERT_FALSE(long_name.has_value());
  EXPECT_TRUE(long_name.error()[0].starts_with("/check skill \"aaaaaaaaaaaaaaaaaaaaщ")) << long_name.error()[0];
  EXPECT_NE(long_name.error()[0].find("…: "), std::string::npos) << long_name.error()[0];
}

TEST(BotBatch, LimitsCommandsAndDicePerRequest) {
  const CharacterContext nobody;
  // The limits apply to the whole request, and each breach gives a single message in the requested
  // locale. The request may hold 20 commands at most and 500 dice in total, so five 100d6 rolls
  // pass and six are refused.
  EXPECT_EQ(prepare_commands({}, nobody, i18n::Locale::en).error(), std::vector<std::string>{"Send at least one command"});
  EXPECT_EQ(prepare_commands(std::vector<std::string>(21, "/roll d6"), nobody, i18n::Locale::ru).error(),
            std::vector<std::string>{"Слишком много команд сразу (не больше 20)"});
  EXPECT_TRUE(prepare_commands(std::vector<std::string>(5, "/roll 100d6"), nobody, i18n::Locale::en).has_value());
  EXPECT_EQ(prepare_commands(std::vector<std::string>(6, "/roll 100d6"), nobody, i18n::Locale::en).error(),
            std::vector<std::string>{"Too many dice (at most 500)"});
}

TEST(BotBatch, RollsEveryCommandInOrder) {
  Character dnd{TableSystem("dnd5")};
  auto prepared = prepare_commands({"/check attack \"Long sword\" --bonus 7", "/roll d8 2", "/plotRoll 1"}, dnd.context(),
                                   i18n::Locale::en);
  ASSERT_TRUE(prepared.has_value());
  // The source serves commands in order: 14 to the d20, 6 to the d8 and 5 to the plot die. That
  // gives 14 + 7 = 21 and 6 + 2 = 8, and 5 reads as opportunity.
  testing::ScriptedSource source({14, 6, 5});
  // Each command's result sits under its own "result" key, in an array kept in the order the
  // commands were sent.
  EXPECT_EQ(roll_commands(*prepared, source), R"([
    {"result": {"rolls": [["d20", 14]], "final_roll": 14, "total": 21, "status": "normal", "modifier": 7}},
    {"result": {"rolls": [["d8", 6]], "bonus": 2, "total": 8}},
    {"result": {"rolls": ["opportunity"]}}
  ])"_json);
}

}  // namespace
}  // namespace tomewright::bot
