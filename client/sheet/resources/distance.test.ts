import { afterEach, describe, expect, it } from 'vitest';
import { damageDice } from './attackDice';
import { formatDistance, rangeFeet, readDistanceMode, writeDistanceMode } from './distance';

describe('ranges', () => {
  it.each([
    ['dnd5', '150/600', 'showSquares', '30/120 sq'],
    ['dnd5', '150/600', 'imperial', '150/600 ft'],
    ['dnd5', '150/600', 'metric', '45/180 m'],
    ['dnd2024', '5', 'metric', '1.5 m'],
    ['dc20', '20/60', 'showSquares', '4/12 sq'],
    ['pathfinder2', 30, 'imperial', '30 ft'],
    ['daggerheart', 'far', 'imperial', '60 ft'],
    ['daggerheart', 'very close', 'showSquares', '3 sq'],
    ['daggerheart', 'melee', 'metric', '1.5 m'],
    ['cosmere', '', 'imperial', ''],
    ['dnd5', null, 'imperial', ''],
  ] as const)('%s %j in %s reads %j', (provider, range, mode, expected) => {
    expect(formatDistance(rangeFeet(provider, range), mode)).toBe(expected);
  });
});

describe('the stored distance mode', () => {
  afterEach(() => localStorage.clear());

  it('keeps one mode per system and ignores what it cannot read', async () => {
    expect(await readDistanceMode('dnd5')).toBeUndefined();
    await writeDistanceMode('dnd5', 'metric');
    await writeDistanceMode('daggerheart', 'imperial');
    expect(JSON.parse(localStorage.getItem('DistanceSettings') ?? '')).toEqual({
      dnd5: 'metric',
      daggerheart: 'imperial',
    });
    expect(await readDistanceMode('dnd5')).toBe('metric');
    localStorage.setItem('DistanceSettings', '{"dnd5":"narrative","cosmere":"lightyears"');
    expect(await readDistanceMode('dnd5')).toBeUndefined();
    localStorage.setItem('DistanceSettings', '{"dnd5":"narrative","cosmere":"lightyears"}');
    expect(await readDistanceMode('dnd5')).toBeUndefined();
    expect(await readDistanceMode('cosmere')).toBeUndefined();
  });
});

describe('damage dice of an attack', () => {
  it.each([
    ['2d6+1d4', ['D6', 'D6', 'D4']],
    ['1d8', ['D8']],
    ['d10+2', ['D10']],
    ['1d8 + 1d6 fire', ['D8', 'D6']],
    ['5', []],
    [3, []],
    ['1d3', []],
    [undefined, []],
  ])('%j gives %j', (damage, expected) => {
    expect(damageDice(damage)).toEqual(expected);
  });
});
