import { describe, expect, it } from 'vitest';
import { foldRows, modifierLines } from '../../sheet/bonuses/folding';
import { daggerheartBonusConfig as config } from './bonusTargets';

const label = (target: string) =>
  Object.hasOwn(config.mapping, target) ? config.mapping[target]?.en : undefined;
const source = (variable: string) => label(variable) ?? config.dynamicItems[variable]?.name.en ?? variable;

describe('daggerheart bonuses', () => {
  it('nests traits and thresholds, keeps other targets direct, and a later row wins', () => {
    const folded = foldRows(
      [
        { id: 1, type: 'static', modify: 'agi', value: '1' },
        { id: 2, type: 'static', modify: 'major', value: '2' },
        { id: 3, type: 'static', modify: 'evasion', value: '1' },
        { id: 4, type: 'static', modify: 'evasion', value: '-2' },
        { id: 5, type: 'dynamic', modify: 'severe', value: 'tier' },
        { id: 6, type: 'dynamic', modify: 'hope', value: 'proficiency' },
      ],
      config.groups,
    );
    expect(folded).toEqual({
      value: { traits: { agi: 1 }, thresholds: { major: 2 }, evasion: -2 },
      dynamic_value: { thresholds: { severe: 'tier' }, hope: 'proficiency' },
    });
    expect(modifierLines(folded, config.groups, label, source)).toEqual([
      '+1 Agility',
      '+2 Major threshold',
      '-2 Evasion',
      '+[Tier] Severe threshold',
      '+[Proficiency] Hope',
    ]);
  });
});
