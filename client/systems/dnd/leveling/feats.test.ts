import { describe, expect, it } from 'vitest';
import { choosableTalents, featsLeft, spentFeats, talentsOf } from './feats';

describe('feats', () => {
  it.each([
    ['nothing chosen', { available_talents: 2 }, 0, 2],
    ['one regular', { available_talents: 2, selected_talents: { a: 1 } }, 1, 1],
    [
      'one taken twice, one as additional',
      { available_talents: 2, selected_talents: { a: 2 }, selected_additional_talents: 1 },
      1,
      1,
    ],
    ['all spent', { available_talents: 2, selected_talents: { a: 1, b: 1 } }, 2, 0],
  ])('%s', (_, character, spent, left) => {
    expect(spentFeats(character)).toBe(spent);
    expect(featsLeft(character)).toBe(left);
  });

  it('keeps repeatable feats choosable after they are chosen', () => {
    const talents = talentsOf([
      { id: 1, title: 'Alert', selected: true },
      { id: 2, title: 'Skilled', selected: true, multiple: true },
      { id: 3, title: 'Tough' },
    ]);
    expect(choosableTalents(talents).map((talent) => talent.title)).toEqual(['Skilled', 'Tough']);
  });
});
