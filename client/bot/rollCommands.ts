// The commands of the dice panels, from what the user set in them. Option order is part
// of the grammar the bot documents, so each panel's order is written out here.

import {
  advantageOption,
  type DieLabel,
  falloutDamage,
  fateRoll,
  modifierOption,
  plotRoll,
  rollDice,
  withOptions,
} from './commands';

export interface TestSettings {
  readonly command: string;
  readonly bonus: number;
  readonly adv: number;
  readonly addBonus: number;
}

/** D20 test: advantage, then the summed modifier. */
export function d20Command(test: TestSettings): string {
  return withOptions(test.command, [advantageOption(test.adv), modifierOption(test.bonus + test.addBonus)]);
}

export type DualityDie = 'D12' | 'D20' | 'D8' | 'D10';

/** Duality test: as the D20 test, then the advantage die and any hope or fear die other than a d12. */
export function dualityCommand(
  test: TestSettings,
  preferences: { readonly hopeDice: DualityDie; readonly fearDice: DualityDie },
  advantageDice?: string | null,
): string {
  return withOptions(test.command, [
    advantageOption(test.adv),
    modifierOption(test.bonus + test.addBonus),
    test.adv > 0 && !!advantageDice && { name: 'advDice', value: advantageDice.toLowerCase() },
    preferences.hopeDice !== 'D12' && { name: 'hopeDice', value: preferences.hopeDice.toLowerCase() },
    preferences.fearDice !== 'D12' && { name: 'fearDice', value: preferences.fearDice.toLowerCase() },
  ]);
}

/** Percentile test: bonus or penalty dice, then the value rolled against. */
export function percentileCommand(test: {
  readonly command: string;
  readonly adv: number;
  readonly dc?: number | null;
}) {
  return withOptions(test.command, [advantageOption(test.adv), !!test.dc && { name: 'dc', value: test.dc }]);
}

export const plotCommand = (count: 1 | 2) => plotRoll(count);

export const damageCommand = (dice: readonly DieLabel[], damageBonus: number) => rollDice(dice, damageBonus);

/** Fate check: the sheet's bonus and the extra modifier as one signed option. */
export function fateCheckCommand(command: string, bonus: number, modifier: number): string {
  return withOptions(command, [modifierOption(bonus + modifier)]);
}

export const fateFreeCommand = (modifier: number) => fateRoll(modifier);

/**
 * 2d20 check: expertise always, then one d20 fewer ("--penalty 1") or the extra d20
 * ("--bonus n"), then the target number when there is one.
 */
export function twoD20Command(check: {
  readonly command: string;
  readonly expertise: number;
  readonly extra: number;
  readonly target: number;
}): string {
  return withOptions(check.command, [
    { name: 'expertise', value: check.expertise },
    check.extra === -1 && { name: 'penalty', value: 1 },
    check.extra > 0 && { name: 'bonus', value: check.extra },
    check.target > 0 && { name: 'target', value: check.target },
  ]);
}

export const twoD20DamageCommand = falloutDamage;
