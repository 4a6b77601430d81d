import type { CatalogueItem } from './types';

export const minimumSearchLength = 3;

export function sortByName<T extends { readonly name: string }>(items: readonly T[]): T[] {
  return [...items].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

export function isSearching(search: string): boolean {
  return search.length >= minimumSearchLength;
}

/** Every item while the search is short; else those whose name or original name holds it, ignoring case. */
export function matchingItems(items: readonly CatalogueItem[], search: string): readonly CatalogueItem[] {
  if (!isSearching(search)) return items;
  const needle = search.toLowerCase();
  return items.filter(
    (item) =>
      item.name.toLowerCase().includes(needle) ||
      (typeof item.original_name === 'string' && item.original_name.toLowerCase().includes(needle)),
  );
}
