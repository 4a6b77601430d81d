import { createContext, createEffect, createSignal, type JSX, on, useContext } from 'solid-js';
import {
  type DictionaryKey,
  type DictionaryTree,
  type FlatDictionary,
  loadDictionary,
  translate,
} from './dictionary';
import { dictionaryLocale } from './locales';

export interface LocalizationValue {
  locale: () => string;
  dictionary: () => FlatDictionary | undefined;
  setLocale: (code: string) => void;
  /** Dictionary lookup; a missing key or a dictionary still loading reads as empty text. */
  t: (key: DictionaryKey) => string;
  /** Dictionary lookup that may yield a whole group. */
  translate: (key: DictionaryKey) => string | DictionaryTree | undefined;
}

const LocalizationContext = createContext<LocalizationValue>();

export function LocalizationProvider(props: { locale?: string; children: JSX.Element }) {
  const [locale, setLocale] = createSignal(props.locale ?? 'en');
  const [dictionary, setDictionary] = createSignal<FlatDictionary>();

  createEffect(
    on(locale, (code) => {
      // The previous dictionary stays in use until this one arrives; a reply for a
      // locale that is no longer current is dropped, so quick switches cannot land out of order.
      loadDictionary(code).then(
        (loaded) => {
          if (locale() !== code) return;
          setDictionary(loaded);
          document.documentElement.lang = dictionaryLocale(code);
        },
        (error: unknown) => console.error('Loading the dictionary failed', error),
      );
    }),
  );

  const value: LocalizationValue = {
    locale,
    dictionary,
    setLocale: (code) => setLocale(code),
    translate: (key) => translate(dictionary(), key),
    t: (key) => {
      const text = translate(dictionary(), key);
      return typeof text === 'string' ? text : '';
    },
  };
  return <LocalizationContext.Provider value={value}>{props.children}</LocalizationContext.Provider>;
}

export function useLocalization(): LocalizationValue {
  const value = useContext(LocalizationContext);
  if (!value) throw new Error('useLocalization must be used inside LocalizationProvider');
  return value;
}
