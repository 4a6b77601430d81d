import { baseLocale } from './locales';

/** A text in several locales; `en` is always there. */
export type LocalizedText = { readonly en: string } & { readonly [locale: string]: string | undefined };

/** A screen's own texts: one table per interface locale, each with the same keys. */
export type ComponentTexts<Key extends string> = {
  readonly en: Readonly<Record<Key, string>>;
  readonly ru: Readonly<Record<Key, string>>;
  readonly es: Readonly<Record<Key, string>>;
};

/** The entry for the locale, else for its base locale, else English; an empty entry counts as missing. */
export function localized<T>(
  record: { readonly en: T } & { readonly [locale: string]: T | undefined },
  locale: string,
): T {
  const pick = (code: string) => {
    const value = record[code];
    return value === undefined || value === '' ? undefined : value;
  };
  return pick(locale) ?? pick(baseLocale(locale)) ?? record.en;
}

export interface ReferenceEntry {
  readonly name: LocalizedText;
}

/** Key → display name of a reference table in the given locale, in the table's order (for selection lists). */
export function localizedNames(
  table: Readonly<Record<string, ReferenceEntry>>,
  locale: string,
): Record<string, string> {
  const names: Record<string, string> = {};
  for (const [key, entry] of Object.entries(table)) names[key] = localized(entry.name, locale);
  return names;
}

/** Replaces every "{{name}}" of each given member; other braces stay as they are. */
export function fillPlaceholders(text: string, values: Readonly<Record<string, string | number>>): string {
  let result = text;
  for (const [name, value] of Object.entries(values)) {
    result = result.split(`{{${name}}}`).join(String(value));
  }
  return result;
}
