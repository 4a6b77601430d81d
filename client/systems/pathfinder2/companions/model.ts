import type { Reply } from '../../../core/api';
import { localized } from '../../../i18n/localized';
import { isObject, numberOf, numbersOf, objectsOf, stringsOf, textOf } from '../../../sheet/record';
import type { CharacterRecord } from '../../../sheet/types';

export type CompanionType = 'pet' | 'animal';

export interface CompanionSkill {
  slug: string;
  ability: string;
  modifier: number;
}

export interface CompanionAttack {
  name: string;
  attackBonus: number;
  damage: string;
  damageBonus: number;
  tags: string[];
}

/** A companion as the card shows it; names and texts already in the reader's locale. */
export interface Companion {
  name: string;
  caption: string;
  avatar: string;
  /** Pets: `pet` or `familiar`; animals: the animal kind. */
  kind: string;
  age: string;
  size: string;
  health: number;
  healthMax: number;
  healthTemp: number;
  armorClass: number;
  perception: number;
  speed: number;
  speeds: Record<string, number>;
  savingThrows: Record<string, number>;
  skills: CompanionSkill[];
  abilities: Record<string, number>;
  attacks: CompanionAttack[];
  support: string;
  selectedFeats: string[];
}

export interface PetFeat {
  slug: string;
  title: string;
  description: string;
  origin: string;
}

/** The service may send a text already localised or the whole {en, ru, es} record. */
export function textIn(value: unknown, locale: string): string {
  if (typeof value === 'string') return value;
  if (isObject(value) && typeof value.en === 'string') {
    return localized(value as { en: string; [code: string]: string | undefined }, locale);
  }
  return '';
}

// Only addresses the page can load as a picture; anything else falls back to the placeholder.
const pictureAddress = (value: unknown) => {
  const text = textOf(value);
  return /^(https?:\/\/|\/(?!\/))/i.test(text) ? text : '';
};

export function readCompanion(
  record: Record<string, unknown>,
  type: CompanionType,
  locale: string,
): Companion {
  const data = isObject(record.data) ? record.data : {};
  return {
    name: textOf(record.name),
    caption: textOf(record.caption),
    avatar: pictureAddress(record.avatar),
    kind: type === 'pet' ? textOf(data.kind) : textOf(record.kind),
    age: textOf(record.age),
    size: textOf(record.size),
    health: numberOf(record.health),
    healthMax: numberOf(record.health_max),
    healthTemp: numberOf(record.health_temp),
    armorClass: numberOf(record.armor_class),
    perception: numberOf(record.perception),
    speed: numberOf(record.speed),
    speeds: numbersOf(record.speeds),
    savingThrows: numbersOf(record.saving_throws_value),
    skills: objectsOf(record.skills).map((skill) => ({
      slug: textOf(skill.slug),
      ability: textOf(skill.ability),
      modifier: numberOf(skill.modifier),
    })),
    abilities: numbersOf(record.abilities),
    attacks: objectsOf(record.attacks).map((attack) => ({
      name: textIn(attack.name, locale),
      attackBonus: numberOf(attack.attack_bonus),
      damage: textOf(attack.damage),
      damageBonus: numberOf(attack.damage_bonus),
      tags: isObject(attack.tags)
        ? Object.values(attack.tags)
            .map((label) => textIn(label, locale))
            .filter((label) => label !== '')
        : [],
    })),
    support: textIn(record.support, locale),
    selectedFeats: stringsOf(record.selected_feats),
  };
}

export { type LoadOutcome, loadOutcome } from '../../../sheet/companion/api';

/** The kind sent on creation: the chosen one, else what the character may keep. */
export function creationKind(type: CompanionType, chosen: string, character: CharacterRecord): string {
  if (chosen !== '' || type === 'animal') return chosen;
  return character.can_have_familiar === true ? 'familiar' : 'pet';
}

export function readPetFeats(reply: Reply, locale: string): PetFeat[] {
  return objectsOf(reply.feats).map((feat) => ({
    slug: textOf(feat.slug),
    title: textIn(feat.title, locale),
    description: textIn(feat.description, locale),
    origin: textOf(feat.origin),
  }));
}

/** Command names go inside double quotes; a quote of their own would end them early. */
export const quotedName = (name: string) => `"${name.replaceAll('"', '')}"`;
