import { type DieLabel, isDieLabel } from '../../bot/commands';

/** More dice than this would flood the roller; no attack's damage comes near it. */
export const maxDamageDice = 20;

/**
 * The damage dice of an attack: "2d6+1d4" gives D6, D6, D4 and "d8" one D8. Flat parts add no
 * die, a die the roller cannot draw is left out rather than sent as a command the bot refuses,
 * and the count stops at `maxDamageDice`.
 */
export function damageDice(damage: unknown): DieLabel[] {
  if (damage === undefined || damage === null) return [];
  const dice: DieLabel[] = [];
  for (const part of String(damage).split('+')) {
    const match = /(\d*)\s*d\s*(\d+)/i.exec(part);
    if (!match) continue;
    const count = match[1] === '' ? 1 : Number.parseInt(match[1] ?? '1', 10);
    const label = `D${Number.parseInt(match[2] ?? '', 10)}`;
    if (!isDieLabel(label)) continue;
    const room = maxDamageDice - dice.length;
    for (let index = 0; index < Math.min(count, room); index += 1) dice.push(label);
  }
  return dice;
}
