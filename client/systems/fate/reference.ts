import type { NamedEntry, ReferenceTable } from '../reference';
import data from './reference.json';

export interface FateReference {
  /** The 18 skills of the core list, in the order the editor lists them. */
  readonly skills: ReferenceTable<NamedEntry>;
}

export const fateReference: FateReference = data;

/** The adjective ladder from the top rung down. */
export const ladder = [5, 4, 3, 2, 1] as const;

/** A rating after one press of its marker: unrated → 1 → … → 5 → 0 → 1 … */
export const nextRating = (rating: number | undefined) => ((rating ?? 0) >= 5 ? 0 : (rating ?? 0) + 1);

/** The box's bit flipped in a track's value (box i counted from 0). */
export const flippedBox = (value: number | undefined, box: number) => (value ?? 0) ^ (1 << box);
