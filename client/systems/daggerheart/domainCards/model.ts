import { type LocalizedText, localized } from '../../../i18n/localized';
import { isObject, numberOf, textOf } from '../../../sheet/record';
import { daggerheartReference } from '../reference';

/** A card the character may take, as the catalogue lists it. */
export interface CatalogueCard {
  /** Sent back as it came when the card is added: the service numbers its catalogue. */
  id: string | number;
  slug: string;
  title: string;
  description: string;
  domain: string;
  level: number;
  type: string;
}

/** One of the character's cards; `ready` puts it in the loadout, otherwise it rests in the vault. */
export interface OwnedCard {
  id: string;
  slug: string;
  title: string;
  description: string;
  domain: string;
  level: number;
  type: string;
  ready: boolean;
  notes: string;
  /** Hope spent to bring the card out of the vault; absent when the card names none. */
  recall: number | undefined;
}

/** The service may send a text already localized or the record of all its locales. */
function localText(value: unknown, locale: string): string {
  if (typeof value === 'string') return value;
  if (isObject(value) && typeof value.en === 'string') return localized(value as LocalizedText, locale);
  return '';
}

const idText = (value: unknown) => (typeof value === 'number' ? String(value) : textOf(value));

export function catalogueCardOf(record: Record<string, unknown>, locale: string): CatalogueCard {
  const conditions = isObject(record.conditions) ? record.conditions : {};
  const info = isObject(record.info) ? record.info : {};
  return {
    id: typeof record.id === 'number' ? record.id : textOf(record.id),
    slug: textOf(record.slug),
    title: localText(record.title, locale),
    description: localText(record.description, locale),
    domain: textOf(record.origin_value),
    level: numberOf(conditions.level, 1),
    type: textOf(info.type),
  };
}

export function ownedCardOf(record: Record<string, unknown>, locale: string): OwnedCard {
  const info = isObject(record.info) ? record.info : {};
  const recall = info.recall;
  return {
    id: idText(record.id),
    slug: textOf(record.slug),
    title: localText(record.title, locale),
    description: localText(record.description, locale),
    domain: textOf(record.origin_value),
    level: numberOf(record.level, 1),
    type: textOf(info.type),
    ready: record.ready_to_use === true,
    notes: textOf(record.notes),
    recall: typeof recall === 'number' && Number.isFinite(recall) ? recall : undefined,
  };
}

/**
 * Domain key → display name: the built-in domains in reference order, then the character's
 * homebrew ones. A homebrew domain with a built-in key renames it where it stands.
 */
export function domainNames(homebrew: unknown, namesLocale: string): Map<string, string> {
  const names = new Map<string, string>();
  for (const [key, entry] of Object.entries(daggerheartReference.domains)) {
    names.set(key, localized(entry.name, namesLocale));
  }
  if (isObject(homebrew)) {
    for (const [key, entry] of Object.entries(homebrew)) {
      const name = isObject(entry) ? localText(entry.name, namesLocale) : '';
      names.set(key, name === '' ? key : name);
    }
  }
  return names;
}

/** Loadout cards per domain, the domain with most cards first; a tie keeps the order the cards stand in. */
export function domainCounts(cards: readonly OwnedCard[]): Array<{ domain: string; count: number }> {
  const counts = new Map<string, number>();
  for (const card of cards) {
    if (card.ready) counts.set(card.domain, (counts.get(card.domain) ?? 0) + 1);
  }
  return [...counts].map(([domain, count]) => ({ domain, count })).sort((a, b) => b.count - a.count);
}

/** The domains the selecting view offers panels for. */
export function shownDomains(
  onlyAvailable: boolean,
  selected: readonly string[],
  names: ReadonlyMap<string, string>,
): string[] {
  return onlyAvailable ? [...new Set(selected)] : [...names.keys()];
}

/** A domain's catalogue cards, lowest level first; equal levels by title. */
export function domainCatalogue(catalogue: readonly CatalogueCard[], domain: string, locale: string) {
  return catalogue
    .filter((card) => card.domain === domain)
    .sort((a, b) => a.level - b.level || a.title.localeCompare(b.title, locale));
}
