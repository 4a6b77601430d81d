import type { ReferenceEntry } from '../i18n/localized';
import { dc20Reference } from '../systems/dc20/reference';
import { type Dnd2024Species, dnd5Reference, dnd2024Reference } from '../systems/dnd/reference';
import type { HomebrewEntry } from '../systems/homebrew';
import { falloutReference } from '../systems/other/fallout/reference';
import { pathfinder2Reference } from '../systems/pathfinder2/reference';
import { type ReferenceTable, referenceName } from '../systems/reference';
import type { CharacterRecord } from './character';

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
  table: ReferenceTable<Entry>,
  childrenOf: (entry: Entry) => ReferenceTable | undefined,
  parentKey: unknown,
  childKey: unknown,
  locale: string,
): string | undefined {
  const parent = text(parentKey);
  const child = text(childKey);
  if (parent === undefined) return undefined;
  if (child !== undefined) {
    const entry = Object.hasOwn(table, parent) ? table[parent] : undefined;
    const children = entry ? childrenOf(entry) : undefined;
    const name = referenceName(children, child, locale);
    if (name) return name;
    if (!children || !Object.hasOwn(children, child)) return child;
  }
  return nameOf(table, parent, locale);
}

function classNames(table: ReferenceTable, classes: unknown, locale: string): string {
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
  const { locale } = context;
  const line = (origin?: string, second = '') => ({
    first: firstLine(context, character.level, origin),
    second,
  });
  switch (character.provider) {
    case 'dnd5':
      return line(
        originName(dnd5Reference.races, (race) => race.subraces, character.race, character.subrace, locale),
        classNames(dnd5Reference.classes, character.classes, locale),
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
        classNames(dnd2024Reference.classes, character.classes, locale),
      );
    case 'pathfinder2':
      return line(
        originName(
          pathfinder2Reference.races,
          (race) => race.subraces,
          character.race,
          character.subrace,
          locale,
        ),
        classNames(pathfinder2Reference.classes, character.classes, locale),
      );
    case 'daggerheart': {
      const names = (character.names ?? {}) as Record<string, unknown>;
      return line(text(names.ancestry_name), serviceNames(names.subclass_names));
    }
    case 'fallout': {
      const origin = text(character.origin);
      return line(origin && nameOf(falloutReference.origins, origin, locale));
    }
    case 'cosmere':
      return line();
    case 'dc20': {
      const ancestries = Array.isArray(character.ancestries)
        ? character.ancestries.filter((key): key is string => text(key) !== undefined)
        : [];
      const mainClass = text(character.main_class);
      return line(
        ancestries.map((key) => nameOf(dc20Reference.ancestries, key, locale)).join(separator),
        mainClass ? nameOf(dc20Reference.classes, mainClass, locale) : '',
      );
    }
    default:
      // Fate, Call of Cthulhu and any system this client does not know yet show no level.
      return { first: '', second: '' };
  }
}
