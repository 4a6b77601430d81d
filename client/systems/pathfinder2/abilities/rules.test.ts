import { describe, expect, it } from 'vitest';
import {
  boostText,
  groupedSkills,
  loweredScore,
  maxSkillRank,
  newLoreSlug,
  nextRank,
  raisedScore,
  scorePreview,
  selectedSkillsBody,
  skillsOf,
} from './rules';

describe('ability boosts', () => {
  it.each([
    [16, 18, 14],
    [17, 19, 15],
    [18, 19, 16],
    [19, 20, 18],
    [20, 21, 19],
    [8, 10, 6],
  ])('score %i rises to %i and falls to %i', (score, up, down) => {
    expect(raisedScore(score)).toBe(up);
    expect(loweredScore(score)).toBe(down);
  });

  it.each([
    [15, 2, true],
    [14, 2, false],
    [10, 0, false],
    [9, -1, true],
    [7, -2, true],
    [19, 4, true],
  ])('score %i previews modifier %i, partial %s', (score, modifier, partial) => {
    expect(scorePreview(score)).toEqual({ modifier, partial });
  });
});

describe('ranks', () => {
  it('raises a rank by one and wraps legendary to untrained', () => {
    expect([0, 1, 2, 3, 4].map(nextRank)).toEqual([1, 2, 3, 4, 0]);
  });

  it.each([
    [1, 1],
    [2, 1],
    [3, 2],
    [6, 2],
    [7, 3],
    [14, 3],
    [15, 4],
    [20, 4],
  ])('level %i allows skill rank %i', (level, rank) => {
    expect(maxSkillRank(level)).toBe(rank);
  });
});

describe('lore slugs', () => {
  it('draws again while the slug is taken and stays below 1,000,000', () => {
    const draws = [0.123456, 0.123456, 0.9999999];
    const slug = newLoreSlug(new Set(['123456']), () => draws.shift() ?? 0);
    expect(slug).toBe('999999');
    expect(draws).toEqual([]);
  });
});

describe('boost notices', () => {
  const names: Record<string, string> = { str: 'Strength', dex: 'Dexterity', athletics: 'Athletics' };
  const name = (key: string) => names[key] ?? key;

  it.each([
    [{ str_dex: 1, free: 1 }, 'Strength/Dexterity - 1; Free - 1'],
    [{ free: 2, str: 1 }, 'Strength - 1; Free - 2'],
    [{ athletics: 1 }, 'Athletics - 1'],
    [{}, ''],
  ])('%j reads "%s"', (boosts, text) => {
    expect(boostText(boosts, name, 'Free')).toBe(text);
  });
});

describe('skills', () => {
  const skills = skillsOf([
    { slug: '4711', ability: 'int', level: 0, total_modifier: 1 },
    { slug: 'athletics', ability: 'str', level: 1, total_modifier: 5 },
    { slug: 'arcana', ability: 'int', level: 2, total_modifier: 7 },
    { slug: 'acrobatics', ability: 'dex', level: 0, total_modifier: 2 },
    'odd entry',
  ]);

  it('groups by ability in table order and keeps the record order within a group', () => {
    expect(groupedSkills(skills).map((skill) => skill.slug)).toEqual([
      'athletics',
      'acrobatics',
      '4711',
      'arcana',
    ]);
  });

  it('sends only trained skills: a rank-0 lore travels by its name alone', () => {
    expect(selectedSkillsBody(skills)).toEqual({ athletics: 1, arcana: 2 });
  });
});
