// The few sums the client works out itself: after a single die is re-rolled the service
// only rolls that die, so the panel recomputes the total and the verdict of its section.

import { type D20Result, type DamageResult, type DualityResult, pairNumber, type RollPair } from './results';

/** Roller family: decides the launchers and the advantage rule. */
export type RollerFamily = 'dnd' | 'pathfinder' | 'cosmere' | 'daggerheart' | 'dc20' | 'cthulhu7';

/**
 * The advantage count after pressing "Advantage" (+1) or "Disadvantage" (-1), or undefined
 * when the press changes nothing. Families with a single advantage die stay within -1..1,
 * so a second press in the same direction returns to 0; DC20 and Call of Cthulhu stack up
 * to the test's limit.
 */
export function nextAdvantage(
  family: RollerFamily,
  adv: number,
  delta: 1 | -1,
  maxAdv: number,
): number | undefined {
  if (adv === delta * maxAdv) return undefined;
  if (family === 'dc20' || family === 'cthulhu7') {
    const next = adv + delta;
    return Math.abs(next) > maxAdv ? undefined : next;
  }
  let step: number = delta;
  if (adv + step > 1) step = -1;
  else if (adv + step < -1) step = 1;
  return adv + step;
}

function replaceAt(rolls: readonly RollPair[], index: number, pair: RollPair): RollPair[] {
  return rolls.map((old, at) => (at === index ? pair : old));
}

/** A D20 test after one die was re-rolled: the kept die, total and crit follow the advantage. */
export function rerollD20(
  result: D20Result,
  index: number,
  pair: RollPair,
  test: { readonly bonus: number; readonly addBonus: number; readonly adv: number },
): D20Result {
  const rolls = replaceAt(result.rolls, index, pair);
  const values = rolls.map(([, value]) => pairNumber(value));
  let chosen = values[0] ?? 0;
  if (values.length > 0 && test.adv > 0) chosen = Math.max(...values);
  if (values.length > 0 && test.adv < 0) chosen = Math.min(...values);
  const status = chosen === 20 ? 'crit_success' : chosen === 1 ? 'crit_failure' : undefined;
  return { rolls, total: test.bonus + test.addBonus + chosen, status, final_roll: chosen };
}

/** Hope, fear and the optional third die after one of them was re-rolled. */
export function rerollDuality(
  result: DualityResult,
  index: number,
  pair: RollPair,
  test: { readonly bonus: number; readonly addBonus: number; readonly adv: number },
): DualityResult {
  const rolls = replaceAt(result.rolls, index, pair);
  const [hope, fear, third] = rolls.map(([, value]) => pairNumber(value));
  const hopeValue = hope ?? 0;
  const fearValue = fear ?? 0;
  let total = hopeValue + fearValue + test.bonus + test.addBonus;
  if (third !== undefined && test.adv > 0) total += third;
  if (third !== undefined && test.adv < 0) total -= third;
  const status = hopeValue === fearValue ? 'crit_success' : hopeValue > fearValue ? 'with_hope' : 'with_fear';
  return { rolls, total, status };
}

/** Faces of a die label such as "d8"; undefined for a pair that is no die. */
function dieSize(label: string): number | undefined {
  if (!label.toLowerCase().includes('d')) return undefined;
  const size = Number.parseInt(label.slice(label.toLowerCase().indexOf('d') + 1), 10);
  return Number.isFinite(size) ? size : undefined;
}

export type DamageRule = 'crit' | 'plain';

/**
 * Damage under a rule. Crit: every die adds its size to what it rolled and shows both
 * ("5+8"); plain: every die adds and shows what it rolled. Pairs that are no die stay as
 * they are and add nothing. The flat damage bonus is part of the total, as it is in the
 * service's own total of the first roll.
 */
export function applyDamageRule(
  rolls: readonly RollPair[],
  rule: DamageRule,
  damageBonus: number,
): DamageResult {
  let total = damageBonus;
  const shown = rolls.map((pair): RollPair => {
    const [label, value] = pair;
    const size = dieSize(label);
    if (size === undefined) return pair;
    const rolled = pairNumber(value);
    if (rule === 'crit') {
      total += rolled + size;
      return [label, `${rolled}+${size}`];
    }
    total += rolled;
    return [label, rolled];
  });
  return { rolls: shown, total };
}

/** Damage dice after one die was re-rolled. */
export function rerollDamage(
  result: DamageResult,
  index: number,
  pair: RollPair,
  rule: DamageRule,
  damageBonus: number,
): DamageResult {
  return applyDamageRule(replaceAt(result.rolls, index, pair), rule, damageBonus);
}

/**
 * What a percentile face shows: a tens die reads its value and a 0 ("00" for a 10), the
 * units die its value (0 for a 10).
 */
export function percentileFaceText(value: number | string, tens: boolean): string {
  const rolled = pairNumber(value);
  if (tens) return rolled === 10 ? '00' : `${rolled}0`;
  return rolled === 10 ? '0' : String(rolled);
}

export function plotFaceText(outcome: string | undefined): string {
  switch (outcome) {
    case 'light_complication':
      return '+2';
    case 'heavy_complication':
      return '+4';
    case 'opportunity':
      return 'OP';
    default:
      return '-';
  }
}

/**
 * What one d20 of a 2d20 check is worth: a 20 is a complication; otherwise a value not
 * above the expertise is two successes, one not above the target number one success.
 */
export function twoD20Worth(value: number, expertise: number, target: number) {
  if (value === 20) return { successes: 0, complications: 1 };
  if (value <= expertise) return { successes: 2, complications: 0 };
  if (value <= target) return { successes: 1, complications: 0 };
  return { successes: 0, complications: 0 };
}

/** The counts of a 2d20 check after one die changed from `before` to `after`. */
export function recountTwoD20(
  counts: { readonly successes: number; readonly complications: number },
  before: number,
  after: number,
  expertise: number,
  target: number,
) {
  const old = twoD20Worth(before, expertise, target);
  const now = twoD20Worth(after, expertise, target);
  return {
    successes: counts.successes - old.successes + now.successes,
    complications: counts.complications - old.complications + now.complications,
  };
}
