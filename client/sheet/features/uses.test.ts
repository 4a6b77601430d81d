import { describe, expect, it } from 'vitest';
import { parseFilterSettings } from './FeaturesPanel';
import { featureOptions } from './optionLists';
import { affordable, restoreOne, spendOne, usesLeft } from './uses';

describe('feature uses', () => {
  it.each([
    // limit, used_count, shown, "-" sends, "+" sends
    [3, null, 0, undefined, 2],
    [3, 0, 3, 1, undefined],
    [3, 1, 2, 2, 0],
    [3, 3, 0, undefined, 2],
    [0, 2, -2, 3, 1],
    [0, null, 0, 1, -1],
    [0, 0, 0, 1, -1],
  ] as const)(
    'limit %d, used %j: shows %d, "-" sends %j, "+" sends %j',
    (limit, used, shown, minus, plus) => {
      const uses = { limit, used_count: used };
      expect(usesLeft(uses)).toBe(shown);
      expect(spendOne(uses)).toBe(minus);
      expect(restoreOne(uses)).toBe(plus);
    },
  );

  it.each([
    [{ hope: 2 }, { hope_marked: 1 }, false],
    [{ hope: 2 }, { hope_marked: 2 }, true],
    [{ stress: 1 }, { stress_max: 6, stress_marked: 6 }, false],
    [{ stress: 1, hope: 1 }, { stress_max: 6, stress_marked: 5, hope_marked: 1 }, true],
    [{ hope: null }, { hope_marked: 5 }, false],
  ])('cost %j with %j is affordable: %j', (price, character, expected) => {
    expect(affordable(price, character)).toBe(expected);
  });
});

describe('feature settings and option lists', () => {
  it.each([
    [null, ['groupFeatures']],
    ['', []],
    ['showPassive,expandAll,bogus', ['showPassive', 'expandAll']],
  ])('stored %j reads %j', (stored, expected) => {
    expect(parseFilterSettings(stored)).toEqual(expected);
  });

  const feature = (info: Record<string, string>, options?: Record<string, { en: string }>) => ({
    id: 1,
    slug: 's',
    title: 'T',
    kind: 'one_from_list',
    options,
    info,
  });
  const config = {
    skills: { acrobatics: { name: { en: 'Acrobatics', ru: 'Акробатика' } } },
    classes: { wizard: { schools: { evocation: { name: { en: 'Evocation' } } } } },
  };

  it.each([
    ['own options win', feature({ options_list: 'skills' }, { a: { en: 'A' } }), { a: 'A' }],
    ['a list handed in by the sheet', feature({ options_list: 'lores' }), { occult: 'Occultism' }],
    ['a table of the system', feature({ options_list: 'skills' }), { acrobatics: 'Акробатика' }],
    [
      'a nested table',
      feature({ options_list: 'schools', options_parent: 'classes.wizard' }),
      { evocation: 'Evocation' },
    ],
    ['a missing list', feature({ options_list: 'nothing' }), {}],
    ['a broken parent path', feature({ options_list: 'schools', options_parent: 'classes' }), {}],
  ])('%s', (_name, entry, expected) => {
    expect(featureOptions(entry, 'ru', { lores: { occult: 'Occultism' } }, config)).toEqual(expected);
  });
});
