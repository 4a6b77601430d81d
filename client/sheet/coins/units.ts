import type { LocalizedText } from '../../i18n/localized';

export interface CoinUnit {
  key: string;
  label: LocalizedText;
  /** Worth in the smallest unit. */
  value: number;
}

export const moneyLimit = 100_000_000;

export const daggerheartUnits: readonly CoinUnit[] = [
  { key: 'coins', label: { en: 'Coins', ru: 'Монеты', es: 'Monedas' }, value: 1 },
  { key: 'handfuls', label: { en: 'Handfuls', ru: 'Горсти', es: 'Puñados' }, value: 10 },
  { key: 'bags', label: { en: 'Bags', ru: 'Мешочки', es: 'Bolsas' }, value: 100 },
  { key: 'chests', label: { en: 'Chests', ru: 'Сундуки', es: 'Cofres' }, value: 1000 },
];

export const metalUnits: readonly CoinUnit[] = [
  { key: 'copper', label: { en: 'Copper', ru: 'Медь', es: 'Cobre' }, value: 1 },
  { key: 'silver', label: { en: 'Silver', ru: 'Серебро', es: 'Plata' }, value: 10 },
  { key: 'gold', label: { en: 'Gold', ru: 'Золото', es: 'Oro' }, value: 100 },
];

export const coinUnits = (provider: string) => (provider === 'daggerheart' ? daggerheartUnits : metalUnits);

/** The money split into the units, largest first taken, listed in the units' own order. */
export function splitMoney(money: number, units: readonly CoinUnit[]): Record<string, number> {
  const split: Record<string, number> = {};
  let rest = Math.max(0, Math.trunc(Number.isFinite(money) ? money : 0));
  for (const unit of [...units].sort((a, b) => b.value - a.value)) {
    split[unit.key] = Math.floor(rest / unit.value);
    rest %= unit.value;
  }
  return split;
}

export type MoneyChange =
  { kind: 'ok'; money: number } | { kind: 'badAmount' } | { kind: 'negative' } | { kind: 'tooMuch' };

/** The new total after adding (sign 1) or taking away (sign -1) an amount of a unit. */
export function changeMoney(money: number, amountText: string, unit: CoinUnit, sign: 1 | -1): MoneyChange {
  const text = amountText.trim();
  // Only a whole number above 0: anything else would turn the total into nonsense.
  if (!/^\d+$/.test(text)) return { kind: 'badAmount' };
  const amount = Number.parseInt(text, 10);
  if (amount <= 0) return { kind: 'badAmount' };
  const next = money + sign * amount * unit.value;
  if (next < 0) return { kind: 'negative' };
  if (next > moneyLimit) return { kind: 'tooMuch' };
  return { kind: 'ok', money: next };
}
