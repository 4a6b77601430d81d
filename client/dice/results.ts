// Bot results as the roller shows them. The service's reply is outside input: each
// reader keeps what has the expected shape and drops the rest, so a result missing a
// member shows less instead of breaking the panel.

/** A die label ("d20") and what it rolled: a number, or a text once a rule rewrote it ("5+8"). */
export type RollPair = readonly [label: string, value: number | string];

export interface D20Result {
  readonly rolls: readonly RollPair[];
  readonly total?: number;
  readonly status?: string;
  readonly final_roll?: number;
}

/** Hope pair, fear pair and an optional advantage or disadvantage pair. */
export interface DualityResult {
  readonly rolls: readonly RollPair[];
  readonly total?: number;
  readonly status?: string;
}

/** Tens pair, units pair, then one pair per extra tens die. */
export interface PercentileResult {
  readonly rolls: readonly RollPair[];
  readonly total?: number;
  readonly status?: string;
}

export interface PlotResult {
  readonly rolls: readonly string[];
}

export interface DamageResult {
  readonly rolls: readonly RollPair[];
  readonly total?: number;
}

type Raw = Readonly<Record<string, unknown>>;

const integer = (value: unknown): number | undefined =>
  typeof value === 'number' && Number.isFinite(value) ? Math.trunc(value) : undefined;

const text = (value: unknown): string | undefined => (typeof value === 'string' ? value : undefined);

export function readPairs(value: unknown): RollPair[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item): RollPair[] => {
    if (!Array.isArray(item) || typeof item[0] !== 'string') return [];
    const rolled = item[1];
    if (typeof rolled === 'number' && Number.isFinite(rolled)) return [[item[0], Math.trunc(rolled)]];
    if (typeof rolled === 'string') return [[item[0], rolled]];
    return [];
  });
}

export function readD20Result(raw: Raw): D20Result {
  return {
    rolls: readPairs(raw.rolls),
    total: integer(raw.total),
    status: text(raw.status),
    final_roll: integer(raw.final_roll),
  };
}

export function readDualityResult(raw: Raw): DualityResult {
  return { rolls: readPairs(raw.rolls), total: integer(raw.total), status: text(raw.status) };
}

export const readPercentileResult: (raw: Raw) => PercentileResult = readDualityResult;

export function readPlotResult(raw: Raw): PlotResult {
  return {
    rolls: Array.isArray(raw.rolls) ? raw.rolls.map((item) => (typeof item === 'string' ? item : '')) : [],
  };
}

export function readDamageResult(raw: Raw): DamageResult {
  return { rolls: readPairs(raw.rolls), total: integer(raw.total) };
}

/** The first pair of a re-roll's reply, or nothing when the reply had none. */
export function firstPair(raw: Raw): RollPair | undefined {
  return readPairs(raw.rolls)[0];
}

/**
 * The number a pair rolled: a text made of two numbers joined by "+" (a crit display such
 * as "5+8") counts as its first number.
 */
export function pairNumber(value: number | string): number {
  if (typeof value === 'number') return value;
  const first = Number.parseInt(value.split('+')[0] ?? '', 10);
  return Number.isFinite(first) ? first : 0;
}
