import type { ReferenceEntry } from '../i18n/localized';
import type { Dnd2024Species } from '../systems/dnd/reference';
import type { HomebrewEntry } from '../systems/homebrew';
import { type ReferenceTable, referenceName } from '../systems/reference';
import type { CharacterRecord } from './character';
import type { SummaryTables } from './summaryTables';

export interface SummaryLines {
  /** Empty for the systems that show no level. */
  readonly first: string;
  readonly second: string;
}

export interface SummaryContext {
  readonly locale: string;
  /** The word before the level ("Level"). */
  readonly levelWord: string;
  /** D&D 2024 species with the user's homebrew species laid over them. */
  readonly dnd2024Species: ReferenceTable<Dnd2024Species | HomebrewEntry<Dnd2024Species>>;
  /** The systems' tables loaded so far; a key of a system not among them shows as it is. */
  readonly tables: SummaryTables;
}

const separator = ' * ';

const text = (value: unknown): string | undefined =>
  typeof value === 'string' && value !== '' ? value : undefined;

/** The key's name, or the key itself when this client's table does not know it. */
function nameOf(table: ReferenceTable | undefined, key: string, locale: string): string {
  return referenceName(table, key, locale) || key;
}

/** A child's name (subrace, legacy) when the character has one that names something, else the parent's. */
function originName<Entry extends ReferenceEntry>(
  table: ReferenceTable<Entry> | undefined,
  childrenOf: (entry: Entry) => ReferenceTable | undefined,
  parentKey: unknown,
  childKey: unknown,
  locale: string,
): string | undefined {
  const parent = text(parentKey);
  const child = text(childKey);
  if (parent === undefined) return undefined;
  if (child !== undefined) {
    const entry = table && Object.hasOwn(table, parent) ? table[parent] : undefined;
    const children = entry ? childrenOf(entry) : undefined;
    const name = referenceName(children, child, locale);
    if (name) return name;
    if (!children || !Object.hasOwn(children, child)) return child;
  }
  return nameOf(table, parent, locale);
}

function classNames(table: ReferenceTable | undefined, classes: unknown, locale: string): string {
  if (typeof classes !== 'object' || classes === null || Array.isArray(classes)) return '';
  return Object.keys(classes)
    .map((key) => nameOf(table, key, locale))
    .join(separator);
}

/** The service's own display names: listed ones, or the keys of a map. */
function serviceNames(value: unknown): string {
  if (Array.isArray(value)) return value.filter((item) => text(item)).join(separator);
  if (typeof value === 'object' && value !== null) return Object.keys(value).join(separator);
  return '';
}

function firstLine(context: SummaryContext, level: unknown, origin: string | undefined): string {
  const levelText = typeof level === 'number' || typeof level === 'string' ? ` ${level}` : '';
  const head = `${context.levelWord}${levelText}`;
  return origin ? `${head} | ${origin}` : head;
}

/** The two lines under a character's name in the list. */
export function summaryLines(character: CharacterRecord, context: SummaryContext): SummaryLines {
  const { locale, tables } = context;
  const line = (origin?: string, second = '') => ({
    first: firstLine(context, character.level, origin),
    second,
  });
  switch (character.provider) {
    case 'dnd5':
      return line(
        originName(tables.dnd5?.races, (race) => race.subraces, character.race, character.subrace, locale),
        classNames(tables.dnd5?.classes, character.classes, locale),
      );
    case 'dnd2024':
      return line(
        originName(
          context.dnd2024Species,
          (species) => species.legacies,
          character.species,
          character.legacy,
          locale,
        ),
        classNames(tables.dnd2024?.classes, character.classes, locale),
      );
    case 'pathfinder2':
      return line(
        originName(
          tables.pathfinder2?.races,
          (race) => race.subraces,
          character.race,
          character.subrace,
          locale,
        ),
        classNames(tables.pathfinder2?.classes, character.classes, locale),
      );
    case 'daggerheart': {
      const names = (character.names ?? {}) as Record<string, unknown>;
      return line(text(names.ancestry_name), serviceNames(names.subclass_names));
    }
    case 'fallout': {
      const origin = text(character.origin);
      return line(origin && nameOf(tables.fallout?.origins, origin, locale));
    }
    case 'cosmere':
      return line();
    case 'dc20': {
      const ancestries = Array.isArray(character.ancestries)
        ? character.ancestries.filter((key): key is string => text(key) !== undefined)
        : [];
      const mainClass = text(character.main_class);
      return line(
        ancestries.map((key) => nameOf(tables.dc20?.ancestries, key, locale)).join(separator),
        mainClass ? nameOf(tables.dc20?.classes, mainClass, locale) : '',
      );
    }
    default:
      // Fate, Call of Cthulhu and any system this client does not know yet show no level.
      return { first: '', second: '' };
  }
}
