import type { LocalizedText, ReferenceEntry } from '../../i18n/localized';
import type { ConditionEntry, NamedEntry, ReferenceTable, ShortNamedEntry } from '../reference';
import dnd5Data from './reference/dnd5.json';
import dnd2024Data from './reference/dnd2024.json';

export interface Dnd5Race extends ReferenceEntry {
  /** Empty for races without subraces. */
  readonly subraces: ReferenceTable<NamedEntry>;
}

export interface DndClass extends ReferenceEntry {
  readonly subclasses: ReferenceTable<NamedEntry>;
}

export interface Dnd5Reference {
  readonly races: ReferenceTable<Dnd5Race>;
  readonly classes: ReferenceTable<DndClass>;
}

/** Size keys; their names live in the locale dictionary, not in the table. */
export type Dnd2024Size = 'small' | 'medium' | 'large';

export interface Dnd2024Species extends ReferenceEntry {
  /** Empty for species without legacies. */
  readonly legacies: ReferenceTable<NamedEntry>;
  /** The first size is the one a new character starts with. */
  readonly sizes: readonly Dnd2024Size[];
}

/** Both D&D sheets take these tables from here, dnd5 characters included. */
export interface Dnd2024Reference {
  readonly species: ReferenceTable<Dnd2024Species>;
  readonly backgrounds: ReferenceTable<NamedEntry>;
  readonly classes: ReferenceTable<DndClass>;
  readonly feats: { readonly fighting: ReferenceTable<NamedEntry> };
  readonly abilities: ReferenceTable<ShortNamedEntry>;
  readonly skills: ReferenceTable<NamedEntry>;
  readonly beastforms: ReferenceTable<NamedEntry>;
  readonly conditions: ReferenceTable<ConditionEntry>;
  readonly weaponMasteries: ReferenceTable<NamedEntry>;
  /** Names in English, Russian and Spanish. */
  readonly languages: ReferenceTable<NamedEntry & { readonly name: LocalizedText & { readonly es: string } }>;
  /** Names in English, Russian and Spanish. */
  readonly alignments: ReferenceTable<
    NamedEntry & { readonly name: LocalizedText & { readonly es: string } }
  >;
}

export const dnd5Reference: Dnd5Reference = dnd5Data;

// JSON types its size lists as plain strings; the unit tests hold them to the size keys.
export const dnd2024Reference: Dnd2024Reference = dnd2024Data as Dnd2024Reference;
