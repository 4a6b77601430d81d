import { describe, expect, it } from 'vitest';
import { changeMoney, daggerheartUnits, metalUnits, moneyLimit, splitMoney } from './units';

const unit = (units: typeof metalUnits, key: string) => {
  const found = units.find((entry) => entry.key === key);
  if (!found) throw new Error(key);
  return found;
};

describe('money in coin units', () => {
  it.each([
    [daggerheartUnits, 1234, { chests: 1, bags: 2, handfuls: 3, coins: 4 }],
    [metalUnits, 1234, { gold: 12, silver: 3, copper: 4 }],
    [metalUnits, 0, { gold: 0, silver: 0, copper: 0 }],
    [metalUnits, 7, { gold: 0, silver: 0, copper: 7 }],
  ])('splits %#', (units, money, expected) => {
    expect(splitMoney(money, units)).toEqual(expected);
  });

  it.each([
    ['5 bags added', 10, '5', 'bags', 1, { kind: 'ok', money: 510 }],
    ['taking more than there is', 10, '2', 'handfuls', -1, { kind: 'negative' }],
    ['taking all there is', 20, '2', 'handfuls', -1, { kind: 'ok', money: 0 }],
    ['exactly the limit', moneyLimit - 1000, '1', 'chests', 1, { kind: 'ok', money: moneyLimit }],
    ['one above the limit', moneyLimit, '1', 'coins', 1, { kind: 'tooMuch' }],
    ['zero', 10, '0', 'coins', 1, { kind: 'badAmount' }],
    ['empty', 10, '', 'coins', 1, { kind: 'badAmount' }],
    ['a fraction', 10, '1.5', 'coins', 1, { kind: 'badAmount' }],
    ['a negative amount', 10, '-3', 'coins', -1, { kind: 'badAmount' }],
  ] as const)('%s', (_name, money, amount, key, sign, expected) => {
    expect(changeMoney(money, amount, unit(daggerheartUnits, key), sign)).toEqual(expected);
  });
});
