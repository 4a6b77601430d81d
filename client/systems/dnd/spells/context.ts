import type { DiceOperations } from '../../../dice/roller';
import type { ActiveClass, CatalogueSpell, Edition, KnownSpell, SpellId } from './model';
import type { SpellTexts } from './texts';

/** What the spell lists share with the tab that owns the state. */
export interface SpellsContext {
  edition: Edition;
  texts: SpellTexts;
  locale: string;
  characterLevel: number;
  active: ActiveClass;
  onlyPrepared: boolean;
  preparing: boolean;
  /** The active spell class's numbers, when a class is active. */
  classAttack?: number;
  classSaveDc?: number;
  proficiencyBonus: number;
  modifiers: Record<string, number>;
  dice: DiceOperations;
  className: (key: string) => string;
  isGranted: (spell: KnownSpell) => boolean;
  isLearned: (id: SpellId) => boolean;
  knownFor: (id: SpellId) => KnownSpell | undefined;
  description: (id: SpellId) => string | undefined;
  expanded: (id: SpellId) => boolean;
  toggleDescription: (id: SpellId, damageUp: boolean) => void;
  prepare: (spell: KnownSpell, ready: boolean) => void;
  openNote: (spell: KnownSpell) => void;
  learn: (spell: CatalogueSpell) => void;
  forget: (spell: CatalogueSpell) => void;
}

/** Section heading: "Cantrips", or "2 level". */
export function levelHeading(level: number, texts: SpellTexts): string {
  return level === 0 ? texts.cantrips : `${level} ${texts.level}`;
}
