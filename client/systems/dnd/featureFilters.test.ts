import { describe, expect, it } from 'vitest';
import { dndFeatureFilters } from './featureFilters';

const titles = (record: Record<string, unknown>) =>
  dndFeatureFilters({ id: 1, provider: 'dnd5', ...record }).map((filter) => filter.title);

describe('feature filters', () => {
  it.each([
    ['dnd5 without subrace or subclass', {}, ['race', 'class']],
    [
      'dnd5 with both',
      { subrace: 'hill_dwarf', subclasses: { fighter: 'champion' } },
      ['race', 'subrace', 'class', 'subclass'],
    ],
    [
      'dnd2024 with no subclass chosen yet',
      { provider: 'dnd2024', subclasses: { wizard: null } },
      ['species', 'class', 'feat'],
    ],
    [
      'dnd2024 with a legacy',
      { provider: 'dnd2024', legacy: 'drow' },
      ['species', 'legacy', 'class', 'feat'],
    ],
  ])('%s', (_, record, expected) => {
    expect(titles(record)).toEqual(expected);
  });
});
