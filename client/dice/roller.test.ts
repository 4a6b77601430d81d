import { describe, expect, it, vi } from 'vitest';
import type { Reply } from '../core/api';
import { createFateDice } from './fate';
import { type BotSender, createDiceRoller } from './roller';
import { createTwoD20Dice } from './twoD20';

/** A bot that answers each request with the next prepared reply and records what it got. */
function scriptedBot(...replies: Reply[]) {
  const sent: string[][] = [];
  const send: BotSender = async (values) => {
    sent.push([...values]);
    return replies.shift() ?? { errors_list: ['nothing prepared'] };
  };
  return { sent, send };
}

const results = (...list: object[]): Reply => ({ result: list.map((result) => ({ result })) });

describe('the roll of the dice panel', () => {
  it('sends the open sections in their fixed order and hands the results out by position', async () => {
    const roller = createDiceRoller('cosmere');
    roller.operations.openD20Attack('/check attack "Spear"', 'Spear', 4, ['D8', 'D8'], -1);
    roller.togglePlot();
    const bot = scriptedBot(
      results(
        { rolls: [['d20', 11]], total: 15, status: 'normal', final_roll: 11 },
        { rolls: ['opportunity'] },
        {
          rolls: [
            ['d8', 3],
            ['d8', 6],
          ],
          total: 8,
        },
      ),
    );
    const alert = vi.fn();
    await roller.roll(bot.send, alert);
    expect(bot.sent).toEqual([['/check attack "Spear" --bonus 4', '/plotRoll 1', '/roll d8 d8 -1']]);
    expect(roller.state.results.d20).toEqual({
      rolls: [['d20', 11]],
      total: 15,
      status: 'normal',
      final_roll: 11,
    });
    expect(roller.state.results.plot).toEqual({ rolls: ['opportunity'] });
    expect(roller.state.results.damage).toEqual({
      rolls: [
        ['d8', 3],
        ['d8', 6],
      ],
      total: 8,
    });
    expect(alert).not.toHaveBeenCalled();
  });

  it('keeps every result when the request fails, and shows the errors', async () => {
    const roller = createDiceRoller('dnd');
    roller.toggleFreeD20();
    const bot = scriptedBot(results({ rolls: [['d20', 7]], total: 7, final_roll: 7 }), {
      errors_list: ['The bot is asleep'],
    });
    const alert = vi.fn();
    await roller.roll(bot.send, alert);
    await roller.roll(bot.send, alert);
    expect(alert).toHaveBeenCalledWith(['The bot is asleep']);
    expect(roller.state.results.d20?.total).toBe(7);
  });

  it('applies the crit rule to damage rolled beside a critical duality test', async () => {
    const roller = createDiceRoller('daggerheart');
    roller.operations.openDualityAttack('/check attack agi', 'Bow', 1, ['D8'], 2);
    const bot = scriptedBot(
      results(
        {
          rolls: [
            ['d12', 9],
            ['d12', 9],
          ],
          total: 19,
          status: 'crit_success',
        },
        { rolls: [['d8', 5]], total: 7 },
      ),
    );
    await roller.roll(bot.send, vi.fn());
    expect(roller.state.results.damage).toEqual({ rolls: [['d8', '5+8']], total: 15 });
  });

  it('re-rolling hope to equal fear makes a crit and turns the shown damage to the crit rule', async () => {
    const roller = createDiceRoller('daggerheart');
    roller.operations.openDualityAttack('/check attack agi', 'Bow', 0, ['D8'], 0);
    const bot = scriptedBot(
      results(
        {
          rolls: [
            ['d12', 3],
            ['d12', 7],
          ],
          total: 10,
          status: 'with_fear',
        },
        { rolls: [['d8', 5]], total: 5 },
      ),
      results({ rolls: [['d12', 7]], total: 7 }),
    );
    await roller.roll(bot.send, vi.fn());
    await roller.rerollDuality(0, '/roll d12', bot.send, vi.fn());
    expect(bot.sent[1]).toEqual(['/roll d12']);
    expect(roller.state.results.duality).toEqual({
      rolls: [
        ['d12', 7],
        ['d12', 7],
      ],
      total: 14,
      status: 'crit_success',
    });
    expect(roller.state.results.damage).toEqual({ rolls: [['d8', '5+8']], total: 13 });
  });

  it('leaves empty damage dice out of the request instead of sending a bare /roll', async () => {
    const roller = createDiceRoller('dnd');
    roller.toggleDiceBox();
    roller.toggleFreeD20();
    const bot = scriptedBot(results({ rolls: [['d20', 2]], total: 2 }));
    await roller.roll(bot.send, vi.fn());
    expect(bot.sent).toEqual([['/check attr empty']]);
  });

  it('clears results as the edge cases say', async () => {
    const roller = createDiceRoller('dnd');
    roller.toggleFreeD20();
    roller.addDie('D6');
    const bot = scriptedBot(
      results({ rolls: [['d20', 2]], total: 2 }, { rolls: [['d6', 4]], total: 4 }),
      results({ rolls: [['d20', 2]], total: 2 }),
    );
    await roller.roll(bot.send, vi.fn());
    roller.changeAddBonus('d20', 1);
    expect(roller.state.results.d20?.total).toBe(2);
    roller.changeDamageBonus(-1);
    expect(roller.state.results.damage?.total).toBe(3);
    roller.changeAdvantage('d20', 1);
    expect(roller.state.results.d20).toBeUndefined();
    // An attack opened after a free roll clears both the test and the damage result.
    await roller.roll(bot.send, vi.fn());
    roller.operations.openD20Attack('/check attack "Axe"', 'Axe', 5, ['D12'], 3);
    expect(roller.state.results.d20).toBeUndefined();
    expect(roller.state.results.damage).toBeUndefined();
    expect(roller.state.damage?.dices).toEqual(['D12']);
  });

  it('a failed single-die re-roll changes nothing', async () => {
    const roller = createDiceRoller('dnd');
    roller.toggleFreeD20();
    const bot = scriptedBot(results({ rolls: [['d20', 9]], total: 9, final_roll: 9 }), {
      errors_list: ['No'],
    });
    await roller.roll(bot.send, vi.fn());
    const alert = vi.fn();
    await roller.rerollD20(0, bot.send, alert);
    expect(alert).toHaveBeenCalledWith(['No']);
    expect(roller.state.results.d20?.total).toBe(9);
  });
});

describe('the Fate dice panel', () => {
  it('sends a check with the summed modifier and a free roll with its own, moving a free total', async () => {
    const dice = createFateDice();
    dice.operations.openDiceRoll('/check skill "fight"', 2, 'Skill, Fight');
    dice.changeModifier(-1);
    dice.changeModifier(-1);
    dice.changeModifier(-1);
    expect(dice.command()).toBe('/check skill "fight" --penalty 1');
    dice.toggleFree();
    dice.toggleFree();
    dice.changeModifier(1);
    const bot = scriptedBot(results({ rolls: [1, 0, -1, 1], total: 0 }));
    await dice.roll(bot.send, vi.fn());
    expect(bot.sent).toEqual([['/fateRoll -2']]);
    dice.changeModifier(1);
    expect(dice.state.result?.total).toBe(1);
    // A click outside hides the panel but keeps the result for the next free roll.
    dice.hide();
    dice.toggleFree();
    expect(dice.state.result?.rolls).toEqual([1, 0, -1, 1]);
  });
});

describe('the 2d20 dice panel', () => {
  it('rolls a check and its damage together and re-rolls a d20 with the count rule', async () => {
    const dice = createTwoD20Dice();
    dice.operations.openAttackRoll('/check skill "Hunting Rifle"', 'Hunting Rifle', 9, 1, 3, 17);
    dice.changeExtra(-1);
    dice.changeCombatDice(1);
    const bot = scriptedBot(
      results({ rolls: [{ total: 20 }], successes: 0, complications: 1 }, { damage: 4, burst: 1, rolls: [] }),
      results({ rolls: [['d20', 1]], total: 1 }),
    );
    await dice.roll(bot.send, vi.fn());
    expect(bot.sent[0]).toEqual([
      '/check skill "Hunting Rifle" --expertise 1 --penalty 1 --target 9',
      '/check damage Hunting Rifle --target 4 --id "17"',
    ]);
    expect(dice.state.damage).toEqual({ damage: 4, burst: 1 });
    await dice.reroll(0, bot.send, vi.fn());
    expect(bot.sent[1]).toEqual(['/roll d20']);
    expect(dice.state.result).toEqual({ rolls: [{ total: 1 }], successes: 2, complications: 0 });
  });

  it('keeps the dice and the target within their bounds', () => {
    const dice = createTwoD20Dice();
    dice.operations.openDiceRoll('/check skill "Repair"', 'Repair', 19, 3);
    for (let i = 0; i < 5; i += 1) dice.changeExtra(1);
    expect(dice.diceCount()).toBe(5);
    for (let i = 0; i < 3; i += 1) dice.changeTarget(1);
    expect(dice.state.target).toBe(20);
    for (let i = 0; i < 30; i += 1) dice.changeTarget(-1);
    expect(dice.state.target).toBe(3);
  });
});
