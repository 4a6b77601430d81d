import { dictionaryLocale, type InterfaceLocale } from './locales';
import type { EnglishDictionary } from './locales/en';

export interface DictionaryTree {
  readonly [key: string]: string | DictionaryTree;
}

/** The shape of a dictionary with its texts widened to plain strings: what every translation must fill. */
export type DictionaryShape<T> = {
  [K in keyof T]: T[K] extends string ? string : DictionaryShape<T[K]>;
};

type DottedPaths<T, Prefix extends string = ''> = {
  [K in keyof T & string]: T[K] extends string
    ? `${Prefix}${K}`
    : `${Prefix}${K}` | DottedPaths<T[K], `${Prefix}${K}.`>;
}[keyof T & string];

/** Every key our own code may look up: a typo or a key missing from the dictionaries fails to compile. */
export type DictionaryKey = DottedPaths<EnglishDictionary> | 'character.customSpellAbility';

/** Every string and every group of a dictionary, reachable under the dotted path of its keys. */
export type FlatDictionary = ReadonlyMap<string, string | DictionaryTree>;

export function flattenDictionary(tree: DictionaryTree): FlatDictionary {
  const flat = new Map<string, string | DictionaryTree>();
  const walk = (node: DictionaryTree, prefix: string) => {
    for (const [key, value] of Object.entries(node)) {
      const path = prefix ? `${prefix}.${key}` : key;
      flat.set(path, value);
      if (typeof value !== 'string') walk(value, path);
    }
  };
  walk(tree, '');
  return flat;
}

// Each dictionary is a module of its own, so only the locale in use is downloaded.
const loaders: Record<InterfaceLocale, () => Promise<{ default: DictionaryTree }>> = {
  en: () => import('./locales/en'),
  ru: () => import('./locales/ru'),
  es: () => import('./locales/es'),
};

export async function loadDictionary(locale: string): Promise<FlatDictionary> {
  const module = await loaders[dictionaryLocale(locale)]();
  return flattenDictionary(module.default);
}

/** The value under a dotted key (a leading "." is ignored); nothing when absent or not loaded yet. */
export function translate(
  dictionary: FlatDictionary | undefined,
  key: string,
): string | DictionaryTree | undefined {
  if (!dictionary) return undefined;
  return dictionary.get(key.startsWith('.') ? key.slice(1) : key);
}
