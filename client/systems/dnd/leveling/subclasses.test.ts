import { describe, expect, it } from 'vitest';
import { lacksSubclass } from './subclasses';

describe('subclass requirement', () => {
  it.each([
    ['dnd2024 fighter 2 needs none yet', 'dnd2024', { fighter: 2 }, {}, false],
    ['dnd2024 fighter 3 needs one', 'dnd2024', { fighter: 3 }, { fighter: null }, true],
    ['dnd2024 fighter 3 with one', 'dnd2024', { fighter: 3 }, { fighter: 'champion' }, false],
    ['dnd5 cleric chooses at level 1', 'dnd5', { cleric: 1 }, { cleric: null }, true],
    ['dnd2024 cleric waits for level 3', 'dnd2024', { cleric: 1 }, { cleric: null }, false],
    ['dnd5 wizard chooses at level 2', 'dnd5', { wizard: 2 }, {}, true],
    ['a second class counts too', 'dnd2024', { fighter: 3, rogue: 3 }, { fighter: 'champion' }, true],
  ])('%s', (_, provider, classes, subclasses, lacking) => {
    expect(lacksSubclass(provider, classes, subclasses)).toBe(lacking);
  });
});
