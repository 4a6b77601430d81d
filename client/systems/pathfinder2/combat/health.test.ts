import { describe, expect, it } from 'vitest';
import { applyHealthChange } from './health';

const start = { current: 20, max: 30, temp: 5 };

describe('damage and healing', () => {
  it.each([
    ['damage past the temporary ones', start, -1, '8', { current: 17, max: 30, temp: 0 }],
    ['damage equal to the temporary ones', start, -1, '5', { current: 20, max: 30, temp: 0 }],
    ['damage below the temporary ones', start, -1, '3', { current: 20, max: 30, temp: 2 }],
    ['damage beyond everything', start, -1, '100', { current: 0, max: 30, temp: 0 }],
    [
      'healing capped at the maximum',
      { ...start, temp: 0, current: 17 },
      1,
      '15',
      { current: 30, max: 30, temp: 0 },
    ],
    ['healing keeps temporary ones', start, 1, ' 4 ', { current: 24, max: 30, temp: 5 }],
  ] as const)('%s', (_, health, direction, amount, expected) => {
    expect(applyHealthChange(health, direction, amount)).toEqual(expected);
  });

  it.each(['0', '-5', '', 'abc', '2.5'])('ignores the amount "%s" either way', (amount) => {
    expect(applyHealthChange(start, -1, amount)).toBeUndefined();
    expect(applyHealthChange(start, 1, amount)).toBeUndefined();
  });
});
