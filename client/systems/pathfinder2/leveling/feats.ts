import { localized } from '../../../i18n/localized';
import { isObject, numberOf, objectsOf, stringsOf, textOf } from '../../../sheet/record';
import type { FeatSlotType } from './featSlots';

export interface CatalogueFeat {
  id: string;
  title: string;
  /** Service markup: it goes through the sanitising component only. */
  description: string;
  tags: string[];
  multiple: boolean;
  minimumLevel: number;
  /** Feats that come with a chosen feature are granted there, never picked in a slot. */
  bySelectedFeature: boolean;
  excludeClass: string;
}

export interface ChosenFeat {
  id: string;
  type: FeatSlotType;
  level: number;
  featId: string;
  title: string;
}

export interface Talents {
  /** Tag key and label, sorted by label. */
  tags: Array<[string, string]>;
  feats: CatalogueFeat[];
  chosen: ChosenFeat[];
}

export interface FeatSlot {
  type: FeatSlotType;
  level: number;
}

const slotTypes: readonly string[] = ['ancestry', 'class', 'general', 'skill', 'additional'];

// The service answers in the asked locale; a text still in all three is picked here.
function textIn(value: unknown, locale: string): string {
  if (typeof value === 'string') return value;
  if (isObject(value) && typeof value.en === 'string') {
    return localized(value as { en: string } & Record<string, string | undefined>, locale);
  }
  return '';
}

const idOf = (value: unknown) =>
  typeof value === 'number' && Number.isFinite(value) ? String(value) : textOf(value);

function catalogueFeatOf(feat: Record<string, unknown>, locale: string): CatalogueFeat {
  const conditions = isObject(feat.conditions) ? feat.conditions : {};
  const info = isObject(feat.info) ? feat.info : {};
  const feature = conditions.selected_feature;
  return {
    id: idOf(feat.id),
    title: textIn(feat.title, locale),
    description: textIn(feat.description, locale),
    tags: stringsOf(feat.origin_values),
    multiple: info.multiple === true,
    minimumLevel: numberOf(conditions.level, 0),
    bySelectedFeature: feature !== undefined && feature !== null && feature !== '' && feature !== false,
    excludeClass: textOf(conditions.exclude_class),
  };
}

function chosenFeatOf(entry: Record<string, unknown>, locale: string): ChosenFeat | undefined {
  const type = textOf(entry.type);
  if (!slotTypes.includes(type)) return undefined;
  const feat = isObject(entry.feat) ? entry.feat : {};
  return {
    id: idOf(entry.id),
    type: type as FeatSlotType,
    level: numberOf(entry.level, 0),
    featId: idOf(feat.id),
    title: textIn(feat.title, locale),
  };
}

export function talentsOf(reply: Record<string, unknown>, locale: string): Talents {
  const tags = Object.entries(isObject(reply.tags) ? reply.tags : {})
    .map(([key, label]): [string, string] => [key, textIn(label, locale) || key])
    .sort(([, a], [, b]) => a.localeCompare(b, locale));
  return {
    tags,
    feats: objectsOf(reply.feats).map((feat) => catalogueFeatOf(feat, locale)),
    chosen: objectsOf(reply.character_feats)
      .map((entry) => chosenFeatOf(entry, locale))
      .filter((entry): entry is ChosenFeat => entry !== undefined),
  };
}

/** The tags a slot's dialog opens with: the slot's own kind of feat. */
export function presetTags(type: FeatSlotType, mainClass: string, race: string): string[] {
  const tag = { ancestry: race, class: mainClass, general: 'general', skill: 'skill', additional: '' }[type];
  return tag ? [tag] : [];
}

/** Feats that may fill the slot; the service checks the same again when one is sent. */
export function eligibleFeats(
  feats: readonly CatalogueFeat[],
  chosen: readonly ChosenFeat[],
  slot: FeatSlot,
  mainClass: string,
  tags: readonly string[],
): CatalogueFeat[] {
  const taken = new Set(chosen.map((entry) => entry.featId));
  return feats.filter((feat) => {
    if (!feat.multiple && taken.has(feat.id)) return false;
    if (feat.minimumLevel > slot.level) return false;
    if (feat.bySelectedFeature) return false;
    if (feat.excludeClass !== '' && feat.excludeClass === mainClass) return false;
    if (slot.type === 'skill' && !feat.tags.includes('skill')) return false;
    if (slot.type === 'general' && !feat.tags.includes('general')) return false;
    return tags.every((tag) => feat.tags.includes(tag));
  });
}

/** The feat filling a fixed slot, if any. */
export function featInSlot(chosen: readonly ChosenFeat[], slot: FeatSlot): ChosenFeat | undefined {
  return chosen.find((entry) => entry.type === slot.type && entry.level === slot.level);
}

/** What can be typed as experience: a whole number of 0 or more, else nothing. */
export function experienceValue(text: string): number | undefined {
  const trimmed = text.trim();
  if (!/^-?\d+$/.test(trimmed)) return undefined;
  const value = Number(trimmed);
  return Number.isSafeInteger(value) && value >= 0 ? value : undefined;
}
