import { describe, expect, it } from 'vitest';
import { dndSheet } from './Sheet';

// Error reports are sorted by these keys: a shared block reports under its one shared name on
// every sheet, and the sheet's own blocks carry the system's prefix.
const sharedKeys = [
  'Notes',
  'Equipment',
  'Feats',
  'Conditions',
  'Combat',
  'Gold',
  'Languages',
  'BeastFeatures',
  'Avatar',
];

describe('the D&D sheet', () => {
  it('reports every block under a shared key or a D&D one', () => {
    const keys = Object.values(dndSheet.content).flatMap(
      (tab) => tab?.blocks.map((block) => block.key) ?? [],
    );
    expect(keys).toContain('Combat');
    expect(keys.filter((key) => !sharedKeys.includes(key) && !/^Dnd(5|2024)[A-Z]/.test(key))).toEqual([]);
  });
});
