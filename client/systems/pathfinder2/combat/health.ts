export interface HitPoints {
  current: number;
  max: number;
  temp: number;
}

/** A whole number typed by the user, or 0 for anything else ("", "abc", "1.5"). */
export function amountOf(text: string): number {
  const trimmed = text.trim();
  return /^[+-]?\d+$/.test(trimmed) ? Number.parseInt(trimmed, 10) : 0;
}

/**
 * Damage (−1) soaks into temporary hit points first; healing (+1) never passes the maximum and
 * leaves temporary ones alone. A zero, negative or unreadable amount changes nothing, so it
 * cannot turn a heal into damage or the reverse.
 */
export function applyHealthChange(
  health: HitPoints,
  direction: -1 | 1,
  amountText: string,
): HitPoints | undefined {
  const amount = amountOf(amountText);
  if (amount <= 0) return undefined;
  if (direction === 1) {
    return { ...health, current: Math.max(health.current, Math.min(health.current + amount, health.max)) };
  }
  if (health.temp >= amount) return { ...health, temp: health.temp - amount };
  return { ...health, current: Math.max(0, health.current - (amount - health.temp)), temp: 0 };
}
