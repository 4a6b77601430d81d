import { isObject, numberOf, numbersOf, stringsOf } from '../../../sheet/record';

/** Advancements counted one box each, in the order the sheet lists them. */
export const basicOptions = ['traits', 'health', 'stress', 'experience', 'domain_cards', 'evasion'] as const;
/** Advancements the third tier opens. */
export const lateOptions = ['proficiency', 'subclass', 'multiclass'] as const;

export type BasicOption = (typeof basicOptions)[number];
export type LateOption = (typeof lateOptions)[number];
export type LevelingOption = BasicOption | LateOption;
type CountedOption = Exclude<LevelingOption, 'traits'>;

/** The marked advancement boxes; trait boxes and chosen traits are filed under the tier number. */
export interface Leveling {
  traits: Record<string, number>;
  selected_traits: Record<string, string[]>;
  health: number;
  stress: number;
  experience: number;
  domain_cards: number;
  evasion: number;
  proficiency: number;
  subclass: number;
  multiclass: number;
}

const counted: readonly CountedOption[] = [
  'health',
  'stress',
  'experience',
  'domain_cards',
  'evasion',
  'proficiency',
  'subclass',
  'multiclass',
];

const count = (value: unknown) => Math.max(0, Math.trunc(numberOf(value)));

/** The record's `leveling`, or undefined while the service has not sent one. */
export function readLeveling(value: unknown): Leveling | undefined {
  if (!isObject(value)) return undefined;
  const traits: Record<string, number> = {};
  for (const [tier, marked] of Object.entries(numbersOf(value.traits))) traits[tier] = count(marked);
  const selected: Record<string, string[]> = {};
  if (isObject(value.selected_traits)) {
    for (const [tier, chosen] of Object.entries(value.selected_traits)) selected[tier] = stringsOf(chosen);
  }
  const leveling = { traits, selected_traits: selected } as Leveling;
  for (const key of counted) leveling[key] = count(value[key]);
  return leveling;
}

/** A copy the editor may change without touching the character's record. */
export function copyLeveling(leveling: Leveling): Leveling {
  return {
    ...leveling,
    traits: { ...leveling.traits },
    selected_traits: Object.fromEntries(
      Object.entries(leveling.selected_traits).map(([tier, chosen]) => [tier, [...chosen]]),
    ),
  };
}

export const availableSlots = (level: number) => (level - 1) * 2;

/** Proficiency and a second class take two slots a box; every other box one; chosen traits none. */
export function usedSlots(leveling: Leveling): number {
  let used = 0;
  for (const marked of Object.values(leveling.traits)) used += marked;
  for (const key of counted) used += leveling[key] * (key === 'proficiency' || key === 'multiclass' ? 2 : 1);
  return used;
}

/** Subclass upgrades the service has already applied: every rank above the foundation. */
export function realisedUpgrades(mastery: Readonly<Record<string, number>>): number {
  let upgrades = 0;
  for (const rank of Object.values(mastery)) if (rank > 1) upgrades += rank - 1;
  return upgrades;
}

/** Boxes of an option at the tier; a subclass upgrade and a second class share the late boxes. */
export function boxCount(option: LevelingOption, tier: number, leveling: Leveling): number {
  const late = Math.max(0, tier - 2);
  switch (option) {
    case 'traits':
      return 3;
    case 'health':
    case 'stress':
      return (tier - 1) * 2;
    case 'experience':
    case 'domain_cards':
    case 'evasion':
      return tier - 1;
    case 'proficiency':
      return late;
    case 'subclass':
      return Math.max(0, late - leveling.multiclass);
    case 'multiclass':
      return Math.max(0, late - leveling.subclass);
  }
}

/** Marked boxes of an option; trait boxes count only for the current tier. */
export function optionValue(leveling: Leveling, option: LevelingOption, tier: number): number {
  return option === 'traits' ? (leveling.traits[String(tier)] ?? 0) : leveling[option];
}

/** What decides whether a realised late advancement may still be taken back. */
export interface Realised {
  /** `leveling.subclass` as last saved. */
  savedSubclass: number;
  /** Upgrades already applied to the subclasses' mastery. */
  upgrades: number;
  /** Classes the character has, the main class included. */
  classCount: number;
}

/**
 * Whether a press on box `box` (from 1) of the option is allowed. Ticking is; unticking a
 * subclass upgrade or a second class is refused once the service has applied it, since the
 * mastery rank or the class it brought stays with the character.
 */
export function mayPress(
  leveling: Leveling,
  option: LevelingOption,
  box: number,
  tier: number,
  realised: Realised,
): boolean {
  if (optionValue(leveling, option, tier) < box) return true;
  if (option === 'subclass') return realised.upgrades !== realised.savedSubclass;
  if (option === 'multiclass') return realised.classCount !== leveling.multiclass + 1;
  return true;
}

/** The edited record after a press on box `box`: a second press on the last ticked box clears it. */
export function pressBox(leveling: Leveling, option: LevelingOption, box: number, tier: number): Leveling {
  const next = optionValue(leveling, option, tier) === box ? box - 1 : box;
  const changed = copyLeveling(leveling);
  if (option === 'traits') changed.traits[String(tier)] = next;
  else changed[option] = next;
  return changed;
}

/** Adds the trait to the tier's choice, or takes it out when it is there. */
export function toggleTrait(leveling: Leveling, tier: number, trait: string): Leveling {
  const changed = copyLeveling(leveling);
  const chosen = changed.selected_traits[String(tier)] ?? [];
  changed.selected_traits[String(tier)] = chosen.includes(trait)
    ? chosen.filter((entry) => entry !== trait)
    : [...chosen, trait];
  return changed;
}

/** At levels 4 and 7 the tier changes with the next level, so its slots must be spent first. */
export function levelUpRefused(level: number, leveling: Leveling | undefined): boolean {
  if (level !== 4 && level !== 7) return false;
  return availableSlots(level) - (leveling ? usedSlots(leveling) : 0) > 0;
}

/** What the Save button works from. */
export interface SaveInputs {
  edited: Leveling;
  saved: Leveling;
  classes: Readonly<Record<string, number>>;
  subclasses: Readonly<Record<string, string>>;
  mastery: Readonly<Record<string, number>>;
  domains: Readonly<Record<string, string>>;
  multiclass?: { klass?: string; subclass?: string };
  /** The class whose subclass is to rise a rank. */
  upgrade?: string;
}

/** The body of the Save update: the boxes, and the class or upgrade choices once they are due and complete. */
export function saveFields(inputs: SaveInputs): Record<string, unknown> {
  const fields: Record<string, unknown> = { leveling: inputs.edited };
  let mastery: Record<string, number> | undefined;
  const chosen = inputs.multiclass;
  if (
    Object.keys(inputs.classes).length === inputs.saved.multiclass &&
    chosen?.klass &&
    chosen.subclass &&
    Object.keys(inputs.domains).length === inputs.saved.multiclass
  ) {
    fields.classes = { ...inputs.classes, [chosen.klass]: 1 };
    fields.subclasses = { ...inputs.subclasses, [chosen.klass]: chosen.subclass };
    mastery = { ...inputs.mastery, [chosen.subclass]: 1 };
    fields.domains = { ...inputs.domains };
  }
  if (realisedUpgrades(inputs.mastery) < inputs.saved.subclass && inputs.upgrade) {
    const subclass = inputs.subclasses[inputs.upgrade];
    if (subclass) {
      const base = mastery ?? { ...inputs.mastery };
      // Subclass keys may come from the user's homebrew: "__proto__" must stay a plain entry.
      mastery = { ...base, [subclass]: (Object.hasOwn(base, subclass) ? (base[subclass] ?? 1) : 1) + 1 };
    }
  }
  if (mastery) fields.subclasses_mastery = mastery;
  return fields;
}
