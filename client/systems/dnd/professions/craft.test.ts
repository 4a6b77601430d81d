import { describe, expect, it } from 'vitest';
import { craftDays } from './craft';

describe('craft time', () => {
  it('is not rounded', () => {
    expect(craftDays(3, 2)).toBe(1.5);
  });
});
