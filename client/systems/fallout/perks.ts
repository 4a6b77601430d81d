import type { Perk } from './api';

/** Perks the select offers: never a full-ranked one; with the filter on, only those the character can take. */
export function offeredPerks(
  perks: readonly Perk[],
  onlyAvailable: boolean,
  level: number,
  attributes: Readonly<Record<string, number>>,
): Perk[] {
  return perks.filter((perk) => {
    if (perk.full_ranked) return false;
    if (!onlyAvailable) return true;
    if ((perk.conditions.required_level ?? 0) > level) return false;
    return Object.entries(perk.conditions.attrs ?? {}).every(
      ([key, minimum]) => (attributes[key] ?? 0) >= minimum,
    );
  });
}

/** "level 2, STR 6": the level asked for, then each attribute minimum. */
export function requirementsText(perk: Perk, levelWord: string): string {
  const parts: string[] = [];
  if (perk.conditions.required_level !== undefined)
    parts.push(`${levelWord} ${perk.conditions.required_level}`);
  for (const [key, minimum] of Object.entries(perk.conditions.attrs ?? {}))
    parts.push(`${key.toUpperCase()} ${minimum}`);
  return parts.join(', ');
}
