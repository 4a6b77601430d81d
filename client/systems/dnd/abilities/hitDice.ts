/** Hit-dice bookkeeping shared by the proficiency block and the rest tab. */
export interface HitDie {
  size: string;
  total: number;
  spent: number;
}

/** Sizes the character has at least one die of, in die order. */
export function hitDiceRows(hitDice: Record<string, number>, spent: Record<string, number>): HitDie[] {
  return Object.entries(hitDice)
    .filter(([, total]) => total > 0)
    .sort(([a], [b]) => Number(a) - Number(b))
    .map(([size, total]) => ({ size, total, spent: spent[size] ?? 0 }));
}

/** The spent counts after spending one die of the size; undefined when none is left. */
export function spendHitDie(spent: Record<string, number>, die: HitDie): Record<string, number> | undefined {
  if (die.spent >= die.total) return undefined;
  const current = spent[die.size];
  const next = current !== undefined && current > 0 && current < die.total ? current + 1 : 1;
  return { ...spent, [die.size]: next };
}

/** The spent counts after restoring one die of the size; undefined when none is spent. */
export function restoreHitDie(
  spent: Record<string, number>,
  die: HitDie,
): Record<string, number> | undefined {
  if (die.spent <= 0) return undefined;
  return { ...spent, [die.size]: die.spent - 1 };
}
