import { describe, expect, it } from 'vitest';
import { highestRank } from './abilities/SkillsBlock';
import { clickedCounter } from './GoalsBlock';
import { validExpertise } from './leveling/LevelingBlock';
import { hasSelectedChild } from './leveling/Talents';
import { newSkillSlug, skillName } from './record';

describe('Cosmere sheet rules', () => {
  it('allows ranks up to the tier plus one, at most 5', () => {
    expect([1, 2, 3, 4, 5].map(highestRank)).toEqual([2, 3, 4, 5, 5]);
  });

  it('moves a goal counter to the clicked mark, or one below when it already is there', () => {
    expect(clickedCounter(2, 2)).toBe(1);
    expect(clickedCounter(0, 3)).toBe(3);
    expect(clickedCounter(1, 1)).toBe(0);
  });

  it('draws a new slug while the drawn one is taken', () => {
    const draws = [0.123456, 0.123456, 0.5];
    expect(newSkillSlug(new Set(['123456']), () => draws.shift() ?? 0)).toBe('500000');
  });

  it('names a surge slug from the surges and an added skill by its own name', () => {
    expect(skillName('gravitation', {}, 'en')).toBe('Gravitation');
    expect(skillName('persuation', {}, 'en')).toBe('Persuasion');
    expect(skillName('42', { 42: { name: 'Sailing', ability: 'awa' } }, 'en')).toBe('Sailing');
  });

  it('keeps general expertises of 1–50 and 1–500 characters only', () => {
    expect(validExpertise('a'.repeat(50), 'd')).toBe(true);
    expect(validExpertise('a'.repeat(51), 'd')).toBe(false);
    expect(validExpertise('a', '')).toBe(false);
    expect(validExpertise('a', 'd'.repeat(501))).toBe(false);
  });

  it('tells a talent with a held child', () => {
    const node = { id: 'a', title: 'A', description: '', selected: true };
    expect(hasSelectedChild({ ...node, feats: [{ ...node, id: 'b', selected: true }] })).toBe(true);
    expect(hasSelectedChild({ ...node, feats: [{ ...node, id: 'b', selected: false }] })).toBe(false);
  });
});
