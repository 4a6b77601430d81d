import type { DualityDie } from '../bot/rollCommands';
import { readSetting, writeSetting } from '../core/settings';

/** The Daggerheart player's hope and fear dice. */
export interface DicePreferences {
  hopeDice: DualityDie;
  fearDice: DualityDie;
}

export const defaultDicePreferences: Readonly<DicePreferences> = { hopeDice: 'D12', fearDice: 'D12' };

const dualityDice: readonly string[] = ['D12', 'D20', 'D8', 'D10'];

const asDualityDie = (value: unknown): DualityDie =>
  typeof value === 'string' && dualityDice.includes(value) ? (value as DualityDie) : 'D12';

/** The stored preferences; anything missing or unreadable reads as a d12. */
export async function readDicePreferences(): Promise<DicePreferences> {
  const stored = await readSetting('DhDicesSettings');
  try {
    const parsed: unknown = stored === null ? {} : JSON.parse(stored);
    const record = typeof parsed === 'object' && parsed !== null ? (parsed as Record<string, unknown>) : {};
    return { hopeDice: asDualityDie(record.hopeDice), fearDice: asDualityDie(record.fearDice) };
  } catch {
    return { ...defaultDicePreferences };
  }
}

export function writeDicePreferences(preferences: DicePreferences): void {
  void writeSetting(
    'DhDicesSettings',
    JSON.stringify({ hopeDice: preferences.hopeDice, fearDice: preferences.fearDice }),
  );
}
