import type { LocalizedText, ReferenceEntry } from '../i18n/localized';
import type {
  DaggerheartClass,
  DaggerheartHeritage,
  DaggerheartHeritageFeature,
  DaggerheartMechanic,
  DaggerheartSubclass,
  DaggerheartTraitKey,
} from './daggerheart/reference';
import type { Dnd2024Size, Dnd2024Species } from './dnd/reference';
import type { NamedEntry, ReferenceTable } from './reference';

/** A user's own entry: its name is certain, the rest of a reference entry only where the author gave it. */
export type HomebrewEntry<Entry extends ReferenceEntry> = ReferenceEntry & Partial<Omit<Entry, 'name'>>;

/** Class key → that class's homebrew subclasses. */
export type SubclassesByClass<Entry extends ReferenceEntry> = Readonly<Record<string, ReferenceTable<Entry>>>;

export interface DaggerheartHomebrew {
  /** Ancestries, laid over the reference heritages. */
  readonly races: ReferenceTable<HomebrewEntry<DaggerheartHeritage>>;
  readonly communities: ReferenceTable<NamedEntry>;
  readonly classes: ReferenceTable<HomebrewEntry<DaggerheartClass>>;
  readonly subclasses: SubclassesByClass<HomebrewEntry<DaggerheartSubclass>>;
}

export interface Dnd2024Homebrew {
  /** Species, laid over the reference species. */
  readonly races: ReferenceTable<HomebrewEntry<Dnd2024Species>>;
  readonly backgrounds: ReferenceTable<NamedEntry>;
  readonly subclasses: SubclassesByClass<NamedEntry>;
}

/** The user's homebrew as the client uses it; a collection the service left out is empty. */
export interface Homebrew {
  readonly daggerheart: DaggerheartHomebrew;
  readonly dnd2024: Dnd2024Homebrew;
}

type SubclassOf<Class> = Class extends { readonly subclasses?: ReferenceTable<infer Sub> } ? Sub : never;

/**
 * The table offered to the user: the reference entries, then the homebrew entries written
 * over them. A homebrew entry keeps the place of the reference entry it replaces; the others
 * follow the reference entries in their own order. Neither input is changed.
 */
export function extendTable<Reference extends ReferenceEntry, Brew extends ReferenceEntry>(
  reference: ReferenceTable<Reference>,
  homebrew: ReferenceTable<Brew> | undefined,
): Record<string, Reference | Brew> {
  const table: Record<string, Reference | Brew> = {};
  for (const [key, entry] of Object.entries(reference)) put(table, key, entry);
  if (homebrew) for (const [key, entry] of Object.entries(homebrew)) put(table, key, entry);
  return table;
}

/**
 * The classes with each class's subclasses extended by the homebrew subclasses filed under
 * its key. Homebrew subclasses of a class that is not in `classes` have nowhere to go and are
 * left out; a class with none keeps its own subclasses.
 */
export function extendSubclasses<
  Class extends ReferenceEntry & { readonly subclasses?: ReferenceTable<ReferenceEntry> },
  Brew extends ReferenceEntry,
>(
  classes: ReferenceTable<Class>,
  homebrew: SubclassesByClass<Brew> | undefined,
): Record<string, Class & { readonly subclasses: ReferenceTable<SubclassOf<Class> | Brew> }> {
  type Extended = Class & { readonly subclasses: ReferenceTable<SubclassOf<Class> | Brew> };
  const table: Record<string, Extended> = {};
  for (const [key, entry] of Object.entries(classes)) {
    const own = (entry.subclasses ?? {}) as ReferenceTable<SubclassOf<Class>>;
    const brewed = homebrew && Object.hasOwn(homebrew, key) ? homebrew[key] : undefined;
    put(table, key, { ...entry, subclasses: extendTable(own, brewed) });
  }
  return table;
}

/**
 * Reads the reply of the homebrew list. The reply is the user's own content relayed by the
 * service, so nothing in it is trusted: a collection of the wrong shape counts as empty, an
 * entry without a usable name is left out, and a member of the wrong type is dropped from
 * its entry, so that no screen fails on a half-written homebrew. Only a successful reply is
 * read: after a failure a screen keeps what it offered before the list arrived.
 */
export function readHomebrew(reply: unknown): Homebrew {
  const root = asRecord(reply);
  const daggerheart = asRecord(root?.daggerheart);
  const dnd2024 = asRecord(root?.dnd2024);
  return {
    daggerheart: {
      races: readTable(daggerheart?.races, readHeritage),
      communities: readTable(daggerheart?.communities, readNamed),
      classes: readTable(daggerheart?.classes, readDaggerheartClass),
      subclasses: readTable(daggerheart?.subclasses, (value) => readTable(value, readDaggerheartSubclass)),
    },
    dnd2024: {
      races: readTable(dnd2024?.races, readSpecies),
      backgrounds: readTable(dnd2024?.backgrounds, readNamed),
      subclasses: readTable(dnd2024?.subclasses, (value) => readTable(value, readNamed)),
    },
  };
}

// Plain assignment of the key "__proto__" would replace the object's prototype instead of
// adding an entry; homebrew keys come from users, so every key is defined as an own member.
function put<T>(table: Record<string, T>, key: string, value: T): void {
  Object.defineProperty(table, key, { value, enumerable: true, writable: true, configurable: true });
}

type Reader<T> = (value: unknown) => T | undefined;

function asRecord(value: unknown): Readonly<Record<string, unknown>> | undefined {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : undefined;
}

function readTable<T>(value: unknown, readEntry: Reader<T>): Readonly<Record<string, T>> {
  const table: Record<string, T> = {};
  const record = asRecord(value);
  if (!record) return table;
  for (const [key, raw] of Object.entries(record)) {
    const entry = readEntry(raw);
    if (entry !== undefined) put(table, key, entry);
  }
  return table;
}

/** A name in any locale will do: a homebrew written only in Russian still needs its `en` fallback. */
function readLocalizedText(value: unknown): LocalizedText | undefined {
  if (typeof value === 'string') return value === '' ? undefined : { en: value };
  const record = asRecord(value);
  if (!record) return undefined;
  const texts: Record<string, string> = {};
  for (const [locale, text] of Object.entries(record)) {
    if (typeof text === 'string') put(texts, locale, text);
  }
  const fallback = texts.en || Object.values(texts).find((text) => text !== '');
  return fallback === undefined ? undefined : { ...texts, en: fallback };
}

/** The entry with a checked name and every other member as sent; undefined without a name. */
function readNamed(value: unknown): (ReferenceEntry & Record<string, unknown>) | undefined {
  const record = asRecord(value);
  const name = readLocalizedText(record?.name);
  return record && name ? { ...record, name } : undefined;
}

/** Sets `member` to the checked value, or removes it when the sent value did not pass. */
function checked<T>(entry: Record<string, unknown>, member: string, value: T | undefined): void {
  if (value === undefined) delete entry[member];
  else entry[member] = value;
}

function readStringList<T extends string>(value: unknown, allowed?: readonly T[]): T[] | undefined {
  if (!Array.isArray(value)) return undefined;
  return value.filter(
    (item): item is T => typeof item === 'string' && (allowed === undefined || allowed.includes(item as T)),
  );
}

const traitKeys: readonly DaggerheartTraitKey[] = ['agi', 'str', 'fin', 'ins', 'pre', 'know'];
const mechanics: readonly DaggerheartMechanic[] = ['beastform', 'companion'];
const sizes: readonly Dnd2024Size[] = ['small', 'medium', 'large'];

function readHeritage(value: unknown): HomebrewEntry<DaggerheartHeritage> | undefined {
  const entry = readNamed(value);
  if (!entry) return undefined;
  const features = Array.isArray(entry.features)
    ? entry.features.flatMap((raw): DaggerheartHeritageFeature[] => {
        const feature = asRecord(raw);
        const name = readLocalizedText(feature?.name);
        return typeof feature?.slug === 'string' && name ? [{ slug: feature.slug, name }] : [];
      })
    : undefined;
  checked(entry, 'features', features);
  return entry;
}

function readDaggerheartClass(value: unknown): HomebrewEntry<DaggerheartClass> | undefined {
  const entry = readNamed(value);
  if (!entry) return undefined;
  checked(entry, 'domains', readStringList(entry.domains));
  checked(
    entry,
    'subclasses',
    asRecord(entry.subclasses) && readTable(entry.subclasses, readDaggerheartSubclass),
  );
  return entry;
}

function readDaggerheartSubclass(value: unknown): HomebrewEntry<DaggerheartSubclass> | undefined {
  const entry = readNamed(value);
  if (!entry) return undefined;
  const spellcast = entry.spellcast;
  checked(
    entry,
    'spellcast',
    spellcast === null || traitKeys.includes(spellcast as DaggerheartTraitKey) ? spellcast : undefined,
  );
  checked(entry, 'mechanics', readStringList(entry.mechanics, mechanics));
  return entry;
}

function readSpecies(value: unknown): HomebrewEntry<Dnd2024Species> | undefined {
  const entry = readNamed(value);
  if (!entry) return undefined;
  checked(entry, 'legacies', asRecord(entry.legacies) && readTable(entry.legacies, readNamed));
  // An empty list would leave the creation form without a size to preselect.
  const sizeList = readStringList(entry.sizes, sizes);
  checked(entry, 'sizes', sizeList?.length ? sizeList : undefined);
  return entry;
}
