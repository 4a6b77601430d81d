import type { LocalizedText, ReferenceEntry } from '../../i18n/localized';
import type { ConditionEntry, NamedEntry, ReferenceTable } from '../reference';
import data from './reference.json';

export type Pathfinder2AbilityKey = 'str' | 'dex' | 'con' | 'int' | 'wis' | 'cha';

export interface Pathfinder2Race extends ReferenceEntry {
  readonly subraces: ReferenceTable<NamedEntry>;
}

export interface Pathfinder2Subclass extends ReferenceEntry {
  /** Offered before the class's own options when this subclass is chosen. */
  readonly main_ability_options?: readonly Pathfinder2AbilityKey[];
}

export interface Pathfinder2Class extends ReferenceEntry {
  /** The first option is the default main ability. */
  readonly main_ability_options: readonly Pathfinder2AbilityKey[];
  /** What this class calls its subclass ("Muse", "Racket" ...); absent with no subclasses. */
  readonly subclass_title?: LocalizedText;
  readonly subclasses?: ReferenceTable<Pathfinder2Subclass>;
}

export interface Pathfinder2Reference {
  readonly races: ReferenceTable<Pathfinder2Race>;
  readonly classes: ReferenceTable<Pathfinder2Class>;
  readonly backgrounds: ReferenceTable<NamedEntry>;
  readonly abilities: ReferenceTable<NamedEntry>;
  readonly skills: ReferenceTable<NamedEntry>;
  readonly weaponSkills: ReferenceTable<NamedEntry>;
  readonly armorSkills: ReferenceTable<NamedEntry>;
  readonly savingThrows: ReferenceTable<NamedEntry>;
  readonly conditions: ReferenceTable<ConditionEntry>;
  /** Names in English, Russian and Spanish. */
  readonly languages: ReferenceTable<NamedEntry & { readonly name: LocalizedText & { readonly es: string } }>;
  readonly spellLists: ReferenceTable<NamedEntry>;
  readonly weaponGroups: ReferenceTable<NamedEntry>;
}

// JSON types the ability lists as plain strings; the unit tests hold them to the ability keys.
export const pathfinder2Reference: Pathfinder2Reference = data as Pathfinder2Reference;
