import { numberOf } from '../../../sheet/record';

export type RankGroup = 'weapon_skills' | 'armor_skills';

export const rankKeys: Readonly<Record<RankGroup, readonly string[]>> = {
  weapon_skills: ['unarmed', 'simple', 'martial', 'advanced'],
  armor_skills: ['unarmored', 'light', 'medium', 'heavy'],
};

/** Untrained 0 up to legendary 4; one more step starts over, so a mistaken click can be undone. */
export const nextRank = (rank: number) => (rank >= 4 || rank < 0 ? 0 : Math.trunc(rank) + 1);

/** Every category of the group with its rank; a missing or odd one counts as untrained. */
export function ranksOf(value: unknown, group: RankGroup): Record<string, number> {
  const record = typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : {};
  return Object.fromEntries(rankKeys[group].map((key) => [key, numberOf(record[key])]));
}

/** The whole group after raising one category: the service stores the group as sent. */
export function raised(ranks: Readonly<Record<string, number>>, key: string): Record<string, number> {
  return { ...ranks, [key]: nextRank(ranks[key] ?? 0) };
}
