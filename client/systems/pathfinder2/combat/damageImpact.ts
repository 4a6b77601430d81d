import { isObject, numbersOf } from '../../../sheet/record';

export const damageTypes = [
  'bludge',
  'pierce',
  'slash',
  'acid',
  'cold',
  'electricity',
  'fire',
  'sonic',
  'vitality',
  'void',
  'force',
  'spirit',
  'mental',
  'poison',
  'bleed',
  'precision',
] as const;
export type DamageType = (typeof damageTypes)[number];

export const impactKinds = ['immune', 'resistance', 'weakness'] as const;
export type ImpactKind = (typeof impactKinds)[number];

/** The character's own impacts: kind → damage type → value. */
export type DamageReduction = Record<ImpactKind, Record<string, number>>;

export function damageReductionOf(value: unknown): DamageReduction {
  const source = isObject(value) ? value : {};
  return {
    immune: numbersOf(source.immune),
    resistance: numbersOf(source.resistance),
    weakness: numbersOf(source.weakness),
  };
}

export interface TotalImpact {
  immune: boolean;
  weakness: number;
  resistance: number;
}

/** The service's combined impacts; a type with nothing in effect is left out. */
export function totalImpactsOf(value: unknown): Array<[string, TotalImpact]> {
  if (!isObject(value)) return [];
  const result: Array<[string, TotalImpact]> = [];
  for (const [type, entry] of Object.entries(value)) {
    if (!isObject(entry)) continue;
    const numbers = numbersOf(entry);
    const impact = {
      // Immunity is a flag the service may write as true or as a count.
      immune:
        entry.immune !== undefined && entry.immune !== null && entry.immune !== false && entry.immune !== 0,
      weakness: numbers.weakness ?? 0,
      resistance: numbers.resistance ?? 0,
    };
    if (impact.immune || impact.weakness !== 0 || impact.resistance !== 0) result.push([type, impact]);
  }
  return result;
}

/** Damage types still free under the kind: one value per type and kind. */
export function freeDamageTypes(working: DamageReduction, kind: ImpactKind | null): DamageType[] {
  if (kind === null) return [];
  return damageTypes.filter((type) => !Object.hasOwn(working[kind], type));
}

export interface AddRow {
  kind: ImpactKind | null;
  type: string | null;
  value: number;
}

export const emptyAddRow = (): AddRow => ({ kind: null, type: null, value: 1 });

/** The working copy with the row's entry set, or undefined when the row is not complete. */
export function withAddedImpact(working: DamageReduction, row: AddRow): DamageReduction | undefined {
  if (row.kind === null || row.type === null) return undefined;
  if (row.kind !== 'immune' && row.value === 0) return undefined;
  return { ...working, [row.kind]: { ...working[row.kind], [row.type]: row.value } };
}

export function withoutImpact(working: DamageReduction, kind: ImpactKind, type: string): DamageReduction {
  const { [type]: _removed, ...rest } = working[kind];
  return { ...working, [kind]: rest };
}
