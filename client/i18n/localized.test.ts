import { describe, expect, it } from 'vitest';
import { systemLocale } from './locales';
import { fillPlaceholders, localized, localizedNames } from './localized';

describe('localized texts', () => {
  it.each([
    [{ en: 'Elf', ru: 'Эльф' }, 'es', 'Elf'],
    [{ en: 'Elf', ru: 'Эльф' }, 'ru-DHM', 'Эльф'],
    [{ en: 'Elf', ru: 'Эльф', 'ru-DHM': 'Альв' }, 'ru-DHM', 'Альв'],
    [{ en: 'Elf', ru: '' }, 'ru', 'Elf'],
    [{ en: 'Elf', ru: 'Эльф', 'ru-DHM': '' }, 'ru-DHM', 'Эльф'],
    [{ en: 'Elf' }, 'de', 'Elf'],
  ])('%j in %s reads %s', (record, locale, expected) => {
    expect(localized(record, locale)).toBe(expected);
  });

  it('picks a whole component-texts table by locale', () => {
    const texts = { en: { a: 'A' }, ru: { a: 'А' }, es: { a: 'Á' } };
    expect(localized(texts, 'ru-DHM').a).toBe('А');
  });

  it('lists reference names in the table order', () => {
    const table = {
      human: { name: { en: 'Human', ru: 'Человек' } },
      dwarf: { name: { en: 'Dwarf' } },
    };
    expect(Object.entries(localizedNames(table, 'ru'))).toEqual([
      ['human', 'Человек'],
      ['dwarf', 'Dwarf'],
    ]);
  });
});

describe('placeholders', () => {
  it('fills every occurrence and leaves other braces alone', () => {
    expect(fillPlaceholders('{{result}} + {{result}} = {sum} {{other}}', { result: 7 })).toBe(
      '7 + 7 = {sum} {{other}}',
    );
  });
});

describe('translation variants of a game system', () => {
  it.each([
    ['ru', { daggerheart: 'ru-DHM' }, 'daggerheart', 'ru-DHM'],
    ['en', { daggerheart: 'ru-DHM' }, 'daggerheart', 'en'],
    ['ru', { daggerheart: 'ru-DHM' }, 'dnd5', 'ru'],
    // "ru" is no prefix of "rus-X": the variant must refine the locale itself.
    ['ru', { daggerheart: 'rus-X' }, 'daggerheart', 'ru'],
  ])('locale %s with %j on %s reads %s', (locale, variants, provider, expected) => {
    expect(systemLocale(locale, variants, provider)).toBe(expected);
  });
});
