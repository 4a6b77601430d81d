import { createEffect, createSignal } from 'solid-js';

/**
 * The filter tab of a list. A filter whose last entry is gone would leave an empty list behind
 * a missing tab, so it falls back to the first key ("all") then.
 */
export function createListFilter(keys: () => readonly string[], all: string) {
  const [filter, setFilter] = createSignal(all);
  createEffect(() => {
    if (!keys().includes(filter())) setFilter(all);
  });
  return [filter, setFilter] as const;
}
