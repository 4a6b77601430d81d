import { describe, expect, it } from 'vitest';
import {
  type AncestryTrait,
  emptyPicker,
  limitRefusal,
  offeredAncestries,
  type PickerState,
  readCatalogue,
  readChosen,
  sheetPicker,
  toggleTrait,
  traitsOf,
} from './picker';

const trait = (origin_value: string, slug: string, price: number): AncestryTrait => ({
  origin_value,
  slug,
  price,
  title: slug,
  description: '',
});

const catalogue = [
  trait('human', 'resolve', 1),
  trait('human', 'attribute_increase', 2),
  trait('human', 'frail', -1),
  trait('human', 'slow', -1),
  trait('human', 'giant_blood', 3),
  trait('human', 'human_grit', 0),
  trait('elf', 'trance', 1),
  trait('elf', 'sun_sensitive', -1),
  trait('elf', 'elf_sight', 0),
  trait('dwarf', 'tough', 1),
  trait('dwarf', 'short', -1),
  trait('orc', 'fierce', 1),
];
const order = ['human', 'elf', 'dwarf', 'halfling', 'orc'];

const pick = (...slugs: string[]): PickerState =>
  slugs.reduce((state, slug) => {
    const found = catalogue.find((item) => item.slug === slug);
    if (!found) throw new Error(slug);
    return toggleTrait(state, found);
  }, emptyPicker);

describe('ancestry trait picker', () => {
  it('pays, refunds and counts as traits are ticked and unticked', () => {
    expect(pick('resolve', 'frail', 'human_grit')).toEqual({
      ancestry_feats: { human: ['resolve', 'frail', 'human_grit'] },
      ancestry_points: 5,
      minor: 1,
      negative: 1,
    });
    // A trait of price -1 raises the points by one.
    expect(pick('frail').ancestry_points).toBe(6);
    // Unticking the last trait of an ancestry drops the ancestry.
    expect(pick('trance', 'resolve', 'trance')).toEqual({
      ancestry_feats: { human: ['resolve'] },
      ancestry_points: 4,
      minor: 0,
      negative: 0,
    });
    expect(pick('frail', 'human_grit', 'frail', 'human_grit')).toEqual(emptyPicker);
  });

  it.each([
    ['nothing chosen', [], undefined],
    ['two ancestries, two negative and one minor', ['frail', 'sun_sensitive', 'elf_sight'], undefined],
    ['three ancestries', ['resolve', 'trance', 'tough'], 'maxAncestries'],
    [
      'three negative traits, even with points to spare',
      ['frail', 'sun_sensitive', 'short'],
      'maxAncestries',
    ],
    ['two minor traits', ['human_grit', 'elf_sight'], 'maxMinor'],
    ['points below zero', ['resolve', 'attribute_increase', 'giant_blood'], undefined],
  ])('limits with %s', (_, slugs, refusal) => {
    expect(limitRefusal(pick(...slugs))).toBe(refusal);
  });

  it('checks the negative limit before the minor one, and never refuses negative points', () => {
    const state: PickerState = {
      ancestry_feats: { human: ['a'], elf: ['b'] },
      ancestry_points: -3,
      minor: 2,
      negative: 3,
    };
    expect(limitRefusal(state)).toBe('maxNegative');
    expect(limitRefusal({ ...state, negative: 0 })).toBe('maxMinor');
    expect(limitRefusal({ ...state, negative: 0, minor: 0 })).toBeUndefined();
  });

  it('offers the catalogue ancestries in reference order, only the two chosen once two have traits', () => {
    expect(offeredAncestries(emptyPicker, catalogue, order)).toEqual(['human', 'elf', 'dwarf', 'orc']);
    expect(offeredAncestries(pick('resolve'), catalogue, order)).toEqual(['human', 'elf', 'dwarf', 'orc']);
    expect(offeredAncestries(pick('resolve', 'trance'), catalogue, order)).toEqual(['human', 'elf']);
    expect(offeredAncestries(pick('resolve', 'trance', 'trance'), catalogue, order)).toEqual([
      'human',
      'elf',
      'dwarf',
      'orc',
    ]);
  });

  it('lists an ancestry’s traits dearest first', () => {
    expect(traitsOf(catalogue, 'human').map((item) => item.price)).toEqual([3, 2, 1, 0, -1, -1]);
  });

  it('counts a loaded character’s minor and negative traits from the catalogue', () => {
    expect(
      sheetPicker({ human: ['frail', 'human_grit', 'unknown'], elf: ['sun_sensitive'] }, 2, catalogue),
    ).toEqual({
      ancestry_feats: { human: ['frail', 'human_grit', 'unknown'], elf: ['sun_sensitive'] },
      ancestry_points: 2,
      minor: 1,
      negative: 2,
    });
  });
});

describe('ancestry replies', () => {
  it('keeps only catalogue entries with a slug, an ancestry and a whole price', () => {
    const reply = {
      ancestries: [
        { slug: 'a', title: 'A', description: '<b>x</b>', price: 1, origin_value: 'human' },
        { slug: 'b', price: 0, origin_value: 'elf' },
        { slug: 'c', price: '1', origin_value: 'elf' },
        { slug: 'd', price: 1.5, origin_value: 'elf' },
        { title: 'no slug', price: 1, origin_value: 'elf' },
        null,
        'text',
      ],
    };
    expect(readCatalogue(reply)).toEqual([
      { slug: 'a', title: 'A', description: '<b>x</b>', price: 1, origin_value: 'human' },
      { slug: 'b', title: 'b', description: '', price: 0, origin_value: 'elf' },
    ]);
    expect(readCatalogue({ ancestries: 'x' })).toEqual([]);
    expect(readCatalogue(null)).toEqual([]);
    expect(readCatalogue({ errors_list: ['Not found'] })).toEqual([]);
  });

  it('reads the chosen traits map, dropping anything that is not a list of slugs', () => {
    expect(readChosen({ human: ['a', 2, 'b'], elf: 'c', dwarf: [], errors_list: ['x'] })).toEqual({
      human: ['a', 'b'],
    });
    const tricky = readChosen(JSON.parse('{"__proto__": ["x"]}'));
    expect(Object.keys(tricky)).toEqual(['__proto__']);
    expect(Object.getPrototypeOf(tricky)).toBe(Object.prototype);
    expect(readChosen([['a']])).toEqual({});
  });
});
