import type { NamedEntry, ReferenceTable, ShortNamedEntry } from '../reference';
import data from './reference.json';

export interface CosmereReference {
  /** The attributes, in the order the sheet groups skills by. */
  readonly abilities: ReferenceTable<ShortNamedEntry>;
  /** Note the key `persuation`: it is the service's spelling. */
  readonly skills: ReferenceTable<NamedEntry>;
  readonly ancestries: ReferenceTable<NamedEntry>;
  readonly cultures: ReferenceTable<NamedEntry>;
  /** The heroic paths. */
  readonly paths: ReferenceTable<NamedEntry>;
  readonly radiant_paths: ReferenceTable<NamedEntry>;
  readonly surges: ReferenceTable<NamedEntry>;
}

export const cosmereReference: CosmereReference = data;
