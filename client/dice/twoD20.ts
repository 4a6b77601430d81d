import { batch } from 'solid-js';
import { createStore } from 'solid-js/store';
import { botResults } from '../bot/api';
import { twoD20Command, twoD20DamageCommand } from '../bot/rollCommands';
import { isSuccessReply, replyErrors } from '../core/api';
import type { AlertSink, BotSender } from './roller';
import { recountTwoD20 } from './rules';

export interface TwoD20Result {
  /** One entry per d20, each with the value it rolled under `total`. */
  readonly rolls: ReadonlyArray<{ readonly total: number }>;
  readonly successes: number;
  readonly complications: number;
}

export interface TwoD20State {
  open: boolean;
  command: string;
  title: string;
  target: number;
  expertise: number;
  /** Extra d20: -1 (one die) to 3 (five dice). */
  extra: number;
  attack?: { combatDice: number; weaponId: string | number; extraDice: number };
  result?: TwoD20Result;
  /** Members of the damage result, in the order the reply gave them. */
  damage?: { damage?: number; burst?: number };
}

export interface TwoD20Operations {
  openDiceRoll(command: string, title: string, target: number, expertise: number): void;
  openAttackRoll(
    command: string,
    title: string,
    target: number,
    expertise: number,
    combatDice: number,
    weaponId: string | number,
  ): void;
}

export type TwoD20Dice = ReturnType<typeof createTwoD20Dice>;

const whole = (value: unknown) =>
  typeof value === 'number' && Number.isFinite(value) ? Math.trunc(value) : undefined;

export function readTwoD20Result(raw: Readonly<Record<string, unknown>>): TwoD20Result {
  const rolls = Array.isArray(raw.rolls)
    ? raw.rolls.map((entry) => ({ total: whole((entry as { total?: unknown } | null)?.total) ?? 0 }))
    : [];
  return { rolls, successes: whole(raw.successes) ?? 0, complications: whole(raw.complications) ?? 0 };
}

function readDamage(raw: Readonly<Record<string, unknown>>) {
  return { damage: whole(raw.damage), burst: whole(raw.burst) };
}

/** The Fallout sheet's dice: a skill check, or an attack with its damage. */
export function createTwoD20Dice() {
  const [state, setState] = createStore<TwoD20State>({
    open: false,
    command: '',
    title: '',
    target: 0,
    expertise: 1,
    extra: 0,
  });

  const operations: TwoD20Operations = {
    openDiceRoll(command, title, target, expertise) {
      setState({
        open: true,
        command,
        title,
        target,
        expertise,
        extra: 0,
        attack: undefined,
        result: undefined,
        damage: undefined,
      });
    },
    openAttackRoll(command, title, target, expertise, combatDice, weaponId) {
      setState({
        open: true,
        command,
        title,
        target,
        expertise,
        extra: 0,
        attack: { combatDice, weaponId, extraDice: 0 },
        result: undefined,
        damage: undefined,
      });
    },
  };

  const diceCount = () => (state.extra === -1 ? 1 : 2 + Math.max(0, state.extra));

  const commands = (): string[] => {
    const check = twoD20Command(state);
    if (!state.attack) return [check];
    const combatDice = state.attack.combatDice + state.attack.extraDice;
    return [check, twoD20DamageCommand(state.title, combatDice, state.attack.weaponId)];
  };

  return {
    state,
    operations,
    diceCount,
    commands,
    hide() {
      setState('open', false);
    },
    /** Forgets everything: another character is shown. */
    close() {
      setState({ open: false, attack: undefined, result: undefined, damage: undefined });
    },
    changeExtra(delta: 1 | -1) {
      const next = state.extra + delta;
      if (next < -1 || next > 3) return;
      setState({ extra: next, result: undefined });
    },
    changeTarget(delta: 1 | -1) {
      const next = state.target + delta;
      if (next < state.expertise || next > 20) return;
      setState('target', next);
    },
    changeCombatDice(delta: 1 | -1) {
      if (!state.attack) return;
      const next = state.attack.extraDice + delta;
      if (next < 0) return;
      setState('attack', 'extraDice', next);
    },
    async roll(send: BotSender, alert: AlertSink) {
      if (!state.open) return;
      const sent = commands();
      const reply = await send(sent);
      if (!isSuccessReply(reply)) {
        alert(replyErrors(reply));
        return;
      }
      const [check, damage] = botResults(reply, sent.length);
      batch(() => {
        setState('result', readTwoD20Result(check ?? {}));
        if (state.attack) setState('damage', readDamage(damage ?? {}));
      });
    },
    /** Re-rolls one d20 of a shown result and moves the counts from its old value to the new one. */
    async reroll(index: number, send: BotSender, alert: AlertSink) {
      const reply = await send(['/roll d20']);
      if (!isSuccessReply(reply)) {
        alert(replyErrors(reply));
        return;
      }
      const raw = botResults(reply, 1)[0] ?? {};
      const value = whole(raw.total);
      const result = state.result;
      const before = result?.rolls[index]?.total;
      if (!result || value === undefined || before === undefined) return;
      const counts = recountTwoD20(result, before, value, state.expertise, state.target);
      setState('result', {
        rolls: result.rolls.map((entry, at) => (at === index ? { total: value } : entry)),
        ...counts,
      });
    },
  };
}
