import { describe, expect, it } from 'vitest';
import { flattenDictionary, loadDictionary, translate } from './dictionary';
import { dictionaryLocale } from './locales';

describe('dictionary lookup', () => {
  const flat = flattenDictionary({ loading: 'Loading', pages: { settingsPage: { logout: 'Logout' } } });

  it('reaches strings and groups under dotted paths, ignoring a leading dot', () => {
    expect(translate(flat, 'pages.settingsPage.logout')).toBe('Logout');
    expect(translate(flat, '.loading')).toBe('Loading');
    expect(translate(flat, 'pages.settingsPage')).toEqual({ logout: 'Logout' });
    expect(translate(flat, 'pages.missing')).toBeUndefined();
    expect(translate(undefined, 'loading')).toBeUndefined();
  });

  it('maps variants to their base dictionary and unknown codes to English', () => {
    expect(dictionaryLocale('ru-DHM')).toBe('ru');
    expect(dictionaryLocale('es')).toBe('es');
    expect(dictionaryLocale('de')).toBe('en');
  });

  it('loads every interface dictionary with the same keys, the Russian custom spell ability aside', async () => {
    const [en, ru, es] = await Promise.all(['en', 'ru', 'es'].map(loadDictionary));
    const keys = (d: typeof en) => [...(d?.keys() ?? [])].sort();
    expect(keys(ru).filter((key) => key !== 'character.customSpellAbility')).toEqual(keys(en));
    expect(keys(es)).toEqual(keys(en));
    expect(translate(ru, 'character.customSpellAbility')).toBeTypeOf('string');
    expect(translate(en, 'character.customSpellAbility')).toBeUndefined();
    for (const d of [en, ru, es]) {
      if (!d) throw new Error('a dictionary failed to load');
      expect(translate(d, 'pages.characterNavigation.dnd5')).toBe('D&D 5');
      expect(translate(d, 'no.such.key')).toBeUndefined();
      // Every text is filled in: an empty string would show as a blank label.
      for (const value of d.values()) if (typeof value === 'string') expect(value.trim()).not.toBe('');
    }
    expect(translate(en, 'alerts.copied')).toBe('Copied, you can share copied value');
    expect(translate(es, 'alerts.copied')).not.toBe(translate(en, 'alerts.copied'));
  });
});
