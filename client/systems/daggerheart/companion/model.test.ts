import { describe, expect, it } from 'vitest';
import type { DistanceMode } from '../../../sheet/resources/distance';
import {
  atEnd,
  companionDice,
  companionRanges,
  damageDice,
  damageText,
  pressedBox,
  rangeText,
  readCompanion,
  stepped,
} from './model';

const band = (key: string) => `band:${key}`;

describe('companion range', () => {
  it.each<[string, DistanceMode | undefined, string]>([
    ['close', 'metric', '9 m'],
    ['close', 'imperial', '30 ft'],
    ['close', 'showSquares', '6 sq'],
    ['close', 'narrative', 'band:close'],
    ['close', undefined, 'band:close'],
    ['very close', 'metric', '4.5 m'],
    ['melee', 'metric', '1.5 m'],
    ['far', 'imperial', '60 ft'],
    ['very far', 'showSquares', '24 sq'],
    ['', 'metric', ''],
    ['touch', undefined, ''],
  ])('%j with %j reads %j', (distance, mode, expected) => {
    expect(rangeText(distance, mode, band)).toBe(expected);
  });
});

describe('stepping the damage die and range', () => {
  it.each<[readonly string[], string, -1 | 1, string]>([
    [companionDice, 'd12', 1, 'd12'],
    [companionDice, 'd6', -1, 'd6'],
    [companionDice, 'd8', 1, 'd10'],
    [companionDice, 'd10', -1, 'd8'],
    // Training reaches Far at most: Very Far is never offered.
    [companionRanges, 'far', 1, 'far'],
    [companionRanges, 'melee', -1, 'melee'],
    [companionRanges, 'very close', 1, 'close'],
  ])('%j from %s by %i gives %s', (steps, current, delta, expected) => {
    expect(stepped(steps, current, delta)).toBe(expected);
    expect(atEnd(steps, current, delta)).toBe(expected === current);
  });

  it('starts over from the first step for a value outside the list', () => {
    expect(stepped(companionRanges, 'very far', 1)).toBe('melee');
  });
});

describe('pressing a box', () => {
  it.each([
    [0, 1, 1],
    [1, 1, 0],
    [2, 3, 3],
    [2, 2, 1],
    [3, 1, 1],
    [0, 3, 3],
  ])('value %i, box %i gives %i', (value, box, expected) => {
    expect(pressedBox(value, box)).toBe(expected);
  });
});

describe('damage', () => {
  it('writes proficiency, die and a signed bonus only when there is one', () => {
    expect(damageText(2, 'd8', 1)).toBe('2d8+1');
    expect(damageText(2, 'd8', 0)).toBe('2d8');
    expect(damageText(1, 'd6', -1)).toBe('1d6-1');
  });

  it('rolls proficiency copies of the die in upper case', () => {
    expect(damageDice(2, 'd8')).toEqual(['D8', 'D8']);
    expect(damageDice(0, 'd8')).toEqual([]);
  });
});

describe('reading a companion', () => {
  it('reads odd members as absent and refuses picture addresses the page should not load', () => {
    const companion = readCompanion({
      id: 12,
      name: 'Ash',
      avatar: 'javascript:alert(1)',
      stress_max: '4',
      stress_marked: -2,
      experience: [{ id: 3, exp_name: 'Tracking', exp_level: 2 }, 'broken'],
      leveling: { aware: 2, vicious: 'x' },
    });
    expect(companion).toMatchObject({
      id: 12,
      avatar: '',
      stressMax: 0,
      stressMarked: 0,
      damage: 'd6',
      distance: 'melee',
      experience: [{ id: 3, exp_name: 'Tracking', exp_level: 2 }],
      leveling: { aware: 2 },
    });
  });
});
