import { isObject, numberOf, numbersOf, objectsOf, stringsOf, textOf } from '../../../sheet/record';

export interface Talent {
  id: string | number;
  title: string;
  origin: string;
  multiple: boolean;
  selected: boolean;
  abilityConditions: string[];
  abilityBoosts: string[];
  description: string;
}

export function talentsOf(value: unknown): Talent[] {
  return objectsOf(value).map((talent) => {
    const conditions = isObject(talent.conditions) ? talent.conditions : {};
    const info = isObject(talent.info) ? talent.info : {};
    const rewrite = isObject(info.rewrite) ? info.rewrite : {};
    return {
      id: typeof talent.id === 'number' ? talent.id : textOf(talent.id),
      title: textOf(talent.title),
      origin: textOf(talent.origin_value),
      multiple: talent.multiple === true,
      selected: talent.selected === true,
      abilityConditions: stringsOf(conditions.ability),
      abilityBoosts: stringsOf(rewrite.ability_boosts),
      description: textOf(talent.description),
    };
  });
}

/** Feats chosen as regular ones: every choice counts, except those taken as additional. */
export function spentFeats(character: Record<string, unknown>): number {
  if (!isObject(character.selected_talents)) return 0;
  const chosen = Object.values(numbersOf(character.selected_talents)).reduce((sum, count) => sum + count, 0);
  return chosen - numberOf(character.selected_additional_talents);
}

export function featsLeft(character: Record<string, unknown>): number {
  return numberOf(character.available_talents) - spentFeats(character);
}

/** Talents that can still be chosen: any that may repeat, and the others not chosen yet. */
export function choosableTalents(talents: readonly Talent[]): Talent[] {
  return talents.filter((talent) => talent.multiple || !talent.selected);
}
