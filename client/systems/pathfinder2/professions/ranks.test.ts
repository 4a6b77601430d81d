import { expect, it } from 'vitest';
import { raised, ranksOf } from './ranks';

it.each([
  [0, 1],
  [3, 4],
  [4, 0],
])('a rank of %i is raised to %i', (rank, next) => {
  expect(raised({ unarmed: 1, simple: rank }, 'simple')).toEqual({ unarmed: 1, simple: next });
});

it('reads every category of a group, missing or odd ones as untrained', () => {
  expect(ranksOf({ light: 2, medium: 'x', shield: 3 }, 'armor_skills')).toEqual({
    unarmored: 0,
    light: 2,
    medium: 0,
    heavy: 0,
  });
});
