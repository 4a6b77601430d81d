import { createEffect, createMemo, on } from 'solid-js';

/**
 * Runs `change` when `key` yields another value: at once, and again on every real change.
 * A merge or a reload hands the blocks a new record object for the same character; `on` alone
 * would fire for that too and throw away what the user had chosen, so the key is compared first.
 */
export function onKeyChange<T>(key: () => T, change: (value: T) => void, options: { defer?: boolean } = {}) {
  const value = createMemo(key);
  createEffect(on(value, change, { defer: options.defer ?? false }));
}

/** The character's id as text, so that 7 and "7" are the same character. */
export const idKey = (character: () => { id: unknown }) => () => String(character().id);
