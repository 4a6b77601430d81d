import type { DieLabel } from '../../../bot/commands';
import { isDieLabel } from '../../../bot/commands';

/** Cantrip damage dice grow at character levels 5, 11 and 17. */
export function cantripDice(level: number): string {
  if (level >= 17) return '4d';
  if (level >= 11) return '3d';
  if (level >= 5) return '2d';
  return '1d';
}

/** The text with its first "1d" scaled, when the spell scales at all. */
export function scaled(text: string, level: number, damageUp: boolean): string {
  return damageUp ? text.replace('1d', cantripDice(level)) : text;
}

export const scalingParagraph = '<p>The damage increases by 1 dice when you reach levels 5, 11 and 17.</p>';

export function scaledDescription(description: string, level: number, damageUp: boolean): string {
  return damageUp ? `${scaled(description, level, true)}${scalingParagraph}` : description;
}

/** "10,ft" → "10" and "ft"; anything else is a code of its own. */
export function splitAmount(value: string): { amount: string; unit: string } | undefined {
  const match = /^\s*(\d+(?:\.\d+)?)\s*,\s*([a-z]+)\s*$/i.exec(value);
  return match?.[1] && match[2] ? { amount: match[1], unit: match[2].toLowerCase() } : undefined;
}

/** A value as the spell list prints it: named codes by name, amounts with their unit. */
export function attributeText(
  value: string,
  codes: Readonly<Record<string, string>>,
  units: Readonly<Record<string, string>>,
): string {
  if (Object.hasOwn(codes, value)) return codes[value] ?? '';
  const split = splitAmount(value);
  if (split) return `${split.amount}${units[split.unit] ?? split.unit}`;
  return value;
}

export function componentsText(components: string): string {
  return components
    .split(',')
    .map((letter) => letter.trim().toUpperCase())
    .filter((letter) => letter === 'V' || letter === 'S' || letter === 'M')
    .join('/');
}

export const markerEffects = ['heal', 'buff', 'debuff'] as const;

/** The dice expression of an effect such as "damage,fire,1d10": its last part. */
export function effectDice(effect: string, level: number, damageUp: boolean): string {
  const parts = effect.split(',');
  return scaled((parts[parts.length - 1] ?? '').trim(), level, damageUp);
}

/** Damage dice of a spell's attack, from its first damage effect: "2d10" → D10, D10. */
export function attackDice(
  effects: readonly string[],
  level: number,
  damageUp: boolean,
): DieLabel[] | undefined {
  const effect = effects.find((entry) => entry.includes('damage,'));
  if (effect === undefined) return undefined;
  const [count, size] = effectDice(effect, level, damageUp).split('d');
  const label = `D${size ?? ''}`;
  const times = Number.parseInt(count ?? '', 10);
  if (!isDieLabel(label) || !Number.isFinite(times) || times < 1) return [];
  return Array.from({ length: Math.min(times, 20) }, () => label);
}
