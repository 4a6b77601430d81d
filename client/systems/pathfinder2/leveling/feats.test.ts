import { describe, expect, it } from 'vitest';
import { featSlotsAt } from './featSlots';
import {
  type CatalogueFeat,
  type ChosenFeat,
  eligibleFeats,
  experienceValue,
  presetTags,
  talentsOf,
} from './feats';

describe('feat slots of a level', () => {
  it.each([
    ['fighter', 1, ['ancestry', 'class']],
    ['ranger', 1, ['ancestry', 'class']],
    ['wizard', 1, ['ancestry']],
    ['rogue', 1, ['ancestry', 'class', 'skill']],
    ['wizard', 2, ['class', 'skill']],
    ['wizard', 3, ['general']],
    ['rogue', 3, ['general', 'skill']],
    ['fighter', 5, ['ancestry']],
    ['rogue', 7, ['general', 'skill']],
    ['cleric', 17, ['ancestry']],
    ['cleric', 19, ['general']],
    ['cleric', 20, ['class', 'skill']],
  ])('%s at level %i', (mainClass, level, slots) => {
    expect(featSlotsAt(level, mainClass)).toEqual(slots);
  });

  it('gives a rogue a skill feat at every level and anyone else only at even ones', () => {
    const levels = Array.from({ length: 20 }, (_, index) => index + 1);
    const skillLevels = (mainClass: string) =>
      levels.filter((level) => featSlotsAt(level, mainClass).includes('skill'));
    expect(skillLevels('rogue')).toEqual(levels);
    expect(skillLevels('bard')).toEqual(levels.filter((level) => level % 2 === 0));
  });
});

const feat = (id: string, extra: Partial<CatalogueFeat> = {}): CatalogueFeat => ({
  id,
  title: id,
  description: '',
  tags: [],
  multiple: false,
  minimumLevel: 1,
  bySelectedFeature: false,
  excludeClass: '',
  ...extra,
});
const chosen = (featId: string): ChosenFeat => ({
  id: '1',
  type: 'additional',
  level: 1,
  featId,
  title: featId,
});

describe('feats offered for a slot', () => {
  const catalogue = [
    feat('taken'),
    feat('taken_multiple', { multiple: true }),
    feat('level_four', { minimumLevel: 4, tags: ['fighter'] }),
    feat('from_feature', { bySelectedFeature: true }),
    feat('not_for_wizards', { excludeClass: 'wizard' }),
    feat('skill', { tags: ['general', 'skill'] }),
    feat('general', { tags: ['general'] }),
    feat('fighter_flourish', { tags: ['fighter', 'flourish'] }),
  ];
  const offered = (
    type: 'class' | 'general' | 'skill' | 'additional',
    level: number,
    mainClass: string,
    tags: string[] = [],
  ) =>
    eligibleFeats(
      catalogue,
      [chosen('taken'), chosen('taken_multiple')],
      { type, level },
      mainClass,
      tags,
    ).map((entry) => entry.id);

  it.each([
    [
      'an additional slot: all but the taken, too early, feature-bound and excluded ones',
      offered('additional', 2, 'wizard'),
      ['taken_multiple', 'skill', 'general', 'fighter_flourish'],
    ],
    ['the minimum level reached', offered('additional', 4, 'fighter').includes('level_four'), true],
    ['the excluded class is another', offered('additional', 1, 'fighter').includes('not_for_wizards'), true],
    ['a skill slot: only skill feats', offered('skill', 2, 'wizard'), ['skill']],
    [
      'a general slot: general feats, skill feats among them',
      offered('general', 3, 'wizard'),
      ['skill', 'general'],
    ],
    [
      'chosen tags: every one of them',
      offered('class', 4, 'fighter', ['fighter', 'flourish']),
      ['fighter_flourish'],
    ],
    ['a tag no feat has', offered('class', 4, 'fighter', ['stance']), []],
  ])('%s', (_, shown, expected) => {
    expect(shown).toEqual(expected);
  });
});

describe('the talents reply', () => {
  it('sorts the tags by label in the locale and reads odd entries as absent', () => {
    const talents = talentsOf(
      {
        tags: { skill: 'Навык', fighter: 'Воин', general: { en: 'General', ru: 'Общая' } },
        feats: [
          { id: 'a', title: 'A', conditions: { level: 3, selected_feature: 'x' }, info: { multiple: true } },
          7,
        ],
        character_feats: [
          { id: 12, type: 'class', level: 2, feat: { id: 'a', title: 'A' } },
          { id: 13, type: 'epic', level: 2, feat: { id: 'b' } },
        ],
      },
      'ru',
    );
    expect(talents.tags).toEqual([
      ['fighter', 'Воин'],
      ['skill', 'Навык'],
      ['general', 'Общая'],
    ]);
    expect(talents.feats).toEqual([
      feat('a', { title: 'A', minimumLevel: 3, bySelectedFeature: true, multiple: true }),
    ]);
    expect(talents.chosen).toEqual([{ id: '12', type: 'class', level: 2, featId: 'a', title: 'A' }]);
  });

  it.each([
    ['class', ['fighter']],
    ['ancestry', ['elf']],
    ['skill', ['skill']],
    ['general', ['general']],
    ['additional', []],
  ] as const)('presets the tags of a %s slot', (type, tags) => {
    expect(presetTags(type, 'fighter', 'elf')).toEqual(tags);
  });
});

it.each([
  ['0', 0],
  [' 1200 ', 1200],
  ['-5', undefined],
  ['', undefined],
  ['12xp', undefined],
  ['1.5', undefined],
  ['99999999999999999999', undefined],
])('experience %j is sent as %j', (text, value) => {
  expect(experienceValue(text)).toBe(value);
});
