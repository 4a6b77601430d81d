import { createStore } from 'solid-js/store';
import { botResults } from '../bot/api';
import { fateCheckCommand, fateFreeCommand } from '../bot/rollCommands';
import { isSuccessReply, replyErrors } from '../core/api';
import type { AlertSink, BotSender } from './roller';

export interface FateResult {
  /** Four values, each -1, 0 or 1. */
  readonly rolls: readonly number[];
  readonly total?: number;
}

export interface FateState {
  mode?: 'check' | 'free';
  command: string;
  bonus: number;
  title?: string;
  modifier: number;
  result?: FateResult;
}

export interface FateOperations {
  openDiceRoll(command: string, bonus: number, title: string): void;
}

export type FateDice = ReturnType<typeof createFateDice>;

export function readFateResult(raw: Readonly<Record<string, unknown>>): FateResult {
  const rolls = Array.isArray(raw.rolls)
    ? raw.rolls.map((value) => (value === 1 || value === -1 ? value : 0))
    : [];
  const total =
    typeof raw.total === 'number' && Number.isFinite(raw.total) ? Math.trunc(raw.total) : undefined;
  return { rolls, total };
}

/** The Fate sheet's dice: a check opened from the sheet, or a free roll from the launcher. */
export function createFateDice() {
  const [state, setState] = createStore<FateState>({ command: '', bonus: 0, modifier: 0 });

  const operations: FateOperations = {
    openDiceRoll(command, bonus, title) {
      setState({ mode: 'check', command, bonus, title, modifier: 0, result: undefined });
    },
  };

  const command = (): string =>
    state.mode === 'check'
      ? fateCheckCommand(state.command, state.bonus, state.modifier)
      : fateFreeCommand(state.modifier);

  return {
    state,
    operations,
    command,
    /** The launcher: opens the free roll, or closes whatever is open and forgets its result. */
    toggleFree() {
      if (state.mode) setState({ mode: undefined, title: undefined, result: undefined });
      else setState('mode', 'free');
    },
    /** Forgets everything: another character is shown. */
    close() {
      setState({ mode: undefined, title: undefined, modifier: 0, result: undefined });
    },
    /** A click outside: the panel hides, the last result stays for the next free roll. */
    hide() {
      setState('mode', undefined);
    },
    changeModifier(delta: number) {
      setState('modifier', (value) => value + delta);
      // In a free roll the modifier is part of the shown total; a check's total stays as rolled.
      if (state.mode === 'free' && state.result?.total !== undefined) {
        setState('result', { ...state.result, total: state.result.total + delta });
      }
    },
    async roll(send: BotSender, alert: AlertSink) {
      if (!state.mode) return;
      const reply = await send([command()]);
      if (!isSuccessReply(reply)) {
        alert(replyErrors(reply));
        return;
      }
      setState('result', readFateResult(botResults(reply, 1)[0] ?? {}));
    },
  };
}
