import type { LocalizedText, ReferenceEntry } from '../../i18n/localized';
import type { ConditionEntry, NamedEntry, ReferenceTable, ShortNamedEntry } from '../reference';
import data from './reference.json';

export type DaggerheartTraitKey = 'agi' | 'str' | 'fin' | 'ins' | 'pre' | 'know';
export type DaggerheartMechanic = 'beastform' | 'companion';

export interface DaggerheartHeritageFeature {
  readonly slug: string;
  readonly name: LocalizedText;
}

export interface DaggerheartHeritage extends ReferenceEntry {
  /**
   * Main feature, then secondary feature, as a mixed ancestry offers them: two for every
   * built-in heritage, while homebrew ones may bring fewer.
   */
  readonly features: readonly DaggerheartHeritageFeature[];
}

export interface DaggerheartSubclass extends ReferenceEntry {
  /** Trait used for spellcasting, or null for a subclass that casts nothing. */
  readonly spellcast: DaggerheartTraitKey | null;
  readonly mechanics: readonly DaggerheartMechanic[];
}

export interface DaggerheartClass extends ReferenceEntry {
  /** The class's two domain keys, in order. */
  readonly domains: readonly string[];
  readonly subclasses: ReferenceTable<DaggerheartSubclass>;
}

export interface DaggerheartStance extends ReferenceEntry {
  readonly tier: number;
  /** Character values the stance shifts while it is active. */
  readonly modifier?: Readonly<Record<string, number>>;
  readonly feature: LocalizedText;
}

/** The tables in the order the service documents them; whole-table blocks follow each table's order. */
export interface DaggerheartReference {
  readonly heritages: ReferenceTable<DaggerheartHeritage>;
  readonly communities: ReferenceTable<NamedEntry>;
  readonly classes: ReferenceTable<DaggerheartClass>;
  readonly domains: ReferenceTable<NamedEntry>;
  readonly stances: ReferenceTable<DaggerheartStance>;
  readonly traits: ReferenceTable<ShortNamedEntry>;
  /** Two keys hold a space ("very close", "very far"). */
  readonly ranges: ReferenceTable<ShortNamedEntry>;
  readonly damageTypes: ReferenceTable<NamedEntry>;
  readonly mechanics: ReferenceTable<NamedEntry>;
  readonly conditions: ReferenceTable<ConditionEntry>;
}

// JSON types trait keys and mechanics as plain strings; the unit tests hold them to these types.
export const daggerheartReference: DaggerheartReference = data as DaggerheartReference;
