/** Interface locales: each has a dictionary module of its own. */
export const interfaceLocales = ['en', 'ru', 'es'] as const;
export type InterfaceLocale = (typeof interfaceLocales)[number];

/** Every locale code the client knows: the interface locales and the translation variants. */
export type LocaleCode = InterfaceLocale | 'ru-DHM';

// A variant names an alternative translation of one game system's terms and
// borrows everything else from its base locale.
const baseLocales: Readonly<Record<string, InterfaceLocale>> = { 'ru-DHM': 'ru' };

export function baseLocale(code: string): string {
  return baseLocales[code] ?? code;
}

/** The interface locale whose dictionary serves `code`; codes the client has no dictionary for read English. */
export function dictionaryLocale(code: string): InterfaceLocale {
  const base = baseLocale(code);
  return (interfaceLocales as readonly string[]).includes(base) ? (base as InterfaceLocale) : 'en';
}

/**
 * The locale a game system's screens use: the user's variant for that system when it
 * refines the current locale ("ru-DHM" while the locale is "ru"), else the current locale.
 */
export function systemLocale(
  locale: string,
  providerLocales: Readonly<Record<string, string>> | undefined,
  provider: string,
): string {
  const variant = providerLocales?.[provider];
  return variant?.startsWith(`${locale}-`) ? variant : locale;
}
