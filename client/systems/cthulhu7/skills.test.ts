import { describe, expect, it } from 'vitest';
import { newSkillSlug } from './skills';
import { fifth, half } from './texts';

describe('custom skill slugs', () => {
  it('draws again while the drawn number is taken', () => {
    const draws = [0.000042, 0.000042, 0.5];
    const random = () => draws.shift() ?? 0;
    expect(newSkillSlug(['42'], random)).toBe('500000');
  });
});

describe('half and fifth', () => {
  it.each([
    [65, 32, 13],
    [99, 49, 19],
    [4, 2, 0],
  ])('%i shows %i and %i', (value, h, f) => {
    expect([half(value), fifth(value)]).toEqual([h, f]);
  });
});
