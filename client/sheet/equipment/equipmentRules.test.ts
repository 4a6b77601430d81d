import { describe, expect, it } from 'vitest';
import { matchingItems, sortByName } from './catalogue';
import { costInGold, priceInCoins } from './prices';
import { emptyState, holdsNothing, moveCopies } from './stateChanges';
import type { CatalogueItem, ItemRecord } from './types';
import { carriedWeight } from './weight';

describe('prices', () => {
  it.each([
    [150, 1.5, 'gold'],
    [100, 1, 'gold'],
    [99, 9.9, 'silver'],
    [10, 1, 'silver'],
    [9, 9, 'copper'],
    [0, 0, 'copper'],
  ] as const)('%i copper reads as %s %s', (price, amount, unit) => {
    expect(priceInCoins(price)).toEqual({ amount, unit });
  });

  it('shows the cost column in gold and leaves a missing price blank', () => {
    expect(costInGold(150)).toBe(1.5);
    expect(costInGold(undefined)).toBeUndefined();
  });
});

const item = (states: Record<string, number>, weight?: number): ItemRecord => ({
  id: 1,
  item_id: 1,
  name: 'Rope',
  kind: 'item',
  states,
  data: weight === undefined ? {} : { weight },
});

describe('carried weight', () => {
  it('counts every state but storage and tolerates records without weight', () => {
    const items = [
      item({ hands: 1, equipment: 2, backpack: 1, storage: 5 }, 3),
      item({ backpack: 3 }, 0.1),
      item({ hands: 2 }),
    ];
    expect(carriedWeight(items)).toBe(12.3);
  });
});

describe('state changes', () => {
  it('moves within the copies of the source state only', () => {
    const states = { hands: 0, backpack: 3 };
    expect(moveCopies(states, 'backpack', 'hands', 2)).toEqual({ hands: 2, backpack: 1 });
    expect(moveCopies(states, 'backpack', 'storage', 3)).toEqual({ hands: 0, backpack: 0, storage: 3 });
    for (const amount of [0, -1, 4, 1.5, Number.NaN]) {
      expect(moveCopies(states, 'backpack', 'hands', amount)).toBeUndefined();
    }
  });

  it('empties one state and tells when nothing is left', () => {
    const rest = emptyState({ hands: 1, backpack: 2 }, 'hands');
    expect(rest).toEqual({ hands: 0, backpack: 2 });
    expect(holdsNothing(rest)).toBe(false);
    expect(holdsNothing(emptyState(rest, 'backpack'))).toBe(true);
  });
});

describe('catalogue search', () => {
  const catalogue: CatalogueItem[] = sortByName([
    { id: 1, name: 'Rope', kind: 'item' },
    { id: 2, name: 'Длинный меч', original_name: 'Longsword', kind: 'weapon' },
    { id: 3, name: 'Arrows', kind: 'ammo' },
  ]);

  it('sorts by name and lists everything below three characters', () => {
    expect(catalogue.map((entry) => entry.id)).toEqual([3, 1, 2]);
    expect(matchingItems(catalogue, 'zz')).toHaveLength(3);
  });

  it('matches the name or the original name, ignoring case', () => {
    expect(matchingItems(catalogue, 'ROP').map((entry) => entry.id)).toEqual([1]);
    expect(matchingItems(catalogue, 'longs').map((entry) => entry.id)).toEqual([2]);
    expect(matchingItems(catalogue, 'МЕЧ').map((entry) => entry.id)).toEqual([2]);
  });
});
