import { describe, expect, it } from 'vitest';
import type { RollPair } from './results';
import {
  applyDamageRule,
  nextAdvantage,
  percentileFaceText,
  plotFaceText,
  type RollerFamily,
  recountTwoD20,
  rerollD20,
  rerollDamage,
  rerollDuality,
} from './rules';

describe('advantage rule', () => {
  it.each<[string, RollerFamily, number, 1 | -1, number, number | undefined]>([
    ['D&D free roll: first press', 'dnd', 0, 1, 10, 1],
    ['D&D free roll: second press returns to 0', 'dnd', 1, 1, 10, 0],
    ['D&D: disadvantage after advantage', 'dnd', 1, -1, 10, 0],
    ['D&D: a second disadvantage returns to 0', 'dnd', -1, -1, 10, 0],
    ['D&D skill test at its limit does nothing', 'dnd', 1, 1, 1, undefined],
    ['Daggerheart stays within one die', 'daggerheart', -1, -1, 1, undefined],
    ['Cosmere behaves as D&D', 'cosmere', 1, 1, 10, 0],
    ['Pathfinder behaves as D&D', 'pathfinder', 0, -1, 1, -1],
    ['DC20 stacks a third advantage', 'dc20', 2, 1, 10, 3],
    ['DC20 stops at its limit', 'dc20', 10, 1, 10, undefined],
    ['DC20 from disadvantage back up', 'dc20', -3, 1, 10, -2],
    ['Call of Cthulhu: two bonus dice at most', 'cthulhu7', 2, 1, 2, undefined],
    ['Call of Cthulhu: a second penalty die', 'cthulhu7', -1, -1, 2, -2],
  ])('%s', (_, family, adv, delta, maxAdv, expected) => {
    expect(nextAdvantage(family, adv, delta, maxAdv)).toBe(expected);
  });
});

describe('re-rolling one d20', () => {
  const pair = (value: number): RollPair => ['d20', value];
  it.each([
    [
      'lower die of an advantage pair to 20 is a crit',
      [12, 5],
      1,
      20,
      1,
      3,
      { total: 23, status: 'crit_success', final_roll: 20 },
    ],
    ['advantage keeps the higher die', [12, 5], 1, 9, 1, 3, { total: 15, status: undefined, final_roll: 12 }],
    [
      'disadvantage keeps the lower die, a 1 is a crit fail',
      [12, 5],
      0,
      1,
      -1,
      0,
      { total: 1, status: 'crit_failure', final_roll: 1 },
    ],
    ['no advantage reads the first die', [8], 0, 14, 0, -2, { total: 12, status: undefined, final_roll: 14 }],
    [
      'three DC20 advantages keep the best of four',
      [3, 4, 5, 6],
      0,
      2,
      3,
      1,
      { total: 7, status: undefined, final_roll: 6 },
    ],
  ])('%s', (_, values, index, rolled, adv, modifier, expected) => {
    const result = { rolls: values.map(pair), total: 0, status: 'normal', final_roll: values[0] };
    const after = rerollD20(result, index, pair(rolled), { bonus: modifier, addBonus: 0, adv });
    expect(after).toEqual({
      rolls: values.map((value, at) => pair(at === index ? rolled : value)),
      ...expected,
    });
  });

  it('counts both modifiers of the test', () => {
    const after = rerollD20({ rolls: [pair(4)] }, 0, pair(10), { bonus: 3, addBonus: 2, adv: 0 });
    expect(after.total).toBe(15);
  });
});

describe('re-rolling a duality die', () => {
  const rolls: RollPair[] = [
    ['d12', 7],
    ['d12', 3],
    ['d6', 4],
  ];
  it.each([
    ['hope equal to fear is a crit', 1, 7, 1, { total: 7 + 7 + 4 + 2, status: 'crit_success' }],
    ['hope above fear', 1, 2, 1, { total: 7 + 2 + 4 + 2, status: 'with_hope' }],
    [
      'fear above hope, the disadvantage die subtracts',
      0,
      1,
      -1,
      { total: 1 + 3 - 4 + 2, status: 'with_fear' },
    ],
  ])('%s', (_, index, value, adv, expected) => {
    const after = rerollDuality({ rolls, status: 'with_hope' }, index, ['d12', value], {
      bonus: 2,
      addBonus: 0,
      adv,
    });
    expect(after).toMatchObject(expected);
  });

  it('leaves out a third die while there is no advantage', () => {
    const after = rerollDuality({ rolls: rolls.slice(0, 2) }, 0, ['d20', 11], {
      bonus: 0,
      addBonus: -1,
      adv: 0,
    });
    expect(after).toEqual({
      rolls: [
        ['d20', 11],
        ['d12', 3],
      ],
      total: 13,
      status: 'with_hope',
    });
  });
});

describe('damage rules', () => {
  const rolled: RollPair[] = [
    ['d8', 5],
    ['d6', 2],
    ['fire', 3],
  ];

  it('crit adds each die its size and shows both', () => {
    expect(applyDamageRule(rolled, 'crit', -1)).toEqual({
      rolls: [
        ['d8', '5+8'],
        ['d6', '2+6'],
        ['fire', 3],
      ],
      total: 13 + 8 - 1,
    });
  });

  it('plain turns a crit display back to the rolled value', () => {
    const crit = applyDamageRule(rolled, 'crit', 0).rolls;
    expect(applyDamageRule(crit, 'plain', 0)).toEqual({
      rolls: [
        ['d8', 5],
        ['d6', 2],
        ['fire', 3],
      ],
      total: 7,
    });
  });

  it('re-rolling one die keeps the crit of the others', () => {
    const crit = applyDamageRule(rolled, 'crit', 0);
    expect(rerollDamage(crit, 1, ['d6', 6], 'crit', 0)).toEqual({
      rolls: [
        ['d8', '5+8'],
        ['d6', '6+6'],
        ['fire', 3],
      ],
      total: 25,
    });
  });

  it('re-rolling without a crit sums the dice and the bonus', () => {
    expect(rerollDamage({ rolls: rolled.slice(0, 2), total: 6 }, 0, ['d8', 8], 'plain', -1)).toEqual({
      rolls: [
        ['d8', 8],
        ['d6', 2],
      ],
      total: 9,
    });
  });
});

describe('faces', () => {
  it.each([
    [10, true, '00'],
    [10, false, '0'],
    [6, true, '60'],
    [1, false, '1'],
  ])('percentile %s (tens %s) shows %s', (value, tens, shown) => {
    expect(percentileFaceText(value, tens)).toBe(shown);
  });

  it.each([
    ['light_complication', '+2'],
    ['heavy_complication', '+4'],
    ['opportunity', 'OP'],
    ['blank', '-'],
    [undefined, '-'],
  ])('plot die %s shows %s', (outcome, shown) => {
    expect(plotFaceText(outcome)).toBe(shown);
  });
});

describe('2d20 re-roll counts', () => {
  it.each([
    [
      '20 to 1 with expertise 1: one complication less, two successes more',
      { successes: 1, complications: 1 },
      20,
      1,
      1,
      9,
      { successes: 3, complications: 0 },
    ],
    [
      '1 to 20: the reverse',
      { successes: 2, complications: 0 },
      1,
      20,
      1,
      9,
      { successes: 0, complications: 1 },
    ],
    [
      'within the target to above it',
      { successes: 1, complications: 0 },
      8,
      15,
      1,
      9,
      { successes: 0, complications: 0 },
    ],
    [
      'above the target to within the expertise',
      { successes: 0, complications: 0 },
      15,
      3,
      3,
      9,
      { successes: 2, complications: 0 },
    ],
  ])('%s', (_, counts, before, after, expertise, target, expected) => {
    expect(recountTwoD20(counts, before, after, expertise, target)).toEqual(expected);
  });
});
