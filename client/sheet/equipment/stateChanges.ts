import type { ItemStates } from './types';

const countIn = (states: ItemStates, state: string) => {
  const value = states[state];
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
};

export { countIn };

/** The states after moving `amount` copies from one state to another; undefined when not possible. */
export function moveCopies(
  states: ItemStates,
  from: string,
  to: string,
  amount: number,
): ItemStates | undefined {
  const available = countIn(states, from);
  if (!Number.isInteger(amount) || amount < 1 || amount > available || from === to) return undefined;
  return { ...states, [from]: available - amount, [to]: countIn(states, to) + amount };
}

/** The states with one state emptied. */
export function emptyState(states: ItemStates, state: string): ItemStates {
  return { ...states, [state]: 0 };
}

/** Whether no state holds a copy any more. */
export function holdsNothing(states: ItemStates): boolean {
  return Object.keys(states).every((state) => countIn(states, state) <= 0);
}
