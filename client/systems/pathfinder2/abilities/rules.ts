import { abilityKeys, isObject, numberOf, textOf } from '../../../sheet/record';

/** A boost adds 2 below 18 and 1 from there; lowering mirrors it so +/− always undo each other. */
export function raisedScore(score: number): number {
  return score >= 18 ? score + 1 : score + 2;
}

export function loweredScore(score: number): number {
  return score > 18 ? score - 1 : score - 2;
}

/** The modifier a score gives, and whether half a boost is waiting (an odd score). */
export function scorePreview(score: number): { modifier: number; partial: boolean } {
  return { modifier: Math.floor(score / 2 - 5), partial: Math.abs(score % 2) === 1 };
}

/** Proficiency ranks run untrained (0) to legendary (4); a click past legendary starts over. */
export function nextRank(rank: number): number {
  return rank >= 4 ? 0 : rank + 1;
}

/** The highest skill rank the character's level allows. */
export function maxSkillRank(level: number): number {
  if (level >= 15) return 4;
  if (level >= 7) return 3;
  if (level >= 3) return 2;
  return 1;
}

/** A fresh lore slug: random, so that two devices adding lores do not collide on a counter. */
export function newLoreSlug(taken: ReadonlySet<string>, random: () => number = Math.random): string {
  for (;;) {
    const slug = String(Math.floor(random() * 1_000_000));
    if (!taken.has(slug)) return slug;
  }
}

/**
 * "Strength/Dexterity - 1; Free - 1": every combined key first, the free boosts last, so the
 * choices that are bound read before the open ones.
 */
export function boostText(
  boosts: Readonly<Record<string, unknown>>,
  name: (key: string) => string,
  freeWord: string,
): string {
  const parts: string[] = [];
  for (const [key, count] of Object.entries(boosts)) {
    if (key === 'free') continue;
    parts.push(`${key.split('_').map(name).join('/')} - ${numberOf(count)}`);
  }
  if (Object.hasOwn(boosts, 'free')) parts.push(`${freeWord} - ${numberOf(boosts.free)}`);
  return parts.join('; ');
}

export interface SkillRecord {
  slug: string;
  ability: string;
  level: number;
  modifier: number;
}

export function skillsOf(value: unknown): SkillRecord[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isObject).map((entry) => ({
    slug: textOf(entry.slug),
    ability: textOf(entry.ability),
    level: numberOf(entry.level),
    modifier: numberOf(entry.total_modifier),
  }));
}

/** Skills by ability in table order, the record's order kept within each ability. */
export function groupedSkills(skills: readonly SkillRecord[]): SkillRecord[] {
  const rank = (ability: string) => {
    const index = (abilityKeys as readonly string[]).indexOf(ability);
    return index < 0 ? abilityKeys.length : index;
  };
  return skills
    .map((skill, index) => ({ skill, index }))
    .sort((a, b) => rank(a.skill.ability) - rank(b.skill.ability) || a.index - b.index)
    .map(({ skill }) => skill);
}

/** Untrained skills are left out: the service treats a missing slug as rank 0. */
export function selectedSkillsBody(skills: readonly SkillRecord[]): Record<string, number> {
  return Object.fromEntries(
    skills.filter((skill) => skill.level > 0).map((skill) => [skill.slug, skill.level]),
  );
}
