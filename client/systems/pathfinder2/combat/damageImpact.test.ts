import { describe, expect, it } from 'vitest';
import {
  type AddRow,
  damageReductionOf,
  freeDamageTypes,
  totalImpactsOf,
  withAddedImpact,
  withoutImpact,
} from './damageImpact';

const working = damageReductionOf({
  resistance: { fire: 2 },
  weakness: {},
  immune: { poison: 1 },
  odd: { x: 1 },
});

describe('damage impact add row', () => {
  it.each<[string, AddRow, unknown]>([
    ['no kind', { kind: null, type: 'fire', value: 3 }, undefined],
    ['no type', { kind: 'weakness', type: null, value: 3 }, undefined],
    ['a resistance of 0', { kind: 'resistance', type: 'cold', value: 0 }, undefined],
    ['a weakness of 0', { kind: 'weakness', type: 'cold', value: 0 }, undefined],
    ['a weakness', { kind: 'weakness', type: 'fire', value: 5 }, { fire: 5 }],
    [
      'an immunity with the untouched value',
      { kind: 'immune', type: 'bleed', value: 1 },
      { poison: 1, bleed: 1 },
    ],
    ['an immunity whatever the value', { kind: 'immune', type: 'bleed', value: 0 }, { poison: 1, bleed: 0 }],
  ])('%s', (_, row, expected) => {
    const next = withAddedImpact(working, row);
    if (expected === undefined) expect(next).toBeUndefined();
    else expect(next?.[row.kind ?? 'immune']).toEqual(expected);
  });

  it('offers a type again only under the kinds that do not hold it', () => {
    expect(freeDamageTypes(working, 'resistance')).not.toContain('fire');
    expect(freeDamageTypes(working, 'weakness')).toContain('fire');
    expect(freeDamageTypes(working, null)).toEqual([]);
    expect(withoutImpact(working, 'resistance', 'fire').resistance).toEqual({});
  });
});

describe('combined impacts', () => {
  it('counts any set immunity and leaves out types with nothing in effect', () => {
    expect(
      totalImpactsOf({
        fire: { weakness: 5, resistance: 2 },
        cold: { immune: true },
        acid: { immune: 1 },
        void: { immune: false, weakness: 0 },
        odd: 'x',
      }),
    ).toEqual([
      ['fire', { immune: false, weakness: 5, resistance: 2 }],
      ['cold', { immune: true, weakness: 0, resistance: 0 }],
      ['acid', { immune: true, weakness: 0, resistance: 0 }],
    ]);
  });
});
