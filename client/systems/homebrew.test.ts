import { describe, expect, it } from 'vitest';
import { localizedNames } from '../i18n/localized';
import { daggerheartReference } from './daggerheart/reference';
import { dnd2024Reference } from './dnd/reference';
import { extendSubclasses, extendTable, readHomebrew } from './homebrew';

const name = (en: string, ru?: string) => ({ name: ru === undefined ? { en } : { en, ru } });

describe('extending a reference table', () => {
  it('replaces an entry of the same key in its place and appends the others in their order', () => {
    const reference = { a: name('A'), b: name('B'), c: name('C') };
    const table = extendTable(reference, { z: name('Z'), b: name('Brewed'), y: name('Y') });
    expect(Object.entries(table).map(([key, entry]) => [key, entry.name.en])).toEqual([
      ['a', 'A'],
      ['b', 'Brewed'],
      ['c', 'C'],
      ['z', 'Z'],
      ['y', 'Y'],
    ]);
    expect(reference.b.name.en).toBe('B');
  });

  it('offers the reference table alone, as a copy, without homebrew', () => {
    const table = extendTable(dnd2024Reference.backgrounds, undefined);
    expect(table).toEqual(dnd2024Reference.backgrounds);
    expect(table).not.toBe(dnd2024Reference.backgrounds);
  });

  it('shows a homebrew community of a built-in key under its own name, in the built-in place', () => {
    const homebrew = readHomebrew({
      daggerheart: { communities: { seaborne: { name: { en: 'Tidecallers', ru: 'Зовущие прилив' } } } },
    });
    const names = localizedNames(
      extendTable(daggerheartReference.communities, homebrew.daggerheart.communities),
      'ru',
    );
    expect(Object.keys(names)).toEqual(Object.keys(daggerheartReference.communities));
    expect(names.seaborne).toBe('Зовущие прилив');
    expect(names.highborne).toBe('Высокородные');
  });

  it('never lets a homebrew key reach the prototype', () => {
    const brewed = JSON.parse(
      '{"__proto__": {"name": {"en": "Sneaky"}}, "toString": {"name": {"en": "Odd"}}}',
    );
    const table = extendTable({ a: name('A') }, brewed);
    expect(Object.getPrototypeOf(table)).toBe(Object.prototype);
    expect(Object.keys(table)).toEqual(['a', '__proto__', 'toString']);
    expect(({} as Record<string, unknown>).name).toBeUndefined();
  });
});

describe('extending subclasses per class', () => {
  it("offers a built-in class's homebrew subclass after its own, and leaves other classes as they are", () => {
    const homebrew = readHomebrew({
      dnd2024: { subclasses: { wizard: { chronurgist: { name: { en: 'Chronurgist' } } } } },
    });
    const classes = extendSubclasses(dnd2024Reference.classes, homebrew.dnd2024.subclasses);
    expect(Object.keys(classes.wizard?.subclasses ?? {})).toEqual([
      'abjurer',
      'diviner',
      'evoker',
      'illusionist',
      'chronurgist',
    ]);
    expect(classes.bard?.subclasses).toEqual(dnd2024Reference.classes.bard?.subclasses);
    expect(Object.keys(classes)).toEqual(Object.keys(dnd2024Reference.classes));
    expect(Object.keys(dnd2024Reference.classes.wizard?.subclasses ?? {})).not.toContain('chronurgist');
  });

  it('gives a homebrew class its homebrew subclasses and replaces a built-in subclass of the same key', () => {
    const homebrew = readHomebrew({
      daggerheart: {
        classes: { alchemist: { name: { en: 'Alchemist' }, domains: ['codex', 'bone'] } },
        subclasses: {
          alchemist: { brewer: { name: { en: 'Brewer' }, spellcast: 'know', mechanics: [] } },
          bard: { troubadour: { name: { en: 'Minstrel' }, spellcast: 'pre', mechanics: [] } },
          nobody: { lost: { name: { en: 'Lost' } } },
        },
      },
    });
    const classes = extendSubclasses(
      extendTable(daggerheartReference.classes, homebrew.daggerheart.classes),
      homebrew.daggerheart.subclasses,
    );
    expect(Object.keys(classes).at(-1)).toBe('alchemist');
    expect(localizedNames(classes.alchemist?.subclasses ?? {}, 'en')).toEqual({ brewer: 'Brewer' });
    expect(localizedNames(classes.bard?.subclasses ?? {}, 'en')).toEqual({
      troubadour: 'Minstrel',
      wordsmith: 'Wordsmith',
    });
    expect(classes.nobody).toBeUndefined();
  });
});

describe('reading the homebrew list', () => {
  const empty = {
    daggerheart: { races: {}, communities: {}, classes: {}, subclasses: {} },
    dnd2024: { races: {}, backgrounds: {}, subclasses: {} },
  };

  it.each([
    ['null', null],
    ['a string', 'homebrews'],
    ['a list', [{ daggerheart: {} }]],
    ['a failure reply', { errors_list: ['Forbidden'] }],
    [
      'collections of the wrong type',
      { daggerheart: { races: [], communities: 'x', classes: null }, dnd2024: 7 },
    ],
  ])('reads %s as no homebrew', (_case, reply) => {
    expect(readHomebrew(reply)).toEqual(empty);
  });

  it('keeps entries with a usable name and drops the others', () => {
    const homebrew = readHomebrew({
      dnd2024: {
        backgrounds: {
          plain: 'Baker',
          missing: {},
          wrong: { name: 42 },
          blank: { name: { en: '', ru: '' } },
          text: { name: 'Smith' },
          russian: { name: { ru: 'Кузнец' } },
          full: { name: { en: 'Miller', ru: 'Мельник', es: 'Molinero', extra: 5 }, source: 'book' },
        },
      },
    });
    expect(homebrew.dnd2024.backgrounds).toEqual({
      text: { name: { en: 'Smith' } },
      russian: { name: { en: 'Кузнец', ru: 'Кузнец' } },
      full: { name: { en: 'Miller', ru: 'Мельник', es: 'Molinero' }, source: 'book' },
    });
  });

  it('drops the members of an entry that have the wrong shape and keeps the entry', () => {
    const homebrew = readHomebrew({
      dnd2024: {
        races: {
          sprite: {
            name: { en: 'Sprite' },
            sizes: ['tiny', 'small'],
            legacies: { pixie: { name: { en: 'Pixie' } }, bad: 1 },
          },
          blob: { name: { en: 'Blob' }, sizes: ['huge'], legacies: 'none' },
        },
      },
      daggerheart: {
        races: {
          kobold: {
            name: { en: 'Kobold' },
            features: [
              { slug: 'trap', name: { en: 'Trapwise' } },
              { slug: 3 },
              'x',
              { slug: 'tail', name: 'Tail' },
            ],
          },
          ghost: { name: { en: 'Ghost' }, features: { slug: 'boo' } },
        },
        classes: { bard: { name: { en: 'Skald' }, domains: ['valor', 7], subclasses: [] } },
        subclasses: {
          bard: {
            skald: { name: { en: 'Skald' }, spellcast: 'luck', mechanics: ['companion', 'mount'] },
            caster: { name: { en: 'Caster' }, spellcast: null, mechanics: 'beastform' },
          },
        },
      },
    });
    expect(homebrew.dnd2024.races).toEqual({
      sprite: { name: { en: 'Sprite' }, sizes: ['small'], legacies: { pixie: { name: { en: 'Pixie' } } } },
      blob: { name: { en: 'Blob' } },
    });
    expect(homebrew.daggerheart.races).toEqual({
      kobold: {
        name: { en: 'Kobold' },
        features: [
          { slug: 'trap', name: { en: 'Trapwise' } },
          { slug: 'tail', name: { en: 'Tail' } },
        ],
      },
      ghost: { name: { en: 'Ghost' } },
    });
    expect(homebrew.daggerheart.classes).toEqual({ bard: { name: { en: 'Skald' }, domains: ['valor'] } });
    expect(homebrew.daggerheart.subclasses).toEqual({
      bard: {
        skald: { name: { en: 'Skald' }, mechanics: ['companion'] },
        caster: { name: { en: 'Caster' }, spellcast: null },
      },
    });
  });
});
