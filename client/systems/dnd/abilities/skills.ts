import { abilityKeys, isObject, numberOf, textOf } from '../../../sheet/record';

export interface Skill {
  slug: string;
  ability: string;
  modifier: number;
  selected: boolean;
  level: number;
}

export function skillsOf(value: unknown): Skill[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isObject).map((entry) => ({
    slug: textOf(entry.slug),
    ability: textOf(entry.ability),
    modifier: numberOf(entry.modifier),
    selected: entry.selected === true,
    level: numberOf(entry.level),
  }));
}

/** Grouped by ability in table order; each group keeps the record's order. */
export function groupedSkills(skills: readonly Skill[]): Skill[] {
  return abilityKeys.flatMap((ability) => skills.filter((skill) => skill.ability === ability));
}

/** The body member `selected_skills`: dnd5 the chosen slugs, dnd2024 every skill's level. */
export function selectedSkillsBody(
  skills: readonly Skill[],
  dnd2024: boolean,
): string[] | Record<string, number> {
  if (!dnd2024) return skills.filter((skill) => skill.selected).map((skill) => skill.slug);
  return Object.fromEntries(skills.map((skill) => [skill.slug, skill.level]));
}
