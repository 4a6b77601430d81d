import { describe, expect, it } from 'vitest';
import { menuActions } from './availability';
import type { CharacterRecord } from './character';
import { filterKeys, passesFilter } from './filters';

describe('item menu by system', () => {
  it.each([
    ['dnd5', ['delete', 'pdf'], ['delete']],
    ['dnd2024', ['delete', 'pdf'], ['delete']],
    ['pathfinder2', ['delete', 'share', 'pdf'], ['delete', 'share']],
    ['daggerheart', ['delete', 'reset', 'share', 'pdf'], ['delete', 'reset', 'share']],
    ['dc20', ['delete'], ['delete']],
    ['fate', ['delete'], ['delete']],
    ['cosmere', ['delete'], ['delete']],
    ['fallout', ['delete'], ['delete']],
    ['cthulhu7', ['delete'], ['delete']],
  ])('%s: %j in a browser, %j inside the shell', (provider, browser, shell) => {
    expect(menuActions(provider, false)).toEqual(browser);
    expect(menuActions(provider, true)).toEqual(shell);
  });
});

describe('list filters', () => {
  const of = (...systems: string[]): CharacterRecord[] => systems.map((provider, id) => ({ id, provider }));

  it('offers All and then only the systems present, in the fixed order', () => {
    expect(filterKeys(of('daggerheart'))).toEqual(['allFilter', 'daggerheart']);
    expect(filterKeys(of('cthulhu7', 'dc20', 'fate', 'dnd5', 'dc20', 'cosmere', 'fallout'))).toEqual([
      'allFilter',
      'dnd5',
      'fate',
      'fallout',
      'cosmere',
      'dc20',
      'cthulhu7',
    ]);
    expect(filterKeys([])).toEqual(['allFilter']);
  });

  it('lets every character through All and only its own system otherwise', () => {
    const [dnd, fate] = of('dnd5', 'fate') as [CharacterRecord, CharacterRecord];
    expect([passesFilter(dnd, 'allFilter'), passesFilter(fate, 'allFilter')]).toEqual([true, true]);
    expect([passesFilter(dnd, 'fate'), passesFilter(fate, 'fate')]).toEqual([false, true]);
  });
});
