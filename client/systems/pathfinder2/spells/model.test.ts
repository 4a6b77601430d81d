import { describe, expect, it } from 'vitest';
import {
  bookSpells,
  type CatalogueSpell,
  cantripLevel,
  catalogueSpellOf,
  characterSpellOf,
  durationText,
  innateAttack,
  innateDc,
  priceText,
  rangeText,
  slotAvailable,
  spellInfoOf,
  unprepareChange,
  usageChange,
} from './model';
import { spellTexts } from './texts';

const spell = (id: string, rank: number, extra: Record<string, unknown> = {}) =>
  catalogueSpellOf({ id, title: id, info: { level: rank }, origin_value: ['arcane'], ...extra }, 'en');

const known = (value: Record<string, unknown>, kind = 'default', preparedBy: string | null = null) =>
  characterSpellOf(
    { id: 'r1', kind, prepared_by: preparedBy, value, spell: { id: 'x', info: { level: 1 } } },
    'en',
  );

describe('Pathfinder 2 spell numbers', () => {
  it.each([
    [1, 1],
    [2, 1],
    [4, 2],
    [5, 3],
    [20, 10],
  ])('a level %i character casts cantrips at rank %i', (level, rank) => {
    expect(cantripLevel(level)).toBe(rank);
  });

  it('innate spells use level + 2, + 4 from level 12, plus Charisma', () => {
    expect(innateAttack(11, 3)).toBe(16);
    expect(innateAttack(12, 3)).toBe(19);
    expect(innateDc(innateAttack(12, 3))).toBe(29);
  });

  it('reads the focus pool when the service sends one, else three', () => {
    expect(spellInfoOf({ focus_points: 2 })?.focusPoints).toBe(2);
    expect(spellInfoOf({})?.focusPoints).toBe(3);
    expect(spellInfoOf(null)).toBeUndefined();
  });
});

describe('character spell records', () => {
  it('keeps only numeric rank keys in the value map and signature apart', () => {
    const record = known({
      '1': { selected_count: 2, used_count: 1 },
      signature: true,
      bogus: { selected_count: 5 },
    });
    expect(record.value).toEqual({ '1': { selected: 2, used: 1 } });
    expect(record.signature).toBe(true);
  });

  it('never counts more used copies than prepared ones, and stops at 0 and at the prepared count', () => {
    const record = known({ '2': { selected_count: 2, used_count: 5 } });
    expect(usageChange(record, 2, true)).toBeUndefined();
    expect(usageChange(record, 2, false)).toEqual({ used_count: 1, level: 2 });
    const one = known({ '2': { selected_count: 2, used_count: 1 } });
    expect(usageChange(one, 2, false)).toEqual({ used_count: 0, level: 2 });
    expect(usageChange(known({ '2': { selected_count: 2, used_count: 0 } }), 2, false)).toBeUndefined();
  });

  it('unprepares the last copy entirely and otherwise keeps the used count within the copies', () => {
    expect(unprepareChange(known({ '3': { selected_count: 1, used_count: 1 } }), 3)).toEqual({
      ready_to_use: false,
      selected_count: 0,
      used_count: 0,
      level: 3,
    });
    expect(unprepareChange(known({ '3': { selected_count: 3, used_count: 3 } }), 3)).toEqual({
      ready_to_use: true,
      selected_count: 2,
      used_count: 2,
      level: 3,
    });
    expect(unprepareChange(known({}), 3)).toBeUndefined();
  });

  it('counts only the shown class spellbook copies against the slots', () => {
    const info = spellInfoOf({ spells_slots: { '2': 2 }, cantrip_slots: 1 });
    if (!info) throw new Error('no info');
    const full = [known({ '2': { selected_count: 2 } }), known({ '2': { selected_count: 4 } }, 'additional')];
    expect(slotAvailable(info, full, null, 2)).toBe(false);
    expect(slotAvailable(info, full, 'wizard', 2)).toBe(true);
    expect(slotAvailable(info, [known({ '2': { selected_count: 1 } })], null, 2)).toBe(true);
    expect(slotAvailable(info, [], null, 0)).toBe(true);
    expect(slotAvailable(info, [known({ '0': { selected_count: 1 } })], null, 0)).toBe(false);
  });
});

describe('book listing', () => {
  const catalogue: CatalogueSpell[] = [
    spell('Fireball', 3),
    spell('Fire Ray', 0, { original_title: 'Ignition' }),
    spell('Heal', 1, { origin_value: ['divine', 'primal'] }),
    spell('Shield', 0, { focus_for: 'wizard' }),
  ];
  const titles = (list: CatalogueSpell[]) => list.map((entry) => entry.title);

  it.each([
    ['no filter', { traditions: [], ranks: [], search: '' }, ['Fireball', 'Fire Ray', 'Heal']],
    [
      'two letters do not filter',
      { traditions: [], ranks: [], search: 'fi' },
      ['Fireball', 'Fire Ray', 'Heal'],
    ],
    [
      'three letters do, ignoring case',
      { traditions: [], ranks: [], search: 'FIR' },
      ['Fireball', 'Fire Ray'],
    ],
    ['the original title counts', { traditions: [], ranks: [], search: 'igni' }, ['Fire Ray']],
    ['traditions', { traditions: ['primal'], ranks: [], search: '' }, ['Heal']],
    ['ranks', { traditions: [], ranks: [0, 1], search: '' }, ['Fire Ray', 'Heal']],
  ])('%s', (_, filter, expected) => {
    expect(titles(bookSpells(catalogue, 'default', 'wizard', filter))).toEqual(expected);
  });

  it('lists the focus spells of the class alone in the focus book, whatever the filters', () => {
    const filter = { traditions: ['divine'], ranks: [5], search: 'zzz' };
    expect(titles(bookSpells(catalogue, 'focus', 'wizard', filter))).toEqual(['Shield']);
    expect(bookSpells(catalogue, 'focus', 'cleric', filter)).toEqual([]);
  });
});

describe('card texts', () => {
  const texts = spellTexts.en;
  it.each([
    ['self', 'Self'],
    ['touch', 'Touch'],
    ['none', ''],
    ['30,ft', '30 ft'],
    ['1,mile', '1 mil'],
  ])('range %s', (range, shown) => {
    expect(rangeText(range, texts)).toBe(shown);
  });

  it.each([
    ['instant', 'Instant'],
    ['1,r', '1 round'],
    ['10,m', '10 minute'],
    ['8,h', '8 hour'],
    ['1,d', '1 day'],
  ])('duration %s', (duration, shown) => {
    expect(durationText(duration, texts)).toBe(shown);
  });

  it('writes the price as counts and kinds in capitals', () => {
    expect(priceText({ a: 2 })).toBe('2A');
    expect(priceText({ a: 1, r: 1 })).toBe('1A 1R');
  });
});
