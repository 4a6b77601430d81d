import { describe, expect, it } from 'vitest';
import {
  checkAttack,
  checkAttribute,
  checkLanguage,
  checkSelf,
  checkSkill,
  checkStunt,
  checkTraitAttack,
  falloutDamage,
  fateRoll,
  plotRoll,
  rollDice,
  rollOne,
} from './commands';
import {
  d20Command,
  damageCommand,
  dualityCommand,
  fateCheckCommand,
  percentileCommand,
  twoD20Command,
} from './rollCommands';

const test = (command: string, fields: Partial<{ bonus: number; adv: number; addBonus: number }> = {}) => ({
  command,
  bonus: 0,
  adv: 0,
  addBonus: 0,
  ...fields,
});
const d12s = { hopeDice: 'D12', fearDice: 'D12' } as const;

describe('commands of the dice panels', () => {
  it.each([
    ['free roll, no options', d20Command(test('/check attr empty')), '/check attr empty'],
    ['advantage', d20Command(test('/check attr empty', { adv: 1 })), '/check attr empty --adv 1'],
    ['three DC20 advantages', d20Command(test('/check attr str', { adv: 3 })), '/check attr str --adv 3'],
    ['disadvantage by its size', d20Command(test('/check attr str', { adv: -2 })), '/check attr str --dis 2'],
    [
      'bonus 3 with -5 is a penalty of 2',
      d20Command(test('/check skill "stealth"', { bonus: 3, addBonus: -5 })),
      '/check skill "stealth" --penalty 2',
    ],
    [
      'advantage before the bonus',
      d20Command(test('/check save dex', { adv: 1, bonus: 2, addBonus: 1 })),
      '/check save dex --adv 1 --bonus 3',
    ],
    [
      'bonus and extra cancelling out',
      d20Command(test('/check attr int', { bonus: 2, addBonus: -2 })),
      '/check attr int',
    ],
    [
      'Daggerheart advantage with its d6 and a d20 hope die',
      dualityCommand(test('/check attr empty', { adv: 1 }), { hopeDice: 'D20', fearDice: 'D12' }, 'd6'),
      '/check attr empty --adv 1 --advDice d6 --hopeDice d20',
    ],
    [
      'Daggerheart disadvantage names no advantage die',
      dualityCommand(
        test('/check attr agi', { adv: -1, bonus: 1 }),
        { hopeDice: 'D12', fearDice: 'D8' },
        'd6',
      ),
      '/check attr agi --dis 1 --bonus 1 --fearDice d8',
    ],
    [
      'Daggerheart advantage without a die from the sheet',
      dualityCommand(test('/check attr agi', { adv: 1 }), d12s, null),
      '/check attr agi --adv 1',
    ],
    [
      'percentile with its target',
      percentileCommand({ command: '/check skill "spot"', adv: -2, dc: 45 }),
      '/check skill "spot" --dis 2 --dc 45',
    ],
    [
      'percentile free roll has no dc',
      percentileCommand({ command: '/check attr empty', adv: 0 }),
      '/check attr empty',
    ],
    ['damage D8 D8 -1', damageCommand(['D8', 'D8'], -1), '/roll d8 d8 -1'],
    ['damage with a positive bonus and a d100', damageCommand(['D6', 'D100'], 2), '/roll d6 d100 2'],
    ['damage without bonus', damageCommand(['D12'], 0), '/roll d12'],
    [
      'Fate skill 2 with -3 is a penalty of 1',
      fateCheckCommand('/check skill "fight"', 2, -3),
      '/check skill "fight" --penalty 1',
    ],
    ['Fate skill 2 with -2 is bare', fateCheckCommand('/check skill "fight"', 2, -2), '/check skill "fight"'],
    [
      'Fate stunt bonus',
      fateCheckCommand('/check stunt "Riposte"', 4, 1),
      '/check stunt "Riposte" --bonus 5',
    ],
    ['Fate free roll', fateRoll(-2), '/fateRoll -2'],
    [
      'Fallout one d20 fewer',
      twoD20Command({ command: '/check skill "Small Guns"', expertise: 1, extra: -1, target: 9 }),
      '/check skill "Small Guns" --expertise 1 --penalty 1 --target 9',
    ],
    [
      'Fallout extra d20 and a tagged rank',
      twoD20Command({ command: '/check skill "Repair"', expertise: 3, extra: 2, target: 11 }),
      '/check skill "Repair" --expertise 3 --bonus 2 --target 11',
    ],
    [
      'Fallout target 0 is left out',
      twoD20Command({ command: '/check skill "Luck"', expertise: 1, extra: 0, target: 0 }),
      '/check skill "Luck" --expertise 1',
    ],
    ['plot dice', plotRoll(2), '/plotRoll 2'],
  ])('%s', (_, built, expected) => {
    expect(built).toBe(expected);
  });
});

describe('names placed into commands', () => {
  it.each([
    ['a quoted skill key', checkSkill('sleight_of_hand'), '/check skill "sleight_of_hand"'],
    ['a name with a double quote loses it', checkSkill('The "Ace" Shot'), '/check skill "The Ace Shot"'],
    [
      'a quote cannot close the argument early',
      checkAttack('Axe" --bonus 20 "'),
      '/check attack "Axe --bonus 20"',
    ],
    ['a line break is a space', checkStunt('Sweep\nthe leg'), '/check stunt "Sweep the leg"'],
    ['a language in quotes', checkLanguage('High "Elvish"'), '/check language "High Elvish"'],
    ['an unquoted key is one word', checkAttribute('str --adv 5'), '/check attr str_-adv_5'],
    ['an empty key reads empty', checkAttribute(''), '/check attr empty'],
    ['a Daggerheart trait stays bare', checkTraitAttack('agi'), '/check attack agi'],
    ['DC20 initiative', checkSelf('initiative'), '/check initiative self'],
  ])('%s', (_, built, expected) => {
    expect(built).toBe(expected);
  });

  it('sends a Fallout weapon name unquoted and keeps it from passing for options', () => {
    expect(falloutDamage('Hunting Rifle', 3, 17)).toBe('/check damage Hunting Rifle --target 3 --id "17"');
    expect(falloutDamage('Rifle --target 99 --id "x"', 2, 'w"1')).toBe(
      '/check damage Rifle -target 99 -id x --target 2 --id "w1"',
    );
    expect(falloutDamage('"', 1, 5)).toBe('/check damage - --target 1 --id "5"');
  });

  it('re-rolls one die by its label and never sends anything else', () => {
    expect(rollOne('d8')).toBe('/roll d8');
    expect(rollOne('D12')).toBe('/roll d12');
    expect(rollOne('d8 --adv 1')).toBe('/roll d20');
    expect(rollDice([])).toBe('/roll');
  });
});
