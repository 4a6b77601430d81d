import { describe, expect, it } from 'vitest';
import { daggerheartBonusConfig } from '../../systems/daggerheart/bonusTargets';
import { dc20BonusConfig } from '../../systems/dc20/bonusTargets';
import { dnd5BonusConfig } from '../../systems/dnd/bonusTargets';
import { completeFormulas, foldRows, formulaLines, type ModifierRow, modifierLines } from './folding';

let next = 0;
const row = (modify: string | null, value: string, type: ModifierRow['type'] = 'static'): ModifierRow => ({
  id: next++,
  type,
  modify,
  value,
});

describe('folding editor rows into a bonus', () => {
  it.each([
    [
      'groups abilities and saves, keeps other targets at the top, later row wins',
      dnd5BonusConfig.groups,
      [
        row('str', '2'),
        row('dexSave', '1'),
        row('armor_class', '1'),
        row('initiative', 'proficiency_bonus', 'dynamic'),
        row('armor_class', '-3'),
        row('str', '0'),
      ],
      {
        value: { abilities: { str: 0 }, saves: { dex: 1 }, armor_class: -3 },
        dynamic_value: { initiative: 'proficiency_bonus' },
      },
    ],
    [
      'drops rows without a target or value, and static values that are not whole numbers',
      dnd5BonusConfig.groups,
      [
        row(null, '3'),
        row('speed', ''),
        row('attack', 'abc'),
        row('attack', '1.5'),
        row('level', '', 'dynamic'),
      ],
      { value: {}, dynamic_value: {} },
    ],
    [
      'nests Daggerheart traits and thresholds',
      daggerheartBonusConfig.groups,
      [
        row('agi', '1'),
        row('major', '2'),
        row('evasion', 'tier', 'dynamic'),
        row('severe', 'level', 'dynamic'),
      ],
      {
        value: { traits: { agi: 1 }, thresholds: { major: 2 } },
        dynamic_value: { evasion: 'tier', thresholds: { severe: 'level' } },
      },
    ],
    [
      'keys DC20 saves by their attribute',
      dc20BonusConfig.groups,
      [row('migSave', '+2'), row('mental_save', '1')],
      { value: { saves: { mig: 2 }, mental_save: 1 }, dynamic_value: {} },
    ],
  ])('%s', (_name, groups, rows, expected) => {
    expect(foldRows(rows, groups)).toEqual(expected);
  });

  it('a fixed and a variable row for one target each go to their own map', () => {
    const folded = foldRows([row('speed', '5'), row('speed', 'level', 'dynamic')], dnd5BonusConfig.groups);
    expect(folded).toEqual({ value: { speed: 5 }, dynamic_value: { speed: 'level' } });
  });
});

describe('showing saved bonuses', () => {
  const labels = (target: string) => dnd5BonusConfig.mapping[target]?.en;
  it('writes signed numbers and bracketed variables with the target labels, grouped entries traced back', () => {
    const lines = modifierLines(
      {
        value: { abilities: { str: 2 }, saves: { wis: -1 }, armor_class: 0, unknown_target: 4 },
        dynamic_value: { initiative: 'proficiency_bonus' },
      },
      dnd5BonusConfig.groups,
      labels,
      (variable) => dnd5BonusConfig.dynamicItems[variable]?.name.en ?? variable,
    );
    expect(lines).toEqual([
      '+2 Strength',
      '-1 Wisdom saving throw',
      '0 Armor Class',
      '+[Proficiency] Initiative',
    ]);
  });

  it('lists formula entries as label and formula', () => {
    expect(
      formulaLines({ str: { type: 'add', value: '1' }, attack: { type: 'set', value: '2 * level' } }, (t) =>
        t === 'str' ? 'Strength' : undefined,
      ),
    ).toEqual(['Strength 1', 'attack 2 * level']);
  });

  it('keeps only formula entries with text', () => {
    expect(
      completeFormulas({ str: { type: 'add', value: ' ' }, attack: { type: 'set', value: 'level' } }),
    ).toEqual({ attack: { type: 'set', value: 'level' } });
  });
});
