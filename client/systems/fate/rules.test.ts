import { describe, expect, it } from 'vitest';
import { flippedBox, nextRating } from './reference';
import { keptStunts, type Stunt } from './StuntsBlock';

const stunt = (id: number, description = 'd'): Stunt => ({ id, title: `S${id}`, description, skill: null });

describe('Fate sheet rules', () => {
  it('cycles a skill marker unrated → 1 … 5 → 0 → 1', () => {
    expect([undefined, 1, 4, 5, 0].map(nextRating)).toEqual([1, 2, 5, 0, 1]);
  });

  it('stores boxes 1 and 3 as 5, and pressing box 1 again leaves 4', () => {
    expect(flippedBox(flippedBox(undefined, 0), 2)).toBe(5);
    expect(flippedBox(5, 0)).toBe(4);
  });

  it('keeps complete stunts, at most five', () => {
    const five = [1, 2, 3, 4, 5].map((id) => stunt(id));
    expect(keptStunts([...five, stunt(6, '')])).toHaveLength(5);
    expect(keptStunts([...five, stunt(6)])).toBeNull();
  });
});
