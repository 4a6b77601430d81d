/** The uses part of a feature: `limit` 0 means uses are only counted. */
export interface Uses {
  limit: number;
  used_count: number | null | undefined;
}

// A missing count means every use is spent, for the shown number and both buttons alike:
// otherwise "-" would jump from 0 to the full limit less one.
const spent = (uses: Uses) => uses.used_count ?? uses.limit;

export const usesLeft = (uses: Uses) => uses.limit - spent(uses);

/** The count to send for "-", or undefined when nothing is left to spend. */
export function spendOne(uses: Uses): number | undefined {
  const used = spent(uses);
  return uses.limit === 0 || used < uses.limit ? used + 1 : undefined;
}

/** The count to send for "+", or undefined when nothing has been spent. */
export function restoreOne(uses: Uses): number | undefined {
  const used = spent(uses);
  return uses.limit === 0 || used > 0 ? used - 1 : undefined;
}

export const priceKeys = ['ap', 'sp', 'mp', 'hope', 'stress', 'a', 'r'] as const;

/** Whether a Daggerheart cost can be paid from the hope marked and the stress still free. */
export function affordable(
  price: Readonly<Record<string, number | null>>,
  character: Readonly<Record<string, unknown>>,
): boolean {
  const num = (value: unknown) => (typeof value === 'number' ? value : 0);
  const free: Record<string, number> = {
    hope: num(character.hope_marked),
    stress: num(character.stress_max) - num(character.stress_marked),
  };
  return Object.entries(price).every(([key, amount]) => {
    if (amount === null) return false;
    return amount <= (free[key] ?? Number.POSITIVE_INFINITY);
  });
}
