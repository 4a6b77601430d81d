import { type DieLabel, isDieLabel } from '../../bot/commands';

/**
 * The damage dice of an attack: "2d6+1d4" gives D6, D6, D4. Flat parts add no die, and a die
 * the roller cannot draw is left out rather than sent as a command the bot refuses.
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
    for (let index = 0; index < count; index += 1) dice.push(label);
  }
  return dice;
}
