import { isObject, numberOf, objectsOf, stringsOf, textOf } from '../../../sheet/record';

export type Edition = 'dnd5' | 'dnd2024';
export type SpellId = string | number;

/** What a D&D 2024 catalogue spell says about itself; D&D 5 catalogues carry none of it. */
export interface SpellDetails {
  ritual: boolean;
  concentration: boolean;
  time: string;
  range: string;
  duration: string;
  components: string;
  hit: boolean;
  dc: string;
  effects: string[];
  damageUp: boolean;
  /** Per-spell values that beat the spell class's. */
  attackBonus?: number;
  saveDc?: number;
}

export interface CatalogueSpell {
  id: SpellId;
  name: string;
  level: number;
  classes: string[];
  details?: SpellDetails;
}

/** A spell the character knows, either learned (a record of its own) or granted by a feature. */
export interface KnownSpell {
  id: SpellId;
  catalogueId: SpellId;
  slug: string;
  name: string;
  level: number;
  ready: boolean;
  preparedBy: string | null;
  notes: string;
  spellAbility: string | null;
  /** Granted by a feature (`formatted_static_spells`): never prepared, forgotten or annotated. */
  granted: boolean;
  /** Granted spells only: uses per day, the level cast at, their own attack and DC. */
  data?: Record<string, unknown>;
  details?: SpellDetails;
}

const idOf = (value: unknown): SpellId => (typeof value === 'number' ? value : textOf(value));
const optionalNumber = (value: unknown) => (typeof value === 'number' ? value : undefined);
const nullableText = (value: unknown) => (typeof value === 'string' && value !== '' ? value : null);

export function detailsOf(spell: Record<string, unknown>): SpellDetails {
  const data = isObject(spell.data) ? spell.data : {};
  return {
    ritual: spell.ritual === true,
    concentration: spell.concentration === true,
    time: textOf(spell.time),
    range: textOf(spell.range),
    duration: textOf(spell.duration),
    components: textOf(spell.components),
    hit: spell.hit === true,
    dc: textOf(spell.dc),
    effects: stringsOf(spell.effects),
    damageUp: spell.damage_up === true,
    attackBonus: optionalNumber(data.attack_bonus),
    saveDc: optionalNumber(data.save_dc),
  };
}

export function catalogueOf(value: unknown, edition: Edition): CatalogueSpell[] {
  return objectsOf(value).map((spell) =>
    edition === 'dnd5'
      ? {
          id: idOf(spell.id),
          name: textOf(spell.name),
          level: numberOf(spell.level),
          classes: stringsOf(spell.available_for),
        }
      : {
          id: idOf(spell.id),
          name: textOf(spell.title),
          level: numberOf(spell.level),
          classes: stringsOf(spell.origin_values),
          details: detailsOf(spell),
        },
  );
}

/** The catalogue of the two D&D 2024 requests (own and homebrew), by title. */
export function joinedCatalogue(lists: readonly CatalogueSpell[][]): CatalogueSpell[] {
  return lists.flat().sort((a, b) => a.name.localeCompare(b.name));
}

/** A character spell record, or a granted one (`formatted_static_spells`). */
export function knownSpellOf(
  record: Record<string, unknown>,
  edition: Edition,
  granted: boolean,
): KnownSpell {
  const common = {
    id: idOf(record.id),
    slug: textOf(record.slug),
    ready: record.ready_to_use === true,
    preparedBy: nullableText(record.prepared_by),
    notes: textOf(record.notes),
    spellAbility: nullableText(record.spell_ability),
    granted,
    data: granted && isObject(record.data) ? record.data : undefined,
  };
  if (edition === 'dnd5') {
    return {
      ...common,
      catalogueId: granted ? idOf(record.id) : idOf(record.spell_id),
      name: textOf(record.name),
      level: numberOf(record.level),
    };
  }
  const spell = isObject(record.spell) ? record.spell : {};
  return {
    ...common,
    catalogueId: idOf(record.feat_id),
    name: textOf(spell.title) || textOf(record.name),
    level: numberOf(spell.level),
    details: detailsOf(spell),
  };
}

export function knownSpellsOf(value: unknown, edition: Edition, granted = false): KnownSpell[] {
  return objectsOf(value).map((record) => knownSpellOf(record, edition, granted));
}

export const preparingClasses: Readonly<Record<Edition, readonly string[]>> = {
  dnd5: ['cleric', 'druid', 'paladin', 'artificer', 'wizard'],
  dnd2024: ['bard', 'ranger', 'sorcerer', 'warlock', 'cleric', 'druid', 'paladin', 'artificer', 'wizard'],
};

/** The active spell class: a class key, "static" for granted spells, or null for every class. */
export type ActiveClass = string | null;

export interface SpellView {
  spells: readonly KnownSpell[];
  granted: readonly KnownSpell[];
  /** Keys of `static_spells`: learned spells that a feature grants as well. */
  grantedSlugs: readonly string[];
  active: ActiveClass;
  onlyPrepared: boolean;
}

export function sameSpellId(a: SpellId, b: SpellId): boolean {
  return String(a) === String(b);
}

/** Catalogue ids the character knows, granted spells included. */
export function learnedIds(view: Pick<SpellView, 'spells' | 'granted'>): SpellId[] {
  return [...view.spells, ...view.granted].map((spell) => spell.catalogueId);
}

export function shownKnownSpells(view: SpellView): KnownSpell[] {
  if (view.active === 'static') return [...view.granted];
  const ofClass = view.spells.filter((spell) => view.active === null || spell.preparedBy === view.active);
  const shown = ofClass.filter((spell) =>
    view.onlyPrepared ? spell.ready : !view.grantedSlugs.includes(spell.slug),
  );
  return view.active === null ? [...shown, ...view.granted] : shown;
}

export function shownCatalogue(
  catalogue: readonly CatalogueSpell[],
  availableLevel: number,
  active: ActiveClass,
  onlyAvailable: boolean,
): CatalogueSpell[] {
  return catalogue.filter(
    (spell) =>
      spell.level <= availableLevel &&
      (!onlyAvailable || (active !== null && spell.classes.includes(active))),
  );
}

export function classChoices(
  spellClasses: readonly string[],
  hasGranted: boolean,
  learning: boolean,
): string[] {
  return hasGranted && !learning ? [...spellClasses, 'static'] : [...spellClasses];
}

export function preparingAllowed(edition: Edition, active: ActiveClass): boolean {
  return active !== null && preparingClasses[edition].includes(active);
}

/**
 * `max_level` of the catalogue request: the highest slot level, 3 without slots. Pact slots and
 * Mystic Arcanum are counted apart from `spells_slots`, so the record's `available_spell_level`
 * (which includes them) raises it too.
 */
export function catalogueMaxLevel(slots: Record<string, number>, availableLevel = 0): number {
  const levels = Object.keys(slots)
    .map(Number)
    .filter((level) => Number.isInteger(level));
  if (availableLevel > 0) levels.push(availableLevel);
  return levels.length === 0 ? 3 : Math.max(...levels);
}

/** The spent-slot counts after one more (or one fewer) spent slot of the level. */
export function changedSlots(
  spent: Record<string, number>,
  level: number,
  spend: boolean,
): Record<string, number> {
  const current = spent[String(level)] ?? 0;
  return { ...spent, [String(level)]: spend ? (current > 0 ? current + 1 : 1) : current - 1 };
}
