import type { ReferenceEntry } from '../../i18n/localized';
import type { NamedEntry, ReferenceTable } from '../reference';
import data from './reference.json';

export interface Dc20Class extends ReferenceEntry {
  readonly subclasses: ReferenceTable<NamedEntry>;
}

export interface Dc20Reference {
  readonly sizes: ReferenceTable<NamedEntry>;
  readonly ancestries: ReferenceTable<NamedEntry>;
  readonly classes: ReferenceTable<Dc20Class>;
  readonly spell_lists: ReferenceTable<NamedEntry>;
  readonly schools: ReferenceTable<NamedEntry>;
  /** The attributes. */
  readonly abilities: ReferenceTable<NamedEntry>;
  readonly combatExpertise: ReferenceTable<NamedEntry>;
  readonly skills: ReferenceTable<NamedEntry>;
  readonly trades: ReferenceTable<NamedEntry>;
  readonly damages: ReferenceTable<NamedEntry>;
  readonly damageGroups: ReferenceTable<NamedEntry>;
}

export const dc20Reference: Dc20Reference = data;
