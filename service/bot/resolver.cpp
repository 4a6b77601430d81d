/*
 * Turns a parsed command into a plan of dice to roll, without rolling anything. resolve dispatches
 * on the command's alternative: plain dice, fate and plot commands become plans directly, while a
 * check goes through resolve_check. resolve_check picks a dice family from the character's
 * provider or, without one, from the options given. It refuses any option that family does not
 * allow, looks the key's modifier up through the character's system, and then applies that
 * family's own limits. Every refusal is a BotError naming the offending option or key.
 */
#include "bot/resolver.h"

#include <array>
#include <optional>

#include "bot/limits.h"
#include "bot/overloaded.h"
#include "systems/system.h"

namespace tomewright::bot {
namespace {

using i18n::Message;
using PlanResult = Result<Plan, BotError>;

// The dice schemes a check can be planned as; each one except combat_damage leads to its own plan
// type in resolve_check.
enum class Family { d20, duality, percentile, fate, two_d20, combat_damage };

// Every option a /check may carry, by name, so a refusal can name the one
// that does not fit.
enum OptionBit : unsigned {
  // Distinct powers of two, so allowed_options can OR them into one mask and resolve_check can
  // test each option with a single &.
  adv = 1u << 0,
  dis = 1u << 1,
  bonus = 1u << 2,
  penalty = 1u << 3,
  adv_dice = 1u << 4,
  hope_dice = 1u << 5,
  fear_dice = 1u << 6,
  dc = 1u << 7,
  expertise = 1u << 8,
  target = 1u << 9,
  id = 1u << 10,
};

// Pairs an option's bit with its name as typed on the command line, so a refusal quotes the flag
// the user wrote.
struct PresentOption {
  OptionBit bit;
  std::string_view name;
  bool present;
};

// The order of this table decides which option is named when several do not fit. For example, a
// fate check with both --adv and --dc is refused for --adv.
std::array<PresentOption, 11> present_options(const CheckOptions& o) {
  return {{
      {adv, "--adv", o.adv.has_value()},
      {dis, "--dis", o.dis.has_value()},
      {bonus, "--bonus", o.bonus.has_value()},
      {penalty, "--penalty", o.penalty.has_value()},
      {adv_dice, "--advDice", o.adv_dice.has_value()},
      {hope_dice, "--hopeDice", o.hope_dice.has_value()},
      {fear_dice, "--fearDice", o.fear_dice.has_value()},
      {dc, "--dc", o.dc.has_value()},
      {expertise, "--expertise", o.expertise.has_value()},
      {target, "--target", o.target.has_value()},
      {id, "--id", o.id.has_value()},
  }};
}

// For example, fate allows bonus | penalty = 4 | 8 = 12, and --adv's bit 1 & 12 is 0, so --adv is
// refused. The final return 0 is reached only for a value outside the enumerators.
unsigned allowed_options(Family family) {
  switch (family) {
    case Family::d20: return adv | dis | bonus | penalty;
    case Family::duality: return adv | dis | bonus | penalty | adv_dice | hope_dice | fear_dice;
    case Family::percentile: return adv | dis | dc;
    case Family::fate: return bonus | penalty;
    case Family::two_d20: return bonus | penalty | expertise | target;
    case Family::combat_damage: return target | id;
  }
  return 0;
}

// A damage check wins over any provider, and any provider not named here counts as d20. Without a
// provider, the order of the tests matters: --dc together with --expertise gives percentile, and
// --expertise is then refused as not applicable.
Family family_of(const CheckCommand& check, std::string_view provider) {
  if (check.subject == CheckSubject::damage) return Family::combat_damage;
  if (provider == "fate") return Family::fate;
  if (provider == "fallout") return Family::two_d20;
  if (provider == "daggerheart") return Family::duality;
  if (provider == "cthulhu7") return Family::percentile;
  if (!provider.empty()) return Family::d20;
  // No character: the options tell which dice were meant.
  const CheckOptions& o = check.options;
  if (o.dc) return Family::percentile;
  if (o.expertise || o.target) return Family::two_d20;
  if (o.adv_dice || o.hope_dice || o.fear_dice) return Family::duality;
  return Family::d20;
}

// resolve_check returns for every damage check before record_modifier runs, so the damage case
// never reaches the fallback below.
systems::CheckKind kind_of(CheckSubject subject) {
  switch (subject) {
    case CheckSubject::attribute: return systems::CheckKind::attribute;
    case CheckSubject::save: return systems::CheckKind::save;
    case CheckSubject::skill: return systems::CheckKind::skill;
    case CheckSubject::attack: return systems::CheckKind::attack;
    case CheckSubject::spell_attack: return systems::CheckKind::spell_attack;
    case CheckSubject::initiative: return systems::CheckKind::initiative;
    case CheckSubject::language: return systems::CheckKind::language;
    case CheckSubject::stunt: return systems::CheckKind::stunt;
    case CheckSubject::damage: break;
  }
  return systems::CheckKind::attribute;
}

// The record's modifier for the key; "empty" is the free roll with none.
// Attribute, save and skill keys are the system's own words, so one the
// record does not know is a mistake worth refusing. Attack, language and
// stunt names are whatever the player wrote on the sheet, and 2d20 skills
// come in the reader's language or as a weapon's name: for those the roll
// goes ahead without a modifier, as the sheet sent its numbers anyway.
Result<std::optional<int>, BotError> record_modifier(const CheckCommand& check, const CharacterContext& character,
                                                     Family family) {
  using R = Result<std::optional<int>, BotError>;
  // "empty" yields 0 even without a record. The plan then carries a modifier of 0, not an absent
  // one.
  if (check.key == "empty") return R::ok(0);
  // With no record the roll goes ahead with no modifier at all; nothing is refused.
  if (!character.record) return R::ok(std::nullopt);
  // 2d20 checks are never keyed, so they never refuse an unknown key.
  const bool keyed = family != Family::two_d20 &&
                     (check.subject == CheckSubject::attribute || check.subject == CheckSubject::save ||
                      check.subject == CheckSubject::skill);
  std::optional<int> modifier;
  // With a record but no system, the modifier stays empty, so an attribute, save or skill key is
  // refused.
  if (character.system) modifier = character.system->modifier(*character.record, kind_of(check.subject), check.key);
  if (!modifier && keyed) return R::fail({Message::bot_unknown_key, check.key});
  return R::ok(modifier);
}

// Checks only an upper bound; an absent value passes. The error reports the range 0 to max.
std::optional<BotError> at_most(std::string_view name, const std::optional<int>& value, int max) {
  if (value && *value > max) return BotError{Message::bot_number_out_of_range, std::string(name), 0, max};
  return std::nullopt;
}

// --adv n as a positive count, --dis n as a negative one.
Result<int, BotError> advantage(const CheckOptions& o, int max) {
  using R = Result<int, BotError>;
  // The conflict test runs before the limits, so --adv 99 --dis 1 reports the conflict rather than
  // the range.
  if (o.adv && o.dis) return R::fail({Message::bot_options_conflict, "--adv, --dis"});
  if (auto e = at_most("--adv", o.adv, max)) return R::fail(*e);
  if (auto e = at_most("--dis", o.dis, max)) return R::fail(*e);
  return R::ok(o.adv.value_or(0) - o.dis.value_or(0));
}

// For example, --bonus 3 --penalty 1 gives 2; neither option gives 0.
int net_bonus(const CheckOptions& o) { return o.bonus.value_or(0) - o.penalty.value_or(0); }

PlanResult resolve_check(const CheckCommand& check, const CharacterContext& character) {
  const Family family = family_of(check, character.provider);
  const CheckOptions& o = check.options;
  const unsigned allowed = allowed_options(family);
  // Runs before any lookup, so an inapplicable option is reported ahead of an unknown key or an
  // out-of-range number.
  for (const PresentOption& option : present_options(o)) {
    if (option.present && !(allowed & option.bit)) {
      return PlanResult::fail({Message::bot_option_not_applicable, std::string(option.name)});
    }
  }

  // The key passes through unchanged to the plan; no record is consulted for damage.
  if (family == Family::combat_damage) {
    if (!o.target) return PlanResult::fail({Message::bot_option_required, "--target"});
    if (auto e = at_most("--target", o.target, k_max_combat_dice)) return PlanResult::fail(*e);
    return PlanResult::ok(CombatDamage{*o.target, check.key, o.id});
  }

  // Looked up before the family limits, so an unknown key is reported ahead of an out-of-range
  // --adv.
  auto modifier = record_modifier(check, character, family);
  if (!modifier) return PlanResult::fail(modifier.error());

  switch (family) {
    case Family::d20: {
      auto adv = advantage(o, k_max_d20_advantage);
      if (!adv) return PlanResult::fail(adv.error());
      return PlanResult::ok(D20Test{*adv, net_bonus(o), *modifier});
    }
    case Family::duality: {
      auto adv = advantage(o, k_max_duality_advantage);
      if (!adv) return PlanResult::fail(adv.error());
      // The disadvantage die is always a d6; a die type for it means a mistake.
      if (o.adv_dice && *adv < 0) return PlanResult::fail({Message::bot_option_not_applicable, "--advDice"});
      DualityTest test;
      // Both duality dice default to d12 and the advantage die to d6. dice_count counts one extra
      // die whenever advantage is not 0, whatever its size.
      test.hope_faces = o.hope_dice.value_or(12);
      test.fear_faces = o.fear_dice.value_or(12);
      test.advantage = *adv;
      test.advantage_faces = o.adv_dice.value_or(6);
      test.bonus = net_bonus(o);
      test.modifier = *modifier;
      return PlanResult::ok(test);
    }
    case Family::percentile: {
      auto adv = advantage(o, k_max_percentile_advantage);
      if (!adv) return PlanResult::fail(adv.error());
      // The sheets leave --dc out for 0; a 0 written by hand means the same.
      std::optional<int> dc = o.dc && *o.dc > 0 ? o.dc : std::nullopt;
      return PlanResult::ok(PercentileTest{*adv, dc, *modifier});
    }
    case Family::fate: return PlanResult::ok(FateRoll{net_bonus(o), *modifier});
    // Here bonus and penalty change how many d20s are rolled rather than the total, which is why
    // using both is refused.
    case Family::two_d20: {
      if (o.bonus && o.penalty) return PlanResult::fail({Message::bot_options_conflict, "--bonus, --penalty"});
      if (auto e = at_most("--bonus", o.bonus, k_max_extra_d20)) return PlanResult::fail(*e);
      if (auto e = at_most("--penalty", o.penalty, k_max_fewer_d20)) return PlanResult::fail(*e);
      if (auto e = at_most("--expertise", o.expertise, k_max_2d20_number)) return PlanResult::fail(*e);
      if (auto e = at_most("--target", o.target, k_max_2d20_number)) return PlanResult::fail(*e);
      TwoD20Check test;
      // For example, --bonus 1 gives 3 dice and --penalty 1 gives 1.
      test.dice = 2 + net_bonus(o);
      test.expertise = o.expertise.value_or(1);
      // With the default target of 0, only rolls at or under expertise score, two successes each.
      test.target = o.target.value_or(0);
      test.modifier = *modifier;
      return PlanResult::ok(test);
    }
    case Family::combat_damage: break;
  }
  // Reached only for combat_damage, which has already returned above.
  return PlanResult::fail({Message::bot_unknown_check, check.key});
}

}  // namespace

// Plain dice, fate and plot commands are not checked here. A fate command's value becomes the
// bonus, with no modifier.
PlanResult resolve(const Command& command, const CharacterContext& character) {
  return std::visit(Overloaded{
                        [&](const CheckCommand& c) { return resolve_check(c, character); },
                        [](const DiceRollCommand& c) { return PlanResult::ok(DiceRoll{c.faces, c.bonus}); },
                        [](const FateRollCommand& c) { return PlanResult::ok(FateRoll{c.modifier, std::nullopt}); },
                        [](const PlotRollCommand& c) { return PlanResult::ok(PlotRoll{c.count}); },
                    },
                    command);
}

}  // namespace tomewright::bot
