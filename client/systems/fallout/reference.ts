import type { NamedEntry, ReferenceTable, ShortNamedEntry } from '../reference';
import data from './reference.json';

export interface FalloutReference {
  readonly origins: ReferenceTable<NamedEntry>;
  readonly abilities: ReferenceTable<ShortNamedEntry>;
  readonly skills: ReferenceTable<NamedEntry>;
}

export const falloutReference: FalloutReference = data;

/** Attribute keys in the reference order. */
export const falloutAttributeKeys = ['str', 'per', 'end', 'cha', 'int', 'agi', 'lck'] as const;
