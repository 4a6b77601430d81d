import type { ItemRecord } from './types';

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** What the character carries: every copy except those left in storage, times its weight. */
export function carriedWeight(items: readonly ItemRecord[]): number {
  let total = 0;
  for (const item of items) {
    const states = item.states ?? {};
    const copies = Object.values(states).reduce<number>((sum, value) => sum + count(value), 0);
    total += (copies - count(states.storage)) * count(item.data?.weight);
  }
  // Weights such as 0.1 add up with binary noise; two decimals are all a sheet shows.
  return Math.round(total * 100) / 100;
}
