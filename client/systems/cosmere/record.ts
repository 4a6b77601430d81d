import { referenceName } from '../reference';
import { cosmereReference } from './reference';

export { isObject, numberOf, numbersOf, objectsOf, stringsOf, textOf } from '../../sheet/record';

export const attributeKeys = Object.keys(cosmereReference.abilities);

export interface SkillRow {
  slug: string;
  ability: string;
  level: number;
  modifier: number;
}

/** The record's skills; a malformed entry is left out rather than breaking the block. */
export function skillRows(value: unknown): SkillRow[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((entry) => {
    if (typeof entry !== 'object' || entry === null) return [];
    const { slug, ability, level, modifier } = entry as Record<string, unknown>;
    if (typeof slug !== 'string' || typeof ability !== 'string') return [];
    return [
      {
        slug,
        ability,
        level: typeof level === 'number' ? level : 0,
        modifier: typeof modifier === 'number' ? modifier : 0,
      },
    ];
  });
}

export interface AddedSkill {
  name: string;
  ability: string;
}

export function addedSkills(value: unknown): Record<string, AddedSkill> {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return {};
  const result: Record<string, AddedSkill> = {};
  for (const [slug, entry] of Object.entries(value)) {
    if (typeof entry !== 'object' || entry === null) continue;
    const { name, ability } = entry as Record<string, unknown>;
    if (typeof name === 'string' && typeof ability === 'string') result[slug] = { name, ability };
  }
  return result;
}

/** A fresh slug for an added skill: a random whole number below 1,000,000, drawn again while taken. */
export function newSkillSlug(taken: ReadonlySet<string>, random: () => number = Math.random): string {
  for (;;) {
    const slug = String(Math.floor(random() * 1_000_000));
    if (!taken.has(slug)) return slug;
  }
}

/** A skill's shown name: the skill's, else the surge's, else the added skill's own. */
export function skillName(slug: string, added: Readonly<Record<string, AddedSkill>>, locale: string): string {
  return (
    referenceName(cosmereReference.skills, slug, locale) ??
    referenceName(cosmereReference.surges, slug, locale) ??
    added[slug]?.name ??
    slug
  );
}
