import { readSetting, writeSetting } from '../../core/settings';

export type DistanceMode = 'narrative' | 'showSquares' | 'imperial' | 'metric';
export const distanceModes: readonly DistanceMode[] = ['narrative', 'showSquares', 'imperial', 'metric'];

const isMode = (value: unknown): value is DistanceMode => distanceModes.includes(value as DistanceMode);

export const defaultDistanceMode = (provider: string): DistanceMode =>
  provider === 'daggerheart' ? 'narrative' : 'showSquares';

async function storedModes(): Promise<Record<string, unknown>> {
  const text = await readSetting('DistanceSettings');
  if (!text) return {};
  try {
    const parsed: unknown = JSON.parse(text);
    return parsed !== null && typeof parsed === 'object' && !Array.isArray(parsed)
      ? (parsed as Record<string, unknown>)
      : {};
  } catch {
    return {};
  }
}

/** The system's stored mode; an unreadable or foreign value counts as none. */
export async function readDistanceMode(provider: string): Promise<DistanceMode | undefined> {
  const mode = (await storedModes())[provider];
  // Narrative bands exist only for Daggerheart.
  return isMode(mode) && (mode !== 'narrative' || provider === 'daggerheart') ? mode : undefined;
}

/** Stores the mode for this system, keeping the other systems' choices. */
export async function writeDistanceMode(provider: string, mode: DistanceMode): Promise<void> {
  const modes = await storedModes();
  await writeSetting('DistanceSettings', JSON.stringify({ ...modes, [provider]: mode }));
}

/** Daggerheart range bands in order, with their length in feet. */
const bandFeet: Readonly<Record<string, number>> = {
  melee: 5,
  'very close': 15,
  close: 30,
  far: 60,
  'very far': 120,
};

export const isDaggerheartBand = (key: string) => Object.hasOwn(bandFeet, key);

/** The ranges of an attack in feet, as the system writes them. */
export function rangeFeet(provider: string, range: unknown): number[] {
  if (range === undefined || range === null) return [];
  const text = String(range).trim();
  if (text === '') return [];
  if (provider === 'daggerheart') {
    const feet = bandFeet[text];
    return feet === undefined ? [] : [feet];
  }
  const parts = provider === 'pathfinder2' ? [text] : text.split('/');
  return parts.map((part) => Number.parseFloat(part)).filter((value) => Number.isFinite(value));
}

// One decimal at most: 5 ft is 1.5 m, 150 ft is 45 m rather than 44.99999.
const rounded = (value: number) => Math.round(value * 10) / 10;

/** Feet written in the chosen unit: "30/120 sq", "150/600 ft", "45/180 m". */
export function formatDistance(feet: readonly number[], mode: Exclude<DistanceMode, 'narrative'>): string {
  if (feet.length === 0) return '';
  const [convert, unit] =
    mode === 'imperial'
      ? [(value: number) => value, 'ft']
      : mode === 'metric'
        ? [(value: number) => rounded(value * 0.3), 'm']
        : [(value: number) => rounded(value / 5), 'sq'];
  return `${feet.map((value) => String(convert(value))).join('/')} ${unit}`;
}
