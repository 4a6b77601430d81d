import { signedModifier } from '../../ui/signedModifier';
import type { BonusValues } from './api';

export interface ModifierRow {
  /** Random, below 1000: tells rows apart on screen only. */
  id: number;
  type: 'static' | 'dynamic';
  modify: string | null;
  /** Integer text for a static row, a variable key for a dynamic one. */
  value: string;
}

export interface FormulaEntry {
  type: 'add' | 'set';
  value: string;
}

type Groups = Readonly<Record<string, readonly [string, string]>>;

const integerText = /^[+-]?\d+$/;

/**
 * A row counts once it has a target and a value. A static value must read as a whole number:
 * anything else would reach the service as NaN.
 */
export function isCompleteRow(row: ModifierRow): boolean {
  if (row.modify === null || row.modify === '') return false;
  const value = row.value.trim();
  if (value === '') return false;
  return row.type === 'dynamic' || integerText.test(value);
}

/** Folds the complete rows into the two maps the service keeps; a later row for a target wins. */
export function foldRows(
  rows: readonly ModifierRow[],
  groups: Groups,
): { value: Record<string, unknown>; dynamic_value: Record<string, unknown> } {
  const value: Record<string, unknown> = {};
  const dynamicValue: Record<string, unknown> = {};
  for (const row of rows) {
    if (!isCompleteRow(row) || row.modify === null) continue;
    const target = row.type === 'static' ? value : dynamicValue;
    const entry = row.type === 'static' ? Number.parseInt(row.value.trim(), 10) : row.value;
    const group = Object.hasOwn(groups, row.modify) ? groups[row.modify] : undefined;
    if (group) {
      const [name, key] = group;
      const nested = (target[name] ?? {}) as Record<string, unknown>;
      target[name] = { ...nested, [key]: entry };
    } else {
      target[row.modify] = entry;
    }
  }
  return { value, dynamic_value: dynamicValue };
}

/** The complete formula entries: those whose text is not empty. */
export function completeFormulas(
  entries: Readonly<Record<string, FormulaEntry>>,
): Record<string, FormulaEntry> {
  const complete: Record<string, FormulaEntry> = {};
  for (const [target, entry] of Object.entries(entries)) {
    if (entry.value.trim() !== '') complete[target] = { type: entry.type, value: entry.value };
  }
  return complete;
}

/** Target keys of a stored map, with grouped entries traced back to their target. */
function entries(values: BonusValues | null | undefined, groups: Groups): Array<[string, unknown]> {
  if (!values) return [];
  const inverse = new Map<string, string>();
  for (const [target, [group, key]] of Object.entries(groups)) inverse.set(`${group}.${key}`, target);
  const found: Array<[string, unknown]> = [];
  for (const [key, entry] of Object.entries(values)) {
    if (entry !== null && typeof entry === 'object' && !Array.isArray(entry)) {
      for (const [inner, value] of Object.entries(entry as Record<string, unknown>)) {
        const target = inverse.get(`${key}.${inner}`);
        if (target !== undefined) found.push([target, value]);
      }
    } else {
      found.push([key, entry]);
    }
  }
  return found;
}

/**
 * Display lines of a saved list-of-modifiers bonus: "+2 Armor Class" for numbers,
 * "+[Proficiency] Initiative" for variables. Targets this client has no label for are left out.
 */
export function modifierLines(
  bonus: { value: BonusValues; dynamic_value?: BonusValues | null },
  groups: Groups,
  targetLabel: (target: string) => string | undefined,
  sourceLabel: (variable: string) => string,
): string[] {
  const lines: string[] = [];
  for (const [target, entry] of entries(bonus.value, groups)) {
    const label = targetLabel(target);
    if (label !== undefined && typeof entry === 'number') lines.push(`${signedModifier(entry)} ${label}`);
  }
  for (const [target, entry] of entries(bonus.dynamic_value, groups)) {
    const label = targetLabel(target);
    if (label !== undefined && typeof entry === 'string') lines.push(`+[${sourceLabel(entry)}] ${label}`);
  }
  return lines;
}

/** Display lines of a saved formula bonus: the target's label and its formula. */
export function formulaLines(
  value: BonusValues,
  targetLabel: (target: string) => string | undefined,
): string[] {
  const lines: string[] = [];
  for (const [target, entry] of Object.entries(value)) {
    const label = targetLabel(target) ?? target;
    const formula =
      entry !== null && typeof entry === 'object' ? (entry as { value?: unknown }).value : entry;
    if (formula !== undefined && formula !== null) lines.push(`${label} ${String(formula)}`);
  }
  return lines;
}

/** A client-made id for an editor row. */
export const rowId = () => Math.floor(Math.random() * 1000);
