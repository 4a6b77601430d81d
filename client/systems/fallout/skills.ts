/** A skill's rank counted against the maximum: a tagged skill counts 2 more. */
export const countedRank = (rank: number, tagged: boolean) => rank + (tagged ? 2 : 0);

/** The highest rank a skill can reach at a level: 3 at the first, 6 after. */
export const maxRank = (level: number) => (level <= 1 ? 3 : 6);

export interface SkillChoice {
  slug: string;
  name: string;
  rank: number;
  tagged: boolean;
}

export type SkillsRefusal =
  | { kind: 'tooManyPerSkill'; names: string[] }
  | { kind: 'tooManyAtFirst'; names: string[] }
  | { kind: 'spendAllSkill' };

/** Why the skills cannot be saved yet, checked in the order the player learns them; none when fine. */
export function skillsRefusal(
  skills: readonly SkillChoice[],
  level: number,
  skillPoints: number,
  tagChoices: number,
): SkillsRefusal | undefined {
  const over = (limit: number) =>
    skills.filter((skill) => countedRank(skill.rank, skill.tagged) > limit).map((skill) => skill.name);
  const overall = over(6);
  if (overall.length > 0) return { kind: 'tooManyPerSkill', names: overall };
  if (level <= 1) {
    const first = over(3);
    if (first.length > 0) return { kind: 'tooManyAtFirst', names: first };
  }
  if (skillPoints !== 0 || tagChoices !== 0) return { kind: 'spendAllSkill' };
  return undefined;
}

/** Remaining attribute points: the pool less what the edits spent beyond the saved values. */
export function remainingAttributePoints(
  boosts: number,
  edited: Readonly<Record<string, number>>,
  saved: Readonly<Record<string, number>>,
): number {
  if (boosts <= 0) return 0;
  const sum = (values: Readonly<Record<string, number>>) => Object.values(values).reduce((a, b) => a + b, 0);
  return boosts - (sum(edited) - sum(saved));
}
