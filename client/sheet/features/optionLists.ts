import { type LocalizedText, localized } from '../../i18n/localized';
import type { Feature } from './types';

const isObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

/** Key → label of a reference table whose entries carry a localized `name`. */
function names(table: unknown, locale: string): Record<string, string> | undefined {
  if (!isObject(table)) return undefined;
  const labels: Record<string, string> = {};
  for (const [key, entry] of Object.entries(table)) {
    if (isObject(entry) && isObject(entry.name) && typeof entry.name.en === 'string') {
      labels[key] = localized(entry.name as { en: string }, locale);
    } else if (typeof entry === 'string') {
      labels[key] = entry;
    }
  }
  return labels;
}

/**
 * The options a feature offers: its own `options`; else a list the sheet handed in by the
 * name in `info.options_list`; else that entry of the system's table, found under the two
 * keys of `info.options_parent` when given. No list, no options.
 */
export function featureOptions(
  feature: Feature,
  locale: string,
  optionLists: Readonly<Record<string, Readonly<Record<string, string | LocalizedText>>>> | undefined,
  config: Readonly<Record<string, unknown>> | undefined,
): Record<string, string> {
  if (isObject(feature.options))
    return (
      names(
        Object.fromEntries(Object.entries(feature.options).map(([key, name]) => [key, { name }])),
        locale,
      ) ?? {}
    );
  const listName = feature.info?.options_list;
  if (!listName) return {};
  const ready = optionLists && Object.hasOwn(optionLists, listName) ? optionLists[listName] : undefined;
  if (ready) {
    return Object.fromEntries(
      Object.entries(ready).map(([key, name]) => [
        key,
        typeof name === 'string' ? name : localized(name, locale),
      ]),
    );
  }
  let scope: unknown = config;
  const parent = feature.info?.options_parent;
  if (parent) {
    const [first, second] = parent.split('.');
    if (first === undefined || second === undefined) return {};
    scope = isObject(scope) ? scope[first] : undefined;
    scope = isObject(scope) ? scope[second] : undefined;
  }
  return (isObject(scope) ? names(scope[listName], locale) : undefined) ?? {};
}
