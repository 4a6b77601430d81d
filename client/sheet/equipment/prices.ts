export type CoinUnit = 'gold' | 'silver' | 'copper';

/**
 * A price (in copper, a hundredth of gold) in the largest coin it reaches. The division is
 * kept exact, so 150 copper reads as 1.5 gold rather than being rounded away.
 */
export function priceInCoins(price: number): { amount: number; unit: CoinUnit } {
  if (price >= 100) return { amount: price / 100, unit: 'gold' };
  if (price >= 10) return { amount: price / 10, unit: 'silver' };
  return { amount: price, unit: 'copper' };
}

/** The catalogue's cost column: always in gold. */
export function costInGold(price: number | undefined): number | undefined {
  return typeof price === 'number' && Number.isFinite(price) ? price / 100 : undefined;
}
