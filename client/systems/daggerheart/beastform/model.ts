import { isSuccessReply, type Reply } from '../../../core/api';
import { type LocalizedText, localized } from '../../../i18n/localized';
import { isObject, stringsOf } from '../../../sheet/record';

export interface Beastform {
  key: string;
  name: LocalizedText;
  tier: number;
  examples?: LocalizedText;
  /** Absent for the upgraded beasts and the hybrids, which take theirs from base forms. */
  advantages?: string[];
  features: Record<string, LocalizedText>;
}

export interface BeastformCatalogue {
  beastforms: Record<string, Beastform>;
  advantages: Record<string, LocalizedText>;
}

/** One base form of a hybrid: the advantages and features taken from it. */
export interface HybridPart {
  adv: string[];
  features: string[];
}
export type Hybrid = Record<string, HybridPart>;

export const emptyCatalogue = (): BeastformCatalogue => ({ beastforms: {}, advantages: {} });

/** A text the service sends as {en, ru, es}; a bare string stands for every language. */
export function localizedOf(value: unknown): LocalizedText | undefined {
  if (typeof value === 'string') return { en: value };
  if (isObject(value) && typeof value.en === 'string') {
    const text: Record<string, string> = {};
    for (const [code, entry] of Object.entries(value)) if (typeof entry === 'string') text[code] = entry;
    return text as LocalizedText;
  }
  return undefined;
}

function localizedMap(value: unknown): Record<string, LocalizedText> {
  const map: Record<string, LocalizedText> = {};
  if (!isObject(value)) return map;
  for (const [key, entry] of Object.entries(value)) {
    const text = localizedOf(entry);
    if (text) map[key] = text;
  }
  return map;
}

/** The catalogue reply; a refusal or a malformed reply gives an empty catalogue. */
export function readCatalogue(reply: Reply): BeastformCatalogue {
  if (!isSuccessReply(reply) || 'errors' in reply || !isObject(reply.beastforms)) return emptyCatalogue();
  const beastforms: Record<string, Beastform> = {};
  for (const [key, raw] of Object.entries(reply.beastforms)) {
    if (!isObject(raw)) continue;
    const name = localizedOf(raw.name);
    if (!name || typeof raw.tier !== 'number') continue;
    const examples = localizedOf(raw.examples);
    beastforms[key] = {
      key,
      name,
      tier: raw.tier,
      ...(examples ? { examples } : {}),
      ...(Array.isArray(raw.advantages) ? { advantages: stringsOf(raw.advantages) } : {}),
      features: localizedMap(raw.features),
    };
  }
  return { beastforms, advantages: localizedMap(reply.advantages) };
}

/** "Agile Scout T1". */
export const formLabel = (form: Beastform, locale: string) => `${localized(form.name, locale)} T${form.tier}`;

/** The forms a character of this tier may take, in catalogue order. */
export const formsUpToTier = (catalogue: BeastformCatalogue, tier: number) =>
  Object.values(catalogue.beastforms).filter((form) => form.tier <= tier);

/** The highest tier of the base forms an upgraded beast or a hybrid is built on; 0 for the rest. */
export function baseTierCeiling(key: string | null): number {
  switch (key) {
    case 'legendary_beast':
      return 1;
    case 'mythic_beast':
    case 'legendary_hybrid':
      return 2;
    case 'mythic_hybrid':
      return 3;
    default:
      return 0;
  }
}

export const isUpgradedBeast = (key: string | null) => key === 'legendary_beast' || key === 'mythic_beast';
export const isHybrid = (key: string | null) => key === 'legendary_hybrid' || key === 'mythic_hybrid';

/** The ordinary forms (those with advantages of their own) the chosen form may be built on. */
export function baseForms(catalogue: BeastformCatalogue, key: string | null): Beastform[] {
  const ceiling = baseTierCeiling(key);
  return Object.values(catalogue.beastforms).filter(
    (form) => form.advantages !== undefined && form.tier <= ceiling,
  );
}

/** How many base forms the hybrid joins: two for the legendary one, three for the mythic one. */
export const hybridLimit = (key: string | null) =>
  key === 'mythic_hybrid' ? 3 : key === 'legendary_hybrid' ? 2 : 0;

/**
 * The hybrid after pressing a base form: removed when present, else added with nothing taken
 * from it yet. Nothing changes below tier 3 (no hybrid is open to such a character) or when the
 * form would go past what this kind of hybrid joins.
 */
export function toggledHybrid(
  hybrid: Hybrid,
  form: string,
  kind: string | null,
  tier: number,
): Hybrid | undefined {
  if (tier < 3) return undefined;
  if (Object.hasOwn(hybrid, form)) {
    const next = copyHybrid(hybrid);
    delete next[form];
    return next;
  }
  if (Object.keys(hybrid).length + 1 > hybridLimit(kind)) return undefined;
  return { ...copyHybrid(hybrid), [form]: { adv: [], features: [] } };
}

export function copyHybrid(hybrid: Hybrid): Hybrid {
  return Object.fromEntries(
    Object.entries(hybrid).map(([key, part]) => [key, { adv: [...part.adv], features: [...part.features] }]),
  );
}

/** The record's `hybrid`, with malformed parts read as empty. */
export function hybridOf(value: unknown): Hybrid {
  if (!isObject(value)) return {};
  return Object.fromEntries(
    Object.entries(value).map(([key, part]) => [
      key,
      isObject(part)
        ? { adv: stringsOf(part.adv), features: stringsOf(part.features) }
        : { adv: [], features: [] },
    ]),
  );
}

/** The hybrid with one advantage or feature of one base form ticked or unticked. */
export function tickedHybrid(hybrid: Hybrid, form: string, member: keyof HybridPart, key: string): Hybrid {
  const next = copyHybrid(hybrid);
  const part = next[form];
  if (!part) return next;
  part[member] = part[member].includes(key)
    ? part[member].filter((entry) => entry !== key)
    : [...part[member], key];
  return next;
}

/** The form whose description is shown: the base beast when there is one, else the chosen form. */
export function shownForm(catalogue: BeastformCatalogue, beastform: string | null, beast: string | null) {
  const lookup = (key: string | null) =>
    key !== null && Object.hasOwn(catalogue.beastforms, key) ? catalogue.beastforms[key] : undefined;
  return lookup(beast) ?? lookup(beastform);
}

/** Advantage keys to list: the form's own, else (a hybrid) those ticked in the saved hybrid. */
export function shownAdvantages(form: Beastform, saved: Hybrid): string[] {
  if (form.advantages !== undefined) return form.advantages;
  return Object.values(saved).flatMap((part) => part.adv);
}
