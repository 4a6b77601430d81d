import { describe, expect, it } from 'vitest';
import type { Perk } from './api';
import { offeredPerks, requirementsText } from './perks';
import { remainingAttributePoints, type SkillChoice, skillsRefusal } from './skills';

const skill = (name: string, rank: number, tagged = false): SkillChoice => ({
  slug: name,
  name,
  rank,
  tagged,
});

describe('skill save checks', () => {
  it.each([
    { level: 1, skills: [skill('Sneak', 1, true)], points: 0, tags: 0, refusal: undefined },
    { level: 1, skills: [skill('Sneak', 2, true)], points: 0, tags: 0, refusal: 'tooManyAtFirst' },
    { level: 2, skills: [skill('Sneak', 6)], points: 0, tags: 0, refusal: undefined },
    { level: 2, skills: [skill('Sneak', 6, true)], points: 0, tags: 0, refusal: 'tooManyPerSkill' },
    { level: 2, skills: [skill('Sneak', 1)], points: 1, tags: 0, refusal: 'spendAllSkill' },
    { level: 2, skills: [skill('Sneak', 1)], points: -1, tags: 0, refusal: 'spendAllSkill' },
    { level: 2, skills: [skill('Sneak', 1)], points: 0, tags: 1, refusal: 'spendAllSkill' },
  ])(
    'level $level, $skills.0.rank tagged $skills.0.tagged → $refusal',
    ({ level, skills, points, tags, refusal }) => {
      expect(skillsRefusal(skills, level, points, tags)?.kind).toBe(refusal);
    },
  );

  it('names every skill over the limit', () => {
    expect(skillsRefusal([skill('Sneak', 4), skill('Repair', 3), skill('Barter', 5)], 1, 0, 0)).toEqual({
      kind: 'tooManyAtFirst',
      names: ['Sneak', 'Barter'],
    });
  });
});

describe('attribute points', () => {
  it('counts what the edits spent beyond the saved values', () => {
    const saved = { str: 5, agi: 5 };
    expect(remainingAttributePoints(5, { str: 7, agi: 4 }, saved)).toBe(4);
    expect(remainingAttributePoints(0, { str: 7, agi: 5 }, saved)).toBe(0);
  });
});

describe('perks offered', () => {
  const perk = (id: string, conditions: Perk['conditions'], fullRanked = false): Perk => ({
    id,
    title: id,
    description: '',
    full_ranked: fullRanked,
    conditions,
  });
  const perks = [
    perk('open', { attrs: {} }),
    perk('later', { required_level: 3, attrs: {} }),
    perk('strong', { attrs: { str: 8 } }),
    perk('done', { attrs: {} }, true),
  ];

  it('hides what the character cannot take only while the filter is on, and full ranks always', () => {
    const ids = (only: boolean) => offeredPerks(perks, only, 2, { str: 7 }).map((p) => p.id);
    expect(ids(true)).toEqual(['open']);
    expect(ids(false)).toEqual(['open', 'later', 'strong']);
  });

  it('writes the requirements as the level and upper-case attribute minimums', () => {
    expect(requirementsText(perk('x', { required_level: 2, attrs: { str: 6, agi: 7 } }), 'level')).toBe(
      'level 2, STR 6, AGI 7',
    );
    expect(requirementsText(perk('x', { attrs: {} }), 'level')).toBe('');
  });
});
