import { jsonRequestOptions, serviceRequest } from '../../../core/api';

type Token = string | null | undefined;

export const lootTypes = ['item', 'consumables'] as const;
export type LootType = (typeof lootTypes)[number];

export const rarities = ['common', 'uncommon', 'rare', 'legendary'] as const;
export type Rarity = (typeof rarities)[number];

/** How many dice each rarity may roll on the table; the first is its default. */
export const rarityDice: Readonly<Record<Rarity, readonly [number, number]>> = {
  common: [1, 2],
  uncommon: [2, 3],
  rare: [3, 4],
  legendary: [4, 5],
};

/** The rarity only chooses the dice: the service reads the table and the number of dice. */
export function rollLoot(token: Token, type: LootType, dices: number) {
  const query = new URLSearchParams({ type, dices: String(dices) });
  return serviceRequest(`/frontend/daggerheart/loots.json?${query}`, jsonRequestOptions('POST', token, {}));
}
