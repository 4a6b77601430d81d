import { localized } from '../../../i18n/localized';
import { isObject, numberOf, numbersOf, objectsOf, stringsOf, textOf } from '../../../sheet/record';

export type SpellBook = 'default' | 'additional' | 'focus' | 'innate';
export const spellBooks: readonly SpellBook[] = ['default', 'additional', 'focus', 'innate'];

/** The service may send a text already localized or the record of all its locales. */
export function localText(value: unknown, locale: string): string {
  if (typeof value === 'string') return value;
  if (isObject(value) && typeof value.en === 'string') {
    return localized(value as { en: string; [key: string]: string | undefined }, locale);
  }
  return '';
}

export interface Enhancement {
  name: string;
  description: string;
  time: string;
  concentrate: boolean;
}

export interface CatalogueSpell {
  id: string;
  title: string;
  originalTitle: string;
  traditions: string[];
  tags: string[];
  focusFor: string | null;
  price: Record<string, number>;
  description: string;
  rank: number;
  range: string;
  duration: string;
  defense: string;
  sustained: boolean;
  enhancements: Enhancement[];
}

export interface RankUse {
  selected: number;
  used: number;
}

export interface CharacterSpell {
  id: string;
  kind: SpellBook;
  preparedBy: string | null;
  ready: boolean;
  /** Rank → what is prepared there; only numeric keys, so `signature` never reads as a rank. */
  value: Record<string, RankUse>;
  signature: boolean;
  limit: number | null;
  spell: CatalogueSpell;
  /** Static (granted) spells carry their own numbers. */
  attack?: number;
  dc?: number;
  static: boolean;
}

const idText = (value: unknown) => (typeof value === 'number' ? String(value) : textOf(value));

export function catalogueSpellOf(record: Record<string, unknown>, locale: string): CatalogueSpell {
  const info = isObject(record.info) ? record.info : {};
  return {
    id: idText(record.id),
    title: localText(record.title, locale),
    originalTitle: localText(record.original_title, locale),
    traditions: stringsOf(record.origin_value),
    tags: (Array.isArray(record.origin_values) ? record.origin_values : [])
      .map((tag) => localText(tag, locale))
      .filter((tag) => tag !== ''),
    focusFor: typeof record.focus_for === 'string' && record.focus_for !== '' ? record.focus_for : null,
    price: numbersOf(record.price),
    description: localText(record.description, locale),
    rank: numberOf(info.level),
    range: textOf(info.range),
    duration: textOf(info.duration),
    defense: textOf(info.defense),
    sustained: info.sustained === true,
    enhancements: objectsOf(info.enhancements).map((entry) => ({
      name: localText(entry.name, locale),
      description: localText(entry.description, locale),
      time: textOf(entry.time),
      concentrate: entry.concentrate === true,
    })),
  };
}

/** Rank entries of a `value` map: `signature` and any other non-rank member stay out. */
export function rankUsesOf(value: unknown): Record<string, RankUse> {
  if (!isObject(value)) return {};
  const uses: Record<string, RankUse> = {};
  for (const [key, entry] of Object.entries(value)) {
    if (!/^\d+$/.test(key) || !isObject(entry)) continue;
    uses[String(Number(key))] = {
      selected: Math.max(0, numberOf(entry.selected_count)),
      used: Math.max(0, numberOf(entry.used_count)),
    };
  }
  return uses;
}

const bookOf = (value: unknown): SpellBook =>
  spellBooks.includes(value as SpellBook) ? (value as SpellBook) : 'default';

export function characterSpellOf(
  record: Record<string, unknown>,
  locale: string,
  isStatic = false,
): CharacterSpell {
  const value = isObject(record.value) ? record.value : {};
  return {
    id: idText(record.id),
    kind: isStatic ? 'innate' : bookOf(record.kind),
    preparedBy:
      typeof record.prepared_by === 'string' && record.prepared_by !== '' ? record.prepared_by : null,
    ready: record.ready_to_use === true,
    value: rankUsesOf(value),
    signature: value.signature === true,
    limit: typeof record.limit === 'number' ? record.limit : null,
    spell: catalogueSpellOf(isObject(record.spell) ? record.spell : {}, locale),
    attack: typeof record.spell_attack === 'number' ? record.spell_attack : undefined,
    dc: typeof record.spell_dc === 'number' ? record.spell_dc : undefined,
    static: isStatic,
  };
}

const byRankThenTitle = (locale: string) => (a: CatalogueSpell, b: CatalogueSpell) =>
  a.rank - b.rank || a.title.localeCompare(b.title, locale);

export function sortedCatalogue(spells: CatalogueSpell[], locale: string): CatalogueSpell[] {
  return [...spells].sort(byRankThenTitle(locale));
}

export function sortedCharacterSpells(spells: CharacterSpell[], locale: string): CharacterSpell[] {
  const order = byRankThenTitle(locale);
  return [...spells].sort((a, b) => order(a.spell, b.spell));
}

/** The spellcasting numbers of one class, as the service computes them. */
export interface SpellInfo {
  maxRank: number;
  attack: number;
  dc: number;
  onlyFocus: boolean;
  prepare: boolean;
  learn: boolean;
  cantripSlots: number;
  slots: Record<string, number>;
  cantripsAmount: number;
  spellsAmount: number;
  spellList: string | null;
  focusPoints: number;
}

/** Without a pool from the service a caster has the usual three focus points at most. */
export const defaultFocusPool = 3;

export function spellInfoOf(value: unknown): SpellInfo | undefined {
  if (!isObject(value)) return undefined;
  return {
    maxRank: numberOf(value.max_spell_level),
    attack: numberOf(value.spell_attack),
    dc: numberOf(value.spell_dc),
    onlyFocus: value.only_focus === true,
    prepare: value.prepare === true,
    learn: value.learn === true,
    cantripSlots: numberOf(value.cantrip_slots),
    slots: numbersOf(value.spells_slots),
    cantripsAmount: numberOf(value.cantrips_amount),
    spellsAmount: numberOf(value.spells_amount),
    spellList: typeof value.spell_list === 'string' && value.spell_list !== '' ? value.spell_list : null,
    focusPoints:
      typeof value.focus_points === 'number' && value.focus_points >= 0
        ? Math.floor(value.focus_points)
        : defaultFocusPool,
  };
}

/** Cantrips are heightened to half the character level, rounded up. */
export const cantripLevel = (characterLevel: number) => Math.max(1, Math.ceil(characterLevel / 2));

/** Innate spells use the character's own proficiency: trained, expert from level 12. */
export function innateAttack(characterLevel: number, charisma: number): number {
  return characterLevel + (characterLevel >= 12 ? 4 : 2) + charisma;
}

export const innateDc = (attack: number) => 10 + attack;

/** Rank keys of the slot table, numerically ascending. */
export function slotRanks(slots: Record<string, number>): number[] {
  return Object.keys(slots)
    .filter((key) => /^\d+$/.test(key))
    .map(Number)
    .sort((a, b) => a - b);
}

export const slotCount = (info: SpellInfo, rank: number) =>
  rank === 0 ? info.cantripSlots : (info.slots[String(rank)] ?? 0);

/** Whether one more `default` copy fits into the rank's slots. */
export function slotAvailable(
  info: SpellInfo,
  spells: readonly CharacterSpell[],
  shownClass: string | null,
  rank: number,
): boolean {
  const taken = spells
    .filter((spell) => spell.kind === 'default' && spell.preparedBy === shownClass)
    .reduce((sum, spell) => sum + (spell.value[String(rank)]?.selected ?? 0), 0);
  return taken < slotCount(info, rank);
}

/** Used marks are never more than the prepared copies, whatever the record says. */
export function usage(spell: CharacterSpell, rank: number): RankUse {
  const entry = spell.value[String(rank)] ?? { selected: 0, used: 0 };
  return { selected: entry.selected, used: Math.min(entry.used, entry.selected) };
}

/** The change a click on a usage mark sends, or nothing when the count would leave its bounds. */
export function usageChange(
  spell: CharacterSpell,
  rank: number,
  spend: boolean,
): { used_count: number; level: number } | undefined {
  const { selected, used } = usage(spell, rank);
  if (spend) return used < selected ? { used_count: used + 1, level: rank } : undefined;
  return used > 0 ? { used_count: used - 1, level: rank } : undefined;
}

/** The change of a "−" at rank k of prepare mode. */
export function unprepareChange(spell: CharacterSpell, rank: number) {
  const { selected, used } = usage(spell, rank);
  if (selected <= 0) return undefined;
  const count = selected - 1;
  return count === 0
    ? { ready_to_use: false, selected_count: 0, used_count: 0, level: rank }
    : { ready_to_use: true, selected_count: count, used_count: Math.min(used, count), level: rank };
}

export interface BookFilter {
  traditions: readonly string[];
  ranks: readonly number[];
  search: string;
}

/** Searches of two characters or fewer list everything: too short to mean a title. */
export const minimumSearch = 3;

export function bookSpells(
  catalogue: readonly CatalogueSpell[],
  book: SpellBook,
  focusClass: string,
  filter: BookFilter,
): CatalogueSpell[] {
  if (book === 'focus') return catalogue.filter((spell) => spell.focusFor === focusClass);
  const needle = filter.search.trim().toLocaleLowerCase();
  return catalogue.filter(
    (spell) =>
      spell.focusFor === null &&
      (filter.traditions.length === 0 || spell.traditions.some((key) => filter.traditions.includes(key))) &&
      (filter.ranks.length === 0 || filter.ranks.includes(spell.rank)) &&
      (needle.length < minimumSearch ||
        spell.title.toLocaleLowerCase().includes(needle) ||
        spell.originalTitle.toLocaleLowerCase().includes(needle)),
  );
}

/** Spent counts after one more (or one fewer) spent mark; never below 0. */
export function changedSpent(spent: Record<string, number>, key: string, spend: boolean) {
  const current = spent[key] ?? 0;
  return { ...spent, [key]: spend ? (current > 0 ? current + 1 : 1) : Math.max(0, current - 1) };
}

/** "2A", "1R": each action kind's count and the kind in capitals. */
export function priceText(price: Record<string, number>): string {
  return Object.entries(price)
    .map(([kind, count]) => `${count}${kind.toUpperCase()}`)
    .join(' ');
}

export interface RangeTexts {
  self: string;
  touch: string;
  ft: string;
  mile: string;
  instant: string;
  r: string;
  m: string;
  h: string;
  d: string;
}

/** "30,ft" → "30 ft"; unknown units are shown as sent. */
export function rangeText(range: string, texts: RangeTexts): string {
  if (range === '' || range === 'none') return '';
  if (range === 'self') return texts.self;
  if (range === 'touch') return texts.touch;
  const [amount, unit] = range.split(',');
  const units: Record<string, string> = { ft: texts.ft, mile: texts.mile };
  return unit === undefined ? range : `${amount} ${units[unit] ?? unit}`;
}

export function durationText(duration: string, texts: RangeTexts): string {
  if (duration === '') return '';
  if (duration === 'instant') return texts.instant;
  const [amount, unit] = duration.split(',');
  const units: Record<string, string> = { r: texts.r, m: texts.m, h: texts.h, d: texts.d };
  return unit === undefined ? duration : `${amount} ${units[unit] ?? unit}`;
}
