import { describe, expect, it } from 'vitest';
import { hitDiceRows, restoreHitDie, spendHitDie } from './hitDice';
import { groupedSkills, selectedSkillsBody, skillsOf } from './skills';

describe('hit dice', () => {
  it('lists only sizes with dice, in die order, with what is spent', () => {
    expect(hitDiceRows({ '10': 2, '6': 0, '8': 1 }, { '10': 1 })).toEqual([
      { size: '8', total: 1, spent: 0 },
      { size: '10', total: 2, spent: 1 },
    ]);
  });

  it.each([
    ['nothing spent yet', {}, { size: '8', total: 3, spent: 0 }, { '8': 1 }],
    ['some spent', { '8': 1 }, { size: '8', total: 3, spent: 1 }, { '8': 2 }],
    ['all spent', { '8': 3 }, { size: '8', total: 3, spent: 3 }, undefined],
  ])('spending with %s', (_, spent, die, expected) => {
    expect(spendHitDie(spent, die)).toEqual(expected);
  });

  it('restores one die, and nothing when none is spent; other sizes stay', () => {
    expect(restoreHitDie({ '8': 2, '10': 1 }, { size: '8', total: 3, spent: 2 })).toEqual({
      '8': 1,
      '10': 1,
    });
    expect(restoreHitDie({}, { size: '8', total: 3, spent: 0 })).toBeUndefined();
  });
});

describe('skills', () => {
  const skills = skillsOf([
    { slug: 'stealth', ability: 'dex', modifier: 4, selected: true, level: 2 },
    { slug: 'athletics', ability: 'str', modifier: 1, selected: false, level: 0 },
    { slug: 'acrobatics', ability: 'dex', modifier: 2, selected: false, level: 0 },
    'not a skill',
  ]);

  it('groups by ability in table order, keeping the record order inside a group', () => {
    expect(groupedSkills(skills).map((skill) => skill.slug)).toEqual(['athletics', 'stealth', 'acrobatics']);
  });

  it('sends the chosen slugs for dnd5 and every level for dnd2024, zeros included', () => {
    expect(selectedSkillsBody(skills, false)).toEqual(['stealth']);
    expect(selectedSkillsBody(skills, true)).toEqual({ stealth: 2, athletics: 0, acrobatics: 0 });
  });
});
