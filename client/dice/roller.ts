import { batch } from 'solid-js';
import { createStore, produce } from 'solid-js/store';
import { botResults } from '../bot/api';
import type { DieLabel } from '../bot/commands';
import {
  type DualityDie,
  d20Command,
  damageCommand,
  dualityCommand,
  percentileCommand,
  plotCommand,
} from '../bot/rollCommands';
import { isSuccessReply, type Reply, replyErrors } from '../core/api';
import {
  type DicePreferences,
  defaultDicePreferences,
  readDicePreferences,
  writeDicePreferences,
} from './preferences';
import {
  type D20Result,
  type DamageResult,
  type DualityResult,
  firstPair,
  type PercentileResult,
  type PlotResult,
  readD20Result,
  readDamageResult,
  readDualityResult,
  readPercentileResult,
  readPlotResult,
} from './results';
import {
  applyDamageRule,
  nextAdvantage,
  type RollerFamily,
  rerollD20,
  rerollDamage,
  rerollDuality,
} from './rules';

export interface D20Test {
  command: string;
  title?: string;
  bonus: number;
  maxAdv: number;
  adv: number;
  addBonus: number;
}

export interface PercentileTest {
  command: string;
  title?: string;
  maxAdv: number;
  adv: number;
  dc?: number;
}

export interface DamageDice {
  dices: DieLabel[];
  damageBonus: number;
  /** Opened for an attack or by a sheet: shows the "Damage" title line. */
  titled: boolean;
  open: boolean;
}

export interface RollerState {
  d20?: D20Test;
  duality?: D20Test;
  percentile?: PercentileTest;
  plot: 0 | 1 | 2;
  damage?: DamageDice;
  results: {
    d20?: D20Result;
    duality?: DualityResult;
    percentile?: PercentileResult;
    plot?: PlotResult;
    damage?: DamageResult;
  };
  preferences: DicePreferences;
  /** Shows the buttons that change the hope and fear dice; not stored. */
  diceSettings: boolean;
}

/** What a sheet hands its blocks: every way to open a section of the panel. */
export interface DiceOperations {
  openD20Test(command: string, title: string | undefined, bonus: number, maxAdv?: number): void;
  openD20Attack(
    command: string,
    title: string | undefined,
    bonus: number,
    dices: readonly DieLabel[],
    damageBonus: number,
    maxAdv?: number,
  ): void;
  openCosmereTest(command: string, title: string | undefined, bonus: number, maxAdv?: number): void;
  openDualityTest(command: string, title: string | undefined, bonus: number): void;
  openDualityAttack(
    command: string,
    title: string | undefined,
    bonus: number,
    dices: readonly DieLabel[],
    damageBonus: number,
  ): void;
  openCthulhuTest(command: string, title: string | undefined, target: number | null | undefined): void;
  openDices(dices: readonly DieLabel[], damageBonus: number): void;
}

/** Sends commands as one bot request for the sheet's character. */
export type BotSender = (values: readonly string[]) => Promise<Reply>;
export type AlertSink = (messages: readonly string[]) => void;

type SectionKey = 'd20' | 'duality' | 'percentile' | 'plot' | 'damage';

export type DiceRoller = ReturnType<typeof createDiceRoller>;

const emptyState = (): Omit<RollerState, 'preferences' | 'diceSettings'> => ({ plot: 0, results: {} });

export function createDiceRoller(family: RollerFamily) {
  const [state, setState] = createStore<RollerState>({
    ...emptyState(),
    preferences: { ...defaultDicePreferences },
    diceSettings: false,
  });
  if (family === 'daggerheart') {
    void readDicePreferences().then((preferences) => setState('preferences', preferences));
  }

  let advantageDice: string | null | undefined;
  const damageOf = (dices: readonly DieLabel[], damageBonus: number): DamageDice => ({
    dices: [...dices],
    damageBonus,
    titled: true,
    open: true,
  });
  const test = (command: string, title: string | undefined, bonus: number, maxAdv = 1): D20Test => ({
    command,
    title: title || undefined,
    bonus,
    maxAdv: Math.max(1, maxAdv),
    adv: 0,
    addBonus: 0,
  });

  const operations: DiceOperations = {
    openD20Test(command, title, bonus, maxAdv) {
      setState(
        produce((s) => {
          s.d20 = test(command, title, bonus, maxAdv);
          s.results.d20 = undefined;
        }),
      );
    },
    openD20Attack(command, title, bonus, dices, damageBonus, maxAdv) {
      setState(
        produce((s) => {
          s.d20 = test(command, title, bonus, maxAdv);
          s.damage = damageOf(dices, damageBonus);
          s.results.d20 = undefined;
          s.results.damage = undefined;
        }),
      );
    },
    openCosmereTest(command, title, bonus, maxAdv) {
      setState(
        produce((s) => {
          s.d20 = test(command, title, bonus, maxAdv);
          s.results.d20 = undefined;
          s.plot = 0;
          s.results.plot = undefined;
        }),
      );
    },
    openDualityTest(command, title, bonus) {
      setState(
        produce((s) => {
          s.duality = test(command, title, bonus, 1);
          s.results.duality = undefined;
        }),
      );
    },
    openDualityAttack(command, title, bonus, dices, damageBonus) {
      setState(
        produce((s) => {
          s.duality = test(command, title, bonus, 1);
          s.damage = damageOf(dices, damageBonus);
          s.results.duality = undefined;
          s.results.damage = undefined;
        }),
      );
    },
    openCthulhuTest(command, title, target) {
      setState(
        produce((s) => {
          s.percentile = { command, title: title || undefined, maxAdv: 2, adv: 0, dc: target ?? undefined };
          s.results.percentile = undefined;
        }),
      );
    },
    openDices(dices, damageBonus) {
      setState(
        produce((s) => {
          s.damage = damageOf(dices, damageBonus);
          s.results.damage = undefined;
        }),
      );
    },
  };

  const active = () =>
    state.d20 !== undefined ||
    state.duality !== undefined ||
    state.percentile !== undefined ||
    state.plot > 0 ||
    state.damage?.open === true;

  /** The commands to send, in the fixed order the results come back in. */
  const collect = (): Array<{ section: SectionKey; command: string }> => {
    const list: Array<{ section: SectionKey; command: string }> = [];
    if (state.d20) list.push({ section: 'd20', command: d20Command(state.d20) });
    if (state.duality) {
      list.push({
        section: 'duality',
        command: dualityCommand(state.duality, state.preferences, advantageDice),
      });
    }
    if (state.percentile) list.push({ section: 'percentile', command: percentileCommand(state.percentile) });
    if (state.plot > 0) list.push({ section: 'plot', command: plotCommand(state.plot as 1 | 2) });
    // Damage dice with no die have nothing to roll: sending "/roll" alone would make the bot
    // refuse the whole request, the test beside it included.
    if (state.damage && state.damage.dices.length > 0) {
      list.push({ section: 'damage', command: damageCommand(state.damage.dices, state.damage.damageBonus) });
    }
    return list;
  };

  const damageRule = () => (state.results.duality?.status === 'crit_success' ? 'crit' : 'plain');

  const clearSection = (section: 'd20' | 'duality' | 'percentile') =>
    setState(
      produce((s) => {
        s[section] = undefined;
        s.results[section] = undefined;
      }),
    );

  const actions = {
    active,
    collect,
    /** The Daggerheart sheet's advantage die ("d6"), read when the duality command is built. */
    setAdvantageDice(die: string | null | undefined) {
      advantageDice = die;
    },
    closeAll() {
      setState(
        produce((s) => {
          Object.assign(s, emptyState());
          s.d20 = undefined;
          s.duality = undefined;
          s.percentile = undefined;
          s.damage = undefined;
        }),
      );
    },
    /** The launcher of a free test: opens one, or clears the open one. */
    toggleFreeD20() {
      if (state.d20) clearSection('d20');
      else operations.openD20Test('/check attr empty', undefined, 0, 10);
    },
    toggleFreeDuality() {
      if (state.duality) clearSection('duality');
      else operations.openDualityTest('/check attr empty', undefined, 0);
    },
    toggleFreePercentile() {
      if (state.percentile) clearSection('percentile');
      else operations.openCthulhuTest('/check attr empty', undefined, undefined);
    },
    togglePlot() {
      setState(
        produce((s) => {
          s.plot = s.plot > 0 ? 0 : 1;
          s.results.plot = undefined;
        }),
      );
    },
    setPlotCount(count: 1 | 2) {
      setState('plot', count);
    },
    /** The dice box's "Dx": empty damage dice while nothing is open, else closes everything. */
    toggleDiceBox() {
      if (active()) actions.closeAll();
      else setState('damage', { dices: [], damageBonus: 0, titled: false, open: true });
    },
    addDie(die: DieLabel) {
      setState(
        produce((s) => {
          if (!s.damage) s.damage = { dices: [], damageBonus: 0, titled: false, open: true };
          s.damage.dices.push(die);
        }),
      );
    },
    removeDie(index: number) {
      setState('damage', 'dices', (dices) => dices.filter((_, at) => at !== index));
    },
    changeAdvantage(section: 'd20' | 'duality' | 'percentile', delta: 1 | -1) {
      const current = state[section];
      if (!current) return;
      const next = nextAdvantage(family, current.adv, delta, current.maxAdv);
      if (next === undefined) return;
      setState(
        produce((s) => {
          const target = s[section];
          if (target) target.adv = next;
          s.results[section] = undefined;
        }),
      );
    },
    changeAddBonus(section: 'd20' | 'duality', delta: number) {
      if (state[section]) setState(section, 'addBonus', (value) => (value ?? 0) + delta);
    },
    /** Changes the damage bonus and moves a shown total by the same amount. */
    changeDamageBonus(delta: number) {
      if (!state.damage) return;
      setState(
        produce((s) => {
          if (!s.damage) return;
          s.damage.damageBonus += delta;
          const shown = s.results.damage;
          if (shown?.total !== undefined) s.results.damage = { ...shown, total: shown.total + delta };
        }),
      );
    },
    toggleDiceSettings() {
      setState('diceSettings', (on) => !on);
    },
    cycleDualityDie(which: 'hopeDice' | 'fearDice') {
      const order: DualityDie[] = ['D12', 'D20', 'D8', 'D10'];
      const next = order[(order.indexOf(state.preferences[which]) + 1) % order.length] ?? 'D12';
      setState('preferences', which, next);
      writeDicePreferences({ ...state.preferences });
    },

    /** One request for every open section; results go back to the sections by position. */
    async roll(send: BotSender, alert: AlertSink) {
      const commands = collect();
      if (commands.length === 0) return;
      const reply = await send(commands.map(({ command }) => command));
      if (!isSuccessReply(reply)) {
        alert(replyErrors(reply));
        return;
      }
      const results = botResults(reply, commands.length);
      batch(() => {
        commands.forEach(({ section }, index) => {
          const raw = results[index] ?? {};
          setState('results', section, readSection(section, raw));
        });
        const dualityCrit = state.duality !== undefined && state.results.duality?.status === 'crit_success';
        const damage = state.results.damage;
        if (dualityCrit && damage && state.damage) {
          setState('results', 'damage', applyDamageRule(damage.rolls, 'crit', state.damage.damageBonus));
        }
      });
    },

    async rerollD20(index: number, send: BotSender, alert: AlertSink) {
      const pair = await rerollPair(send, alert, '/roll d20');
      const d20 = state.d20;
      const result = state.results.d20;
      if (!pair || !d20 || !result) return;
      setState('results', 'd20', rerollD20(result, index, pair, d20));
    },

    async rerollDuality(index: number, command: string, send: BotSender, alert: AlertSink) {
      const pair = await rerollPair(send, alert, command);
      const duality = state.duality;
      const result = state.results.duality;
      if (!pair || !duality || !result) return;
      batch(() => {
        setState('results', 'duality', rerollDuality(result, index, pair, duality));
        const damage = state.results.damage;
        if (damage && state.damage) {
          setState(
            'results',
            'damage',
            applyDamageRule(damage.rolls, damageRule(), state.damage.damageBonus),
          );
        }
      });
    },

    async rerollDamage(index: number, command: string, send: BotSender, alert: AlertSink) {
      const pair = await rerollPair(send, alert, command);
      const result = state.results.damage;
      if (!pair || !result || !state.damage) return;
      // Without a duality test there is no crit to keep: the plain rule is the plain sum.
      const rule = state.duality ? damageRule() : 'plain';
      setState('results', 'damage', rerollDamage(result, index, pair, rule, state.damage.damageBonus));
    },
  };

  return { state, operations, ...actions };
}

function readSection(section: SectionKey, raw: Readonly<Record<string, unknown>>) {
  switch (section) {
    case 'd20':
      return readD20Result(raw);
    case 'duality':
      return readDualityResult(raw);
    case 'percentile':
      return readPercentileResult(raw);
    case 'plot':
      return readPlotResult(raw);
    case 'damage':
      return readDamageResult(raw);
  }
}

/** Re-rolls are not guarded: each sends its own request and the last reply to arrive wins. */
async function rerollPair(send: BotSender, alert: AlertSink, command: string) {
  const reply = await send([command]);
  if (!isSuccessReply(reply)) {
    alert(replyErrors(reply));
    return undefined;
  }
  return firstPair(botResults(reply, 1)[0] ?? {});
}

export type { DicePreferences };
