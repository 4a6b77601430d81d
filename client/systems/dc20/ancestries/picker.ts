/** One trait of the ancestry catalogue. */
export interface AncestryTrait {
  readonly slug: string;
  readonly title: string;
  /** Markup written on the service; shown only through the sanitiser. */
  readonly description: string;
  /** 0 marks a minor trait; a negative price a negative trait that returns points. */
  readonly price: number;
  /** The ancestry the trait belongs to. */
  readonly origin_value: string;
}

/** Ancestry key → slugs of the chosen traits. */
export type AncestryFeats = Readonly<Record<string, readonly string[]>>;

export interface PickerState {
  readonly ancestry_feats: AncestryFeats;
  readonly ancestry_points: number;
  readonly minor: number;
  readonly negative: number;
}

export type LimitRefusal = 'maxAncestries' | 'maxNegative' | 'maxMinor';

/** A new character buys its traits with these. */
export const startingAncestryPoints = 5;

export const emptyPicker: PickerState = {
  ancestry_feats: {},
  ancestry_points: startingAncestryPoints,
  minor: 0,
  negative: 0,
};

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The catalogue reply's traits; entries missing a member the picker needs are left out. */
export function readCatalogue(reply: unknown): AncestryTrait[] {
  const list = isRecord(reply) ? reply.ancestries : undefined;
  if (!Array.isArray(list)) return [];
  return list.flatMap((item): AncestryTrait[] => {
    if (!isRecord(item)) return [];
    const { slug, title, description, price, origin_value } = item;
    if (typeof slug !== 'string' || typeof origin_value !== 'string') return [];
    if (typeof price !== 'number' || !Number.isInteger(price)) return [];
    return [
      {
        slug,
        origin_value,
        price,
        title: typeof title === 'string' ? title : slug,
        description: typeof description === 'string' ? description : '',
      },
    ];
  });
}

/** The character's chosen traits: the reply is itself the map ancestry → slugs. */
export function readChosen(reply: unknown): Record<string, string[]> {
  const chosen: Record<string, string[]> = {};
  if (!isRecord(reply)) return chosen;
  for (const [ancestry, slugs] of Object.entries(reply)) {
    if (ancestry === 'errors_list' || ancestry === 'error' || !Array.isArray(slugs)) continue;
    const list = slugs.filter((slug): slug is string => typeof slug === 'string');
    if (list.length > 0) put(chosen, ancestry, list);
  }
  return chosen;
}

// Keys come from the service; "__proto__" must become an entry, not the object's prototype.
function put<T>(table: Record<string, T>, key: string, value: T): void {
  Object.defineProperty(table, key, { value, enumerable: true, writable: true, configurable: true });
}

function countWithTraits(feats: AncestryFeats): number {
  return Object.values(feats).filter((slugs) => slugs.length > 0).length;
}

function findTrait(catalogue: readonly AncestryTrait[], ancestry: string, slug: string) {
  return catalogue.find((trait) => trait.origin_value === ancestry && trait.slug === slug);
}

/** A loaded character's picker: its points as the service keeps them, its traits counted. */
export function sheetPicker(
  chosen: AncestryFeats,
  points: number,
  catalogue: readonly AncestryTrait[],
): PickerState {
  let minor = 0;
  let negative = 0;
  for (const [ancestry, slugs] of Object.entries(chosen)) {
    for (const slug of slugs) {
      const price = findTrait(catalogue, ancestry, slug)?.price;
      if (price === 0) minor += 1;
      else if (price !== undefined && price < 0) negative += 1;
    }
  }
  return { ancestry_feats: chosen, ancestry_points: points, minor, negative };
}

export function isChosen(state: PickerState, trait: AncestryTrait): boolean {
  return state.ancestry_feats[trait.origin_value]?.includes(trait.slug) ?? false;
}

/** Ticks or unticks one trait, paying or refunding its price and keeping the counters. */
export function toggleTrait(state: PickerState, trait: AncestryTrait): PickerState {
  const ancestry = trait.origin_value;
  const current = state.ancestry_feats[ancestry] ?? [];
  const ticking = !current.includes(trait.slug);
  const step = ticking ? 1 : -1;
  const feats: Record<string, readonly string[]> = { ...state.ancestry_feats };
  const list = ticking ? [...current, trait.slug] : current.filter((slug) => slug !== trait.slug);
  if (list.length > 0) put(feats, ancestry, list);
  else delete feats[ancestry];
  return {
    ancestry_feats: feats,
    ancestry_points: state.ancestry_points - step * trait.price,
    minor: state.minor + (trait.price === 0 ? step : 0),
    negative: state.negative + (trait.price < 0 ? step : 0),
  };
}

/** The first of the three limits the choice breaks, checked in this order; remaining points may go below 0. */
export function limitRefusal(state: PickerState): LimitRefusal | undefined {
  if (countWithTraits(state.ancestry_feats) > 2) return 'maxAncestries';
  if (state.negative > 2) return 'maxNegative';
  if (state.minor > 1) return 'maxMinor';
  return undefined;
}

/**
 * The ancestries offered, in reference order: those the catalogue has, and once two have
 * chosen traits only those two.
 */
export function offeredAncestries(
  state: PickerState,
  catalogue: readonly AncestryTrait[],
  order: readonly string[],
): string[] {
  const inCatalogue = new Set(catalogue.map((trait) => trait.origin_value));
  const withTraits = (key: string) => (state.ancestry_feats[key]?.length ?? 0) > 0;
  const full = countWithTraits(state.ancestry_feats) >= 2;
  return order.filter((key) => inCatalogue.has(key) && (!full || withTraits(key)));
}

/** An ancestry's traits, dearest first. */
export function traitsOf(catalogue: readonly AncestryTrait[], ancestry: string): AncestryTrait[] {
  return catalogue.filter((trait) => trait.origin_value === ancestry).sort((a, b) => b.price - a.price);
}
