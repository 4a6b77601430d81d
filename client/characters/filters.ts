import type { CharacterRecord } from './character';
import { filterOrder } from './providers';

export const allFilter = 'allFilter';

/** "All" and then each system that has a character in the list, in the fixed filter order. */
export function filterKeys(characters: readonly CharacterRecord[]): string[] {
  const present = new Set(characters.map((character) => character.provider));
  return [allFilter, ...filterOrder.filter((provider) => present.has(provider))];
}

export function passesFilter(character: CharacterRecord, filter: string): boolean {
  return filter === allFilter || character.provider === filter;
}
