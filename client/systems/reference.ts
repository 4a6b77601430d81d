import { type LocalizedText, localized, type ReferenceEntry } from '../i18n/localized';

/** Key the service stores → entry, in the order lists show them. */
export type ReferenceTable<Entry extends ReferenceEntry = ReferenceEntry> = Readonly<Record<string, Entry>>;

/** An entry that carries nothing but its name. */
export type NamedEntry = ReferenceEntry;

/** An entry with an abbreviation beside its name (ability and trait columns). */
export interface ShortNamedEntry extends ReferenceEntry {
  readonly shortName: LocalizedText;
}

/** An entry with a rules text beside its name. */
export interface ConditionEntry extends ReferenceEntry {
  readonly description: LocalizedText;
}

/**
 * Display name of a key, or undefined when the table has no such key: the service may
 * store keys this client does not know yet, and callers decide what to show then.
 */
export function referenceName(
  table: ReferenceTable | undefined,
  key: string | null | undefined,
  locale: string,
): string | undefined {
  if (table === undefined || key == null || !Object.hasOwn(table, key)) return undefined;
  const entry = table[key];
  return entry === undefined ? undefined : localized(entry.name, locale);
}
