import type { DieLabel } from '../../../bot/commands';
import { isObject, numberOf, numbersOf, textOf } from '../../../sheet/record';
import { type DistanceMode, formatDistance } from '../../../sheet/resources/distance';
import { signedModifier } from '../../../ui/signedModifier';
import { type Experience, experiencesOf } from '../experience/types';

/** A companion as its tab shows it. */
export interface Companion {
  id: number | string;
  name: string;
  avatar: string;
  stressMax: number;
  stressMarked: number;
  evasion: number;
  damage: string;
  damageBonus: number;
  distance: string;
  experience: Experience[];
  leveling: Record<string, number>;
}

// Only addresses the page can load as a picture; anything else falls back to the placeholder.
const pictureAddress = (value: unknown) => {
  const text = textOf(value);
  return /^(https?:\/\/|\/(?!\/))/i.test(text) ? text : '';
};

export function readCompanion(record: Readonly<Record<string, unknown>>): Companion {
  return {
    id: typeof record.id === 'number' || typeof record.id === 'string' ? record.id : '',
    name: textOf(record.name),
    avatar: pictureAddress(record.avatar),
    stressMax: Math.max(0, numberOf(record.stress_max)),
    stressMarked: Math.max(0, numberOf(record.stress_marked)),
    evasion: numberOf(record.evasion),
    damage: textOf(record.damage) || 'd6',
    damageBonus: numberOf(record.damage_bonus),
    distance: textOf(record.distance) || 'melee',
    experience: experiencesOf(record.experience),
    leveling: isObject(record.leveling) ? numbersOf(record.leveling) : {},
  };
}

/**
 * Pressing box n of a row: the box that is the last marked one unmarks itself, any other marks
 * up to it. A one-box row therefore only toggles between 0 and 1.
 */
export const pressedBox = (value: number, box: number) => (value === box ? box - 1 : box);

export const companionDice = ['d6', 'd8', 'd10', 'd12'] as const;
/** The ranges training can reach; "very far" is never a companion's. */
export const companionRanges = ['melee', 'very close', 'close', 'far'] as const;

/** The neighbour of `current` in `steps`, or `current` itself at either end. */
export function stepped(steps: readonly string[], current: string, delta: -1 | 1): string {
  const index = steps.indexOf(current);
  if (index < 0) return steps[0] ?? current;
  return steps[index + delta] ?? current;
}

export const atEnd = (steps: readonly string[], current: string, delta: -1 | 1) =>
  stepped(steps, current, delta) === current;

/** Length of each range band in squares. */
const rangeSteps: Readonly<Record<string, number>> = {
  melee: 1,
  'very close': 3,
  close: 6,
  far: 12,
  'very far': 24,
};

/**
 * The range as the reader asked distances to be told: a band name (narrative, or nothing
 * chosen), else in feet, metres or squares. An unknown range shows nothing.
 */
export function rangeText(
  distance: string,
  mode: DistanceMode | undefined,
  bandName: (distance: string) => string,
): string {
  const steps = Object.hasOwn(rangeSteps, distance) ? rangeSteps[distance] : undefined;
  if (steps === undefined) return '';
  if (mode === undefined || mode === 'narrative') return bandName(distance);
  // A square is five feet; the shared formatter turns feet into the chosen unit.
  return formatDistance([steps * 5], mode);
}

/** "2d8+1": proficiency copies of the die and the bonus when there is one. */
export function damageText(proficiency: number, die: string, bonus: number): string {
  return `${proficiency}${die}${bonus === 0 ? '' : signedModifier(bonus)}`;
}

export function damageDice(proficiency: number, die: string): DieLabel[] {
  const label = die.toUpperCase() as DieLabel;
  return Array.from({ length: Math.max(0, Math.min(proficiency, 20)) }, () => label);
}
